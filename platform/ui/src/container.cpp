/*
 * Adds controls to a form or a frame: every Add call creates the control on the owning form,
 * tagged with this container's frame (null for the form itself), and the typed Add methods then
 * set its first caption or text. A NewRow request marks only the next control added as starting a
 * row. A frame is both a control and a container whose controls point back at it as their
 * containing frame.
 */
#include "platform_ui/container.h"

#include "platform_ui/form.h"

namespace korvane::ui {

Control& Container::Add(ControlKind kind, std::string name) {
    Control& control = form_.AddControl(kind, std::move(name), frame_);
    // The flag is used up by this one control, so calling NewRow twice before adding still marks
    // only one.
    control.startsRow_ = newRow_;
    newRow_ = false;
    return control;
}

Control& Container::AddLabel(std::string name, std::string caption) {
    return Add(ControlKind::Label, std::move(name)).SetCaption(std::move(caption));
}

Control& Container::AddTextBox(std::string name, std::string text) {
    return Add(ControlKind::TextBox, std::move(name)).SetText(std::move(text));
}

Control& Container::AddComboBox(std::string name, std::string text) {
    return Add(ControlKind::ComboBox, std::move(name)).SetText(std::move(text));
}

Control& Container::AddListBox(std::string name) {
    return Add(ControlKind::ListBox, std::move(name));
}

Control& Container::AddOptionButton(std::string name, std::string caption) {
    return Add(ControlKind::OptionButton, std::move(name)).SetCaption(std::move(caption));
}

Control& Container::AddCheckBox(std::string name, std::string caption) {
    return Add(ControlKind::CheckBox, std::move(name)).SetCaption(std::move(caption));
}

Control& Container::AddButton(std::string name, std::string caption) {
    return Add(ControlKind::CommandButton, std::move(name)).SetCaption(std::move(caption));
}

Frame& Container::AddFrame(std::string name, std::string caption) {
    Control& frame = Add(ControlKind::Frame, std::move(name));
    frame.SetCaption(std::move(caption));
    return *frame.AsFrame();
}

Control& Container::AddPictureBox(std::string name) {
    return Add(ControlKind::PictureBox, std::move(name));
}

Container& Container::NewRow() {
    newRow_ = true;
    return *this;
}

Frame::Frame(Form& form, Frame* frame, std::string name)
    : Control(form, frame, ControlKind::Frame, std::move(name)), Container(form, this) {}

Frame::~Frame() = default;

}  // namespace korvane::ui
