#pragma once

#include <string>
#include <vector>

#include "platform_ui/control.h"

namespace korvane::ui {

class Form;

// What one control showed at a moment. Fields a kind does not have stay
// empty (caption of a text box, list of a label, ...).
struct ControlSnapshot {
    ControlKind kind = ControlKind::Label;
    std::string name{};
    std::string caption{};
    std::string text{};
    int value = 0;
    bool enabled = true;
    bool visible = true;
    std::string toolTip{};
    std::string tag{};
    std::vector<std::string> list{};
    int listIndex = -1;
    // The name of the containing frame, or of the picture host of a piece;
    // empty on the form itself.
    std::string container{};
    bool isDefault = false;
    bool isCancel = false;

    bool operator==(const ControlSnapshot&) const = default;
};

struct FormSnapshot {
    std::string name{};
    std::string caption{};
    std::vector<ControlSnapshot> controls{};

    bool operator==(const FormSnapshot&) const = default;
    // The control of that name, or null.
    const ControlSnapshot* Find(const std::string& controlName) const;
};

FormSnapshot TakeSnapshot(const Form& form);

}  // namespace korvane::ui
