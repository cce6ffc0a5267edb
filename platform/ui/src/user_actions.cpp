/*
 * Simulates user input on forms, checking what a real user could reach and logging each action
 * before it takes effect. Each public action runs its checks and throws ActionRefused, a UiError,
 * when refused. Otherwise it records a log entry against the owning form, changes the control's
 * state and then raises the handlers. Code-made changes such as SetText raise no handlers, so
 * these functions raise Change and Click explicitly. PressKey also forwards Escape and Enter to
 * the form's cancel and default buttons through PressButton, which skips the checks and the log
 * entry.
 */
#include "platform_ui/user_actions.h"

#include <algorithm>

#include "platform_ui/event_log.h"
#include "platform_ui/form.h"

namespace korvane::ui {

ActionRefused::ActionRefused(const std::string& message) : UiError(message) {}

ActionRefused::~ActionRefused() = default;

namespace {

using K = ControlKind;

// A user can only reach a control that is enabled and visible, inside frames
// that are, on a form that is shown.
void RequireReachable(const Control& control, std::string_view verb) {
    const std::string what = "cannot " + std::string(verb) + " " + control.Path() + ": ";
    if (!control.Owner().Visible()) throw ActionRefused(what + "the form is not shown");
    // Walks outward from the control through each containing frame, so the nearest hidden or
    // disabled level is the one named; at each level hidden is checked before disabled.
    for (const Control* c = &control; c != nullptr; c = c->ContainingFrame()) {
        const std::string who =
            c == &control ? "the " + std::string(KindName(c->Kind())) : "its frame " + c->Name();
        if (!c->Visible()) throw ActionRefused(what + who + " is hidden");
        if (!c->Enabled()) throw ActionRefused(what + who + " is disabled");
    }
    // Lines and shapes are refused only after the reachability checks, so a hidden frame around
    // one is reported first.
    if (control.Kind() == K::Line || control.Kind() == K::Shape) {
        throw ActionRefused(what + "a " + std::string(KindName(control.Kind())) +
                            " is part of a picture");
    }
}

void Record(const Control& control, std::string action, std::string value) {
    Log().Add(LogEntry{.kind = LogKind::Action,
                       .form = control.Owner().Name(),
                       .control = control.Name(),
                       .action = std::move(action),
                       .value = std::move(value)},
              &control.Owner());
}

void RequireList(const Control& control) {
    RequireReachable(control, "choose in");
    if (control.Kind() != K::ComboBox && control.Kind() != K::ListBox) {
        throw ActionRefused("cannot choose in " + control.Path() + ": a " +
                            std::string(KindName(control.Kind())) + " has no list");
    }
}

// Click without the checks and the log entry: the effect of a key press on a
// button, which is logged as the key.
void PressButton(Control& button) {
    // An unusable button is skipped silently rather than refused, because the key press that led
    // here has already been logged and handled.
    if (!button.Usable()) return;
    button.RaiseClick();
}

}  // namespace

void TypeText(Control& control, std::string text) {
    RequireReachable(control, "type into");
    const bool typable =
        control.Kind() == K::TextBox || (control.Kind() == K::ComboBox && control.Editable());
    if (!typable) {
        throw ActionRefused("cannot type into " + control.Path() + ": a " +
                            (control.Kind() == K::ComboBox
                                 ? std::string("drop-down list")
                                 : std::string(KindName(control.Kind()))) +
                            " takes no typing");
    }
    // Logged before the equality test, so retyping the current text still leaves an entry but
    // raises no Change.
    Record(control, "set", text);
    if (control.Text() == text) return;
    control.SetText(std::move(text));
    control.RaiseChange();
}

void ChooseEntry(Control& control, int index) {
    RequireList(control);
    // For a 3-entry list, index 3 is refused with "the list has 3 entries"; negative indices are
    // refused too.
    if (index < 0 || index >= control.ListCount()) {
        throw ActionRefused("cannot choose entry " + std::to_string(index) + " of " +
                            control.Path() + ": the list has " +
                            std::to_string(control.ListCount()) + " entries");
    }
    const std::string& entry = control.List()[static_cast<std::size_t>(index)];
    Record(control, "choose", entry);
    // Compared before SetListIndex replaces the text; Change fires only when the text differed,
    // and Click fires every time, after it.
    const bool changed = control.Text() != entry;
    control.SetListIndex(index);
    if (changed) control.RaiseChange();
    control.RaiseClick();
}

void ChooseEntry(Control& control, std::string_view entry) {
    RequireList(control);
    const auto& list = control.List();
    auto found = std::find(list.begin(), list.end(), entry);
    if (found == list.end()) {
        std::string entries;
        // Joins the entries with ", ", giving for example "the entries are Pound, Newton"; an
        // empty list gets its own message instead.
        for (const std::string& e : list) entries += (entries.empty() ? "" : ", ") + e;
        throw ActionRefused(
            "cannot choose \"" + std::string(entry) + "\" in " + control.Path() +
            (list.empty() ? ": the list is empty" : ": the entries are " + entries));
    }
    // Delegates to the index overload, which repeats RequireList and logs the entry's text.
    ChooseEntry(control, static_cast<int>(found - list.begin()));
}

void Click(Control& control) {
    RequireReachable(control, "click");
    Record(control, "click", {});
    // The value is set before the Click handler runs, so the handler sees it: an option button
    // goes to 1, and a check box flips between 0 and 1.
    if (control.Kind() == K::OptionButton) {
        control.SetValue(1);
    } else if (control.Kind() == K::CheckBox) {
        control.SetValue(control.Value() == 0 ? 1 : 0);
    }
    control.RaiseClick();
}

void PressKey(Form& form, int keyCode) {
    if (!form.Visible()) {
        throw ActionRefused("cannot press key " + std::to_string(keyCode) + " on form " +
                            form.Name() + ": the form is not shown");
    }
    Log().Add(LogEntry{.kind = LogKind::Action,
                       .form = form.Name(),
                       .action = "key",
                       .value = std::to_string(keyCode)},
              &form);
    // The form's key handler runs first and may hide the form; if it does, no button is pressed
    // for Escape or Enter.
    form.RaiseKeyPress(keyCode);
    if (!form.Visible()) return;
    if (keyCode == kKeyEscape) {
        if (Control* button = form.CancelButton()) PressButton(*button);
    } else if (keyCode == kKeyEnter) {
        if (Control* button = form.DefaultButton()) PressButton(*button);
    }
}

}  // namespace korvane::ui
