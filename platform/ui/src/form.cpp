/*
 * Form owns its controls in the order they were created and is itself the outermost Container.
 * Name lookups scan that list: empty names never match, and a non-empty name may be added only
 * once. The button helpers keep one choice per group, whether option buttons per frame or a flag
 * such as the default button. ShowModal loads the form if needed, logs FormShown with a snapshot,
 * and hands control to the current user driver, which is expected to hide the form. It then logs
 * FormClosed whether the driver succeeded, threw, or was missing.
 */
#include "platform_ui/form.h"

#include "platform_state_internal.h"
#include "platform_ui/event_log.h"
#include "platform_ui/form_snapshot.h"
#include "platform_ui/ui_error.h"
#include "platform_ui/user_driver.h"

namespace korvane::ui {

Form::Form(std::string name, std::string caption)
    : Container(*this, nullptr), name_(std::move(name)), caption_(std::move(caption)) {}

Form::~Form() = default;

Form& Form::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    return *this;
}

Control* Form::Find(std::string_view name) {
    // Unnamed controls can never be found by name, which is why several may share the empty name.
    if (name.empty()) return nullptr;
    for (const auto& control : controls_) {
        if (control->Name() == name) return control.get();
    }
    return nullptr;
}

const Control* Form::Find(std::string_view name) const {
    // Reuses the non-const search, which changes nothing.
    return const_cast<Form*>(this)->Find(name);
}

Control& Form::operator[](std::string_view name) {
    if (Control* control = Find(name)) return *control;
    // Unlike Find, a missing name throws instead of returning null.
    throw UiError("form " + name_ + " has no control named \"" + std::string(name) + "\"");
}

const Control& Form::operator[](std::string_view name) const {
    return (*const_cast<Form*>(this))[name];
}

void Form::CheckNewName(const std::string& name) const {
    // The empty name is exempt, so any number of unnamed controls may be added.
    if (!name.empty() && Find(name) != nullptr) {
        throw UiError("form " + name_ + " has a control named \"" + name + "\" already");
    }
}

Control& Form::AddControl(ControlKind kind, std::string name, Frame* frame) {
    CheckNewName(name);
    std::unique_ptr<Control> control;
    // Frames get the Frame type so that other controls can be placed in them; frame is the
    // container of the new control and may be null.
    if (kind == ControlKind::Frame) {
        control.reset(new Frame(*this, frame, std::move(name)));
    } else {
        control.reset(new Control(*this, frame, kind, std::move(name)));
    }
    controls_.push_back(std::move(control));
    // Each control is held by a unique_ptr, so the returned reference stays valid when controls_
    // grows.
    return *controls_.back();
}

// Option buttons form a group per containing frame, and controls with no frame form one group.
// Choosing one sets the value of every other button in the group to 0.
void Form::ClearOtherOptions(const Control& chosen) {
    for (const auto& control : controls_) {
        if (control.get() != &chosen && control->kind_ == ControlKind::OptionButton &&
            control->frame_ == chosen.frame_) {
            control->value_ = 0;
        }
    }
}

// flag is a pointer to a bool member, such as the default or cancel flag. It is set false on every
// control except chosen, so at most chosen keeps it.
void Form::ClearButtonFlag(const Control& chosen, bool Control::*flag) {
    for (const auto& control : controls_) {
        if (control.get() != &chosen) (*control).*flag = false;
    }
}

Control* Form::DefaultButton() const {
    for (const auto& control : controls_) {
        if (control->kind_ == ControlKind::CommandButton && control->default_) return control.get();
    }
    return nullptr;
}

Control* Form::CancelButton() const {
    for (const auto& control : controls_) {
        if (control->kind_ == ControlKind::CommandButton && control->cancel_) return control.get();
    }
    return nullptr;
}

// A default button wins. Otherwise the first command button captioned "OK" or "&OK" is used, and
// if there is none, null.
Control* Form::OkButton() const {
    if (Control* button = DefaultButton()) return button;
    for (const auto& control : controls_) {
        if (control->kind_ == ControlKind::CommandButton &&
            (control->caption_ == "OK" || control->caption_ == "&OK")) {
            return control.get();
        }
    }
    return nullptr;
}

Form& Form::OnLoad(std::function<void()> handler) {
    onLoad_ = std::move(handler);
    return *this;
}

Form& Form::OnUnload(std::function<void()> handler) {
    onUnload_ = std::move(handler);
    return *this;
}

Form& Form::OnKeyPress(std::function<void(int)> handler) {
    onKeyPress_ = std::move(handler);
    return *this;
}

void Form::RaiseKeyPress(int keyCode) {
    // Calls a copy of the handler, so a handler that replaces itself keeps running; an unset
    // handler is skipped.
    if (auto handler = onKeyPress_) handler(keyCode);
}

void Form::Load() {
    // Loading is idempotent. loaded_ is set before the handler runs, so a handler that calls Load
    // again does not run twice.
    if (loaded_) return;
    loaded_ = true;
    if (auto handler = onLoad_) handler();
}

void Form::ShowModal() {
    if (visible_) {
        throw UiError("form " + name_ + " is shown already and cannot be shown modally");
    }
    Load();
    visible_ = true;
    modal_ = true;
    // The snapshot is taken after loading, so it shows whatever the load handler set up.
    Log().Add(LogEntry{.kind = LogKind::FormShown, .form = name_, .snapshot = TakeSnapshot(*this)},
              this);
    // Held for the whole showing: a handler may replace the current driver.
    std::shared_ptr<UserDriver> driver = CurrentDriverHandle();
    // With no driver, an error is logged and the form is hidden, but the FormClosed entry below is
    // still written.
    if (!driver) {
        Log().AddError("form " + name_ + " cannot be shown: no user driver is set", this);
        visible_ = false;
    } else {
        // Driver exceptions are logged, not passed on, so modal_ is always reset and the closing
        // entry always written.
        try {
            driver->RunModal(*this);
        } catch (const std::exception& error) {
            Log().AddError("the user driver failed on form " + name_ + ": " + error.what(), this);
        } catch (...) {
            Log().AddError("the user driver failed on form " + name_, this);
        }
    }
    // The driver is expected to hide or unload the form before it returns; if it did not, that is
    // logged and the form is hidden here.
    if (visible_) {
        Log().AddError("form " + name_ + " was still shown when its user driver returned; hidden",
                       this);
        visible_ = false;
    }
    modal_ = false;
    Log().Add(LogEntry{.kind = LogKind::FormClosed, .form = name_, .snapshot = TakeSnapshot(*this)},
              this);
}

void Form::Hide() {
    visible_ = false;
}

void Form::Unload() {
    // Hiding happens even for a form that is not loaded; the unload handler runs only when the
    // form goes from loaded to unloaded.
    visible_ = false;
    if (!loaded_) return;
    loaded_ = false;
    if (auto handler = onUnload_) handler();
}

}  // namespace korvane::ui
