#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform_ui/container.h"
#include "platform_ui/control.h"

namespace korvane::ui {

// A dialog window: a name (such as "Form1"), a caption and its controls in the
// order they were created.
//
// Lifecycle: Load runs the Load handler once per loading; ShowModal loads the
// form if needed, shows it, hands it to the current user driver and returns
// once the form is hidden; Hide ends a modal showing; Unload hides the form
// and runs the Unload handler. Unloading keeps the control values: a fresh
// dialog is a new Form.
//
// One user-interface thread: nothing here is synchronised.
class Form : public Container {
  public:
    Form(std::string name, std::string caption);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    Form& SetCaption(std::string caption);

    // The named control; UiError naming the form and the name when there is
    // none.
    Control& operator[](std::string_view name);
    const Control& operator[](std::string_view name) const;
    Control* Find(std::string_view name);
    const Control* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    Control* DefaultButton() const;
    Control* CancelButton() const;
    // The default button, or else the command button captioned "OK".
    Control* OkButton() const;

    Form& OnLoad(std::function<void()> handler);
    Form& OnUnload(std::function<void()> handler);
    // Receives the character code of a key the user presses (Esc is 27).
    Form& OnKeyPress(std::function<void(int)> handler);
    void RaiseKeyPress(int keyCode);

    void Load();
    bool IsLoaded() const { return loaded_; }
    // UiError when the form is shown already.
    void ShowModal();
    bool Visible() const { return visible_; }
    bool IsShownModally() const { return modal_; }
    void Hide();
    void Unload();

  private:
    friend class Container;
    friend class Control;

    Control& AddControl(ControlKind kind, std::string name, Frame* frame);
    void CheckNewName(const std::string& name) const;
    void ClearOtherOptions(const Control& chosen);
    void ClearButtonFlag(const Control& chosen, bool Control::*flag);

    std::string name_;
    std::string caption_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::function<void()> onLoad_;
    std::function<void()> onUnload_;
    std::function<void(int)> onKeyPress_;
    bool loaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
};

}  // namespace korvane::ui
