/*
 * A scripted user that runs one queued step per modal dialog, records a snapshot as each form
 * opens and closes and answers every message box with OK.
 */
#include "dialog_user.h"

#include <exception>

#include "platform_ui/user_actions.h"

namespace ostrel::testing {

void DialogUser::ThenOk() {
    Then([](korvane::ui::Form& form) { korvane::ui::Click(form["CmdOK"]); });
}

void DialogUser::ThenClickAndOk(std::string control) {
    Then([control](korvane::ui::Form& form) {
        korvane::ui::Click(form[control]);
        korvane::ui::Click(form["CmdOK"]);
    });
}

void DialogUser::RunModal(korvane::ui::Form& form) {
    opened.push_back(korvane::ui::TakeSnapshot(form));
    // With no step left, the form is only recorded and then hidden.
    if (!steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        // An exception from a step is kept in failures rather than thrown on, so the form is still
        // recorded, hidden and returned to the dialog code.
        try {
            step(form);
        } catch (const std::exception& e) {
            failures.push_back(e.what());
        }
    }
    closed.push_back(korvane::ui::TakeSnapshot(form));
    if (form.Visible()) form.Hide();
}

korvane::ui::MessageBoxAnswer DialogUser::AnswerMessageBox(
    const korvane::ui::MessageBoxRequest& request) {
    messages.push_back(request);
    return korvane::ui::MessageBoxAnswer::Ok;
}

}  // namespace ostrel::testing
