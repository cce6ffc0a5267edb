/*
 * Copies a form's name, caption and each control's state into plain values, for example for the
 * FormShown and FormClosed log entries. Only the properties that mean something for a control's
 * kind are filled in. The container is recorded by name.
 */
#include "platform_ui/form_snapshot.h"

#include "platform_ui/form.h"

namespace korvane::ui {

// Returns the first control with that name, or null if there is none.
const ControlSnapshot* FormSnapshot::Find(const std::string& controlName) const {
    for (const ControlSnapshot& control : controls) {
        if (control.name == controlName) return &control;
    }
    return nullptr;
}

FormSnapshot TakeSnapshot(const Form& form) {
    using K = ControlKind;
    FormSnapshot snapshot{form.Name(), form.Caption(), {}};
    for (const auto& owned : form.Controls()) {
        const Control& c = *owned;
        const K kind = c.Kind();
        // Lines and shapes have no tooltip and sit in a picture box rather than in a frame; they
        // are called pieces here.
        const bool piece = kind == K::Line || kind == K::Shape;
        ControlSnapshot s;
        s.kind = kind;
        s.name = c.Name();
        s.enabled = c.Enabled();
        s.visible = c.Visible();
        if (!piece) s.toolTip = c.ToolTip();
        s.tag = c.Tag();
        switch (kind) {
            case K::Label:
            case K::Frame:
                s.caption = c.Caption();
                break;
            case K::CommandButton:
                s.caption = c.Caption();
                s.isDefault = c.IsDefault();
                s.isCancel = c.IsCancel();
                break;
            case K::OptionButton:
            case K::CheckBox:
                s.caption = c.Caption();
                s.value = c.Value();
                break;
            case K::TextBox:
                s.text = c.Text();
                break;
            case K::ComboBox:
            case K::ListBox:
                s.text = c.Text();
                s.list = c.List();
                s.listIndex = c.ListIndex();
                break;
            case K::PictureBox:
            case K::Line:
            case K::Shape:
                break;
        }
        // For pieces, the container is the hosting picture box. Other controls name their frame,
        // and a control with no frame leaves the container unset.
        if (piece) {
            s.container = c.PictureHost()->Name();
        } else if (c.ContainingFrame() != nullptr) {
            s.container = c.ContainingFrame()->Name();
        }
        snapshot.controls.push_back(std::move(s));
    }
    return snapshot;
}

}  // namespace korvane::ui
