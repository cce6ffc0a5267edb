/*
 * Drives modal forms and message boxes from a queue of parsed scripts instead of a user. RunModal
 * takes the next queued dialog script, checks that it fits the form, performs its actions one by
 * one and then closes the form by its OK button. AnswerMessageBox answers a box from the innermost
 * running dialog's script, or from a queued message box script when no dialog is running. Both
 * share queue_, the consumed_ counter that numbers scripts as they are taken, and the running_
 * stack of shown dialogs that nested RunModal calls keep in order. Faults are logged to the event
 * log instead of thrown, so a run continues past them.
 */
#include "platform_ui/headless/scripted_driver.h"

#include "platform_ui/event_log.h"
#include "platform_ui/form.h"
#include "platform_ui/user_actions.h"

namespace korvane::ui {

namespace {

std::string Described(const Form& form) {
    return "form " + form.Name() + " (\"" + form.Caption() + "\")";
}

std::string ScriptAt(std::size_t number) {
    return "script " + std::to_string(number);
}

std::string ActionAt(std::size_t number, std::size_t action) {
    return ScriptAt(number) + ", action " + std::to_string(action + 1);
}

// Describes a script's filters, e.g. form "Setup" with caption "Options" gives: form Setup
// captioned "Options"; with no filters it is just "form".
std::string ExpectedForm(const DialogScript& script) {
    std::string expected = "form";
    if (script.form) expected += " " + *script.form;
    if (script.caption) expected += " captioned \"" + *script.caption + "\"";
    return expected;
}

// The controls a script can act on by a verb, in the order they were added.
bool TakesVerb(const Control& control, ScriptAction::Verb verb) {
    using K = ControlKind;
    switch (verb) {
        case ScriptAction::Verb::SetText:
            return control.Kind() == K::TextBox ||
                   (control.Kind() == K::ComboBox && control.Editable());
        case ScriptAction::Verb::Choose:
            return control.Kind() == K::ComboBox || control.Kind() == K::ListBox;
        case ScriptAction::Verb::Click:
            return control.Kind() == K::CommandButton || control.Kind() == K::CheckBox ||
                   control.Kind() == K::OptionButton;
        case ScriptAction::Verb::Key:
        case ScriptAction::Verb::Answer:
            return false;
    }
    return false;
}

// The control a script action names; a name the form does not have is
// refused with the names the script could have used.
Control& Target(Form& form, const ScriptAction& action) {
    // Names the form does not have are refused with the list of named controls that take this
    // verb.
    if (Control* control = form.Find(action.control)) return *control;
    std::string names;
    for (const auto& control : form.Controls()) {
        if (control->Name().empty() || !TakesVerb(*control, action.verb)) continue;
        names += (names.empty() ? "" : ", ") + control->Name();
    }
    // Only SetText, Choose and Click actions reach this function, so the last branch stands for
    // Click.
    const char* what = action.verb == ScriptAction::Verb::SetText  ? "to type into"
                       : action.verb == ScriptAction::Verb::Choose ? "to choose in"
                                                                   : "to click";
    throw ActionRefused("form " + form.Name() + " has no control named \"" + action.control +
                        "\": " +
                        (names.empty() ? "it has no control " + std::string(what)
                                       : "the controls " + std::string(what) + " are " + names));
}

// An absent filter matches any form, so a script with neither filter applies to whatever form
// opens.
bool Matches(const DialogScript& script, const Form& form) {
    return (!script.form || *script.form == form.Name()) &&
           (!script.caption || *script.caption == form.Caption());
}

}  // namespace

// Moves the entries into the queue in their given order, so the first entry is taken first.
ScriptedDriver::ScriptedDriver(std::vector<ScriptEntry> scripts)
    : queue_(std::make_move_iterator(scripts.begin()), std::make_move_iterator(scripts.end())) {}

void ScriptedDriver::Enqueue(ScriptEntry script) {
    queue_.push_back(std::move(script));
}

void ScriptedDriver::RunModal(Form& form) {
    DialogScript taken;
    const DialogScript* script = nullptr;
    std::size_t number = 0;
    if (!queue_.empty()) {
        // A dialog script at the front is taken and counted even when it does not match, so a
        // mismatch uses it up; a message box script at the front is left for the box it was
        // written for.
        if (auto* dialog = std::get_if<DialogScript>(&queue_.front())) {
            taken = std::move(*dialog);
            queue_.pop_front();
            number = ++consumed_;
            // Without a match, script stays null, no action runs and the form is only closed by
            // OK.
            if (Matches(taken, form)) {
                script = &taken;
            } else {
                Log().AddError(ScriptAt(number) + " is for " + ExpectedForm(taken) + " but " +
                                   Described(form) + " opened; it is closed by OK",
                               &form);
            }
        } else {
            Log().AddError(Described(form) +
                               " opened while the next script answers a message "
                               "box; the form is closed by OK",
                           &form);
        }
    }

    // On the stack of running dialogs while the form is shown, also while it
    // is being closed by OK, so that message boxes opened meanwhile take their
    // answers from this form's script and never from an outer one.
    Running run{&form, script, 0, number};
    running_.push_back(&run);
    // The guard pops the entry however RunModal is left, including by an exception, which keeps
    // running_ in step with the nested calls.
    struct PopOnExit {
        std::vector<Running*>& stack;
        ~PopOnExit() { stack.pop_back(); }
    } pop{running_};

    if (script != nullptr) {
        // Stops as soon as an action hides the form, e.g. a click on a button that closes it.
        while (run.next < script->actions.size() && form.Visible()) {
            // next advances before the action runs, so a message box the action opens takes the
            // following action as its answer, and that answer is then skipped here.
            const std::size_t index = run.next++;
            Perform(form, script->actions[index], number, index);
        }
        // With 5 actions and a form that closed after the second, 3 actions are reported as
        // unused.
        if (run.next < script->actions.size()) {
            Log().AddError(ScriptAt(number) + ": " +
                               std::to_string(script->actions.size() - run.next) +
                               " action(s) left unused because " + Described(form) + " closed",
                           &form);
        }
    }
    // Only a form that is still shown is closed; a form an action already closed is left as it is.
    if (form.Visible()) CloseByOk(form);
}

void ScriptedDriver::Perform(Form& form, const ScriptAction& action, std::size_t number,
                             std::size_t index) {
    using V = ScriptAction::Verb;
    // Each action's error is logged with its position and the loop goes on with the next action; a
    // UiError keeps its own message, while other exceptions are reported as a handler failure.
    try {
        switch (action.verb) {
            case V::SetText:
                TypeText(Target(form, action), action.text);
                break;
            case V::Choose:
                if (action.index) {
                    ChooseEntry(Target(form, action), *action.index);
                } else {
                    ChooseEntry(Target(form, action), action.text);
                }
                break;
            case V::Click:
                Click(Target(form, action));
                break;
            case V::Key:
                PressKey(form, action.keyCode);
                break;
            // Answer actions are consumed by AnswerMessageBox while a box is open, so one reached
            // here had no box; it is logged and skipped.
            case V::Answer:
                Log().AddError(ActionAt(number, index) + ": no message box is open to answer " +
                                   std::string(AnswerName(action.answer)),
                               &form);
                break;
        }
    } catch (const UiError& error) {
        Log().AddError(ActionAt(number, index) + ": " + error.what(), &form);
    } catch (const std::exception& error) {
        Log().AddError(ActionAt(number, index) + " on " + Described(form) +
                           ": a handler failed: " + error.what(),
                       &form);
    } catch (...) {
        Log().AddError(ActionAt(number, index) + " on " + Described(form) + ": a handler failed",
                       &form);
    }
}

void ScriptedDriver::CloseByOk(Form& form) {
    Control* ok = form.OkButton();
    // A form without an OK button is hidden directly instead of being clicked.
    if (ok == nullptr) {
        Log().AddError(Described(form) + " has no OK button to close it; it was hidden", &form);
        form.Hide();
        return;
    }
    try {
        Click(*ok);
    } catch (const std::exception& error) {
        Log().AddError("closing " + Described(form) + " by OK: " + error.what(), &form);
    } catch (...) {
        Log().AddError("closing " + Described(form) + " by OK: a handler failed", &form);
    }
    // If the OK click left the form shown, it is hidden anyway, so the modal run does not leave a
    // visible form behind.
    if (form.Visible()) {
        Log().AddError(Described(form) + " stayed open after OK; it was hidden", &form);
        form.Hide();
    }
}

MessageBoxAnswer ScriptedDriver::AnswerMessageBox(const MessageBoxRequest& request) {
    auto checkText = [&request](bool check, const std::string& expected, const std::string& where) {
        if (check && expected != request.text) {
            Log().AddError(where + " expects the message box \"" + expected + "\" but \"" +
                           request.text + "\" opened");
        }
    };
    // While a dialog runs, only the innermost dialog's script can answer; queued message box
    // scripts wait until no dialog is running.
    if (!running_.empty()) {
        Running& run = *running_.back();
        // Only the very next action is used, and only if it is an Answer; otherwise the box gets
        // the default answer and the action stays for the dialog.
        if (run.script != nullptr && run.next < run.script->actions.size() &&
            run.script->actions[run.next].verb == ScriptAction::Verb::Answer) {
            const std::size_t index = run.next++;
            const ScriptAction& action = run.script->actions[index];
            checkText(action.checkText, action.text, ActionAt(run.number, index));
            return action.answer;
        }
        return DefaultAnswer(request.buttons);
    }
    // With no dialog running, a message box script at the front of the queue is taken and counted;
    // a dialog script there is left for the next form.
    if (!queue_.empty()) {
        if (auto* box = std::get_if<MessageBoxScript>(&queue_.front())) {
            const MessageBoxScript taken = std::move(*box);
            queue_.pop_front();
            const std::size_t number = ++consumed_;
            // The text is compared only when the script gave one; a mismatch is logged and the
            // scripted answer is still returned.
            checkText(taken.text.has_value(), taken.text.value_or(""), ScriptAt(number));
            return taken.answer;
        }
    }
    // An empty queue or a dialog script at the front gives the default answer for the box's
    // buttons.
    return DefaultAnswer(request.buttons);
}

}  // namespace korvane::ui
