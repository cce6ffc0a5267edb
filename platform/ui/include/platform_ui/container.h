#pragma once

#include <string>

#include "platform_ui/control.h"

namespace korvane::ui {

// What controls can be added to: a form or a frame. Controls are laid out in
// rows, in the order they are added; a row wraps when it grows too wide, and
// NewRow starts the next one explicitly. Option buttons added to the same
// container are mutually exclusive.
//
// Names identify controls within their form and must be unique there; an
// empty name makes an anonymous control (a static text) that cannot be found.
class Container {
  public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Control& AddLabel(std::string name, std::string caption = {});
    Control& AddTextBox(std::string name, std::string text = {});
    Control& AddComboBox(std::string name, std::string text = {});
    Control& AddListBox(std::string name);
    Control& AddOptionButton(std::string name, std::string caption = {});
    Control& AddCheckBox(std::string name, std::string caption = {});
    Control& AddButton(std::string name, std::string caption);
    Frame& AddFrame(std::string name, std::string caption = {});
    Control& AddPictureBox(std::string name);

    // The next control added here starts a new layout row.
    Container& NewRow();

  protected:
    Container(Form& form, Frame* frame) : form_(form), frame_(frame) {}
    ~Container() = default;

  private:
    Control& Add(ControlKind kind, std::string name);

    Form& form_;
    Frame* frame_;
    bool newRow_ = false;
};

// A frame: a captioned group box holding controls of its own.
class Frame : public Control, public Container {
  public:
    ~Frame() override;

  private:
    friend class Form;
    Frame(Form& form, Frame* frame, std::string name);
};

}  // namespace korvane::ui
