#pragma once

#include <string>
#include <string_view>

#include "platform_ui/ui_error.h"

namespace korvane::ui {

class Control;
class Form;

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

// A user action that cannot be taken: a control that is disabled or hidden
// (itself or a frame around it), a form that is not shown, a control of the
// wrong kind. Thrown before anything changes.
class ActionRefused : public UiError {
  public:
    explicit ActionRefused(const std::string& message);
    ~ActionRefused() override;
    ActionRefused(const ActionRefused&) = default;
    ActionRefused& operator=(const ActionRefused&) = default;
};

// What a user can do to a shown form. Each action is logged, then changes the
// controls and runs their handlers as the desktop does; handler errors pass
// through to the caller.

// Types the text into a text box or an editable combo box; Change runs when
// the text differs from what was there.
void TypeText(Control& control, std::string text);
// Chooses an entry of a combo or list box: the text and list index follow,
// Change runs when the text changed, then Click.
void ChooseEntry(Control& control, int index);
void ChooseEntry(Control& control, std::string_view entry);
// An option button becomes chosen (the others of its container clear), a check
// box toggles, and then Click runs; other controls just run Click.
void Click(Control& control);
// The form's KeyPress handler receives the code; then Esc presses the cancel
// button and Enter the default button, if the form is still shown.
void PressKey(Form& form, int keyCode);

}  // namespace korvane::ui
