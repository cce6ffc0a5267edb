/*
 * Drives a sample load dialog through ScriptedDriver and checks how scripts reach forms: each
 * modal form takes the next queued script, runs its actions as a user would, and is then closed by
 * OK if it is still shown. The UiTest fixture supplies the driver, the event log and the error
 * list. Each test enqueues DialogScript or MessageBoxScript entries, calls ShowModal, and compares
 * handler calls, control state, log entries and errors. Refused actions, failing handlers, unused
 * actions and scripts for another form become error entries while the run goes on.
 */
#include "platform_ui/headless/scripted_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform_ui/form.h"
#include "platform_ui/message_box.h"
#include "platform_ui/user_actions.h"
#include "ui_fixture.h"

namespace korvane::ui {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::UiTest;

using A = ScriptAction;

// A load dialog: a value that must not be 0, a unit list, a load type, a
// direction box whose caption follows its state, OK that validates with a
// message box and keeps the dialog open, and Cancel. Every handler call is
// recorded in calls.
struct LoadDialog {
    // Errors name controls as form name plus control name, for example LoadData.CmdOK, and scripts
    // with a form field are matched against this name.
    Form form{"LoadData", "Load Type"};
    // Handler calls in order, each with the value the handler read, so tests check both the order
    // of events and what the controls held at each.
    std::vector<std::string> calls;
    // Set by OK once validation passes and cleared by Cancel; it stays as it was when the form is
    // closed another way, such as by Esc in the key handler.
    bool accepted = false;

    LoadDialog() {
        form.OnLoad([this] { calls.push_back("Load"); });
        form.OnKeyPress([this](int key) {
            calls.push_back("KeyPress " + std::to_string(key));
            // Esc hides the form from the key handler itself, so no button runs. The second key
            // test clears this handler to reach the cancel button instead.
            if (key == kKeyEscape) form.Hide();
        });
        Frame& type = form.AddFrame("Frame1", "Load Type");
        // Option1 starts selected; clicking Option2 clears it, which the first test checks through
        // Option1's value of 0.
        type.AddOptionButton("Option1", "Point Load").SetValue(1).OnClick([this] {
            calls.push_back("Option1");
        });
        type.AddOptionButton("Option2", "Linear Distributed Load").OnClick([this] {
            calls.push_back("Option2");
        });
        // The starting text 100.5 appears in the snapshot logged when the form is shown, before
        // any action changes it.
        form.AddTextBox("LoadLeft", "100.5").OnChange([this] {
            calls.push_back("LoadLeft " + form["LoadLeft"].Text());
        });
        // Click fires on every choice and Change only when the choice differs. Choosing "kg" and
        // then index 2 (also kg, after lb and N) therefore gives one Change and two Clicks.
        form.AddComboBox("Units").AddItem("lb").AddItem("N").AddItem("kg").OnClick(
            [this] { calls.push_back("Units click " + form["Units"].Text()); });
        form["Units"].OnChange([this] { calls.push_back("Units change"); });
        form.AddCheckBox("ClockWise", "Clockwise").OnClick([this] {
            Control& box = form["ClockWise"];
            // The caption is set from the value read after the click has toggled it: going from 0
            // to 1 gives "Counterclockwise".
            box.SetCaption(box.Value() == 1 ? "Counterclockwise" : "Clockwise");
            calls.push_back("ClockWise " + std::to_string(box.Value()));
        });
        // Marked default, so a scripted Enter presses it once the key handler has run.
        form.AddButton("CmdOK", "OK").SetDefault(true).OnClick([this] {
            calls.push_back("CmdOK");
            // A zero load shows a message box and returns with the form still shown. The
            // stayed-open test and the message-box test rely on this.
            if (form["LoadLeft"].Text() == "0") {
                ShowMessageBox("Incorrect load value. Please, change the entered data.",
                               "LoadType");
                return;
            }
            accepted = true;
            form.Hide();
        });
        form.AddButton("CmdCancel", "Cancel").OnClick([this] {
            calls.push_back("CmdCancel");
            accepted = false;
            form.Hide();
        });
    }
};

using ScriptedDriverTest = UiTest;

// Six actions give six log entries between formShown and formClosed, eight in all.
TEST_F(ScriptedDriverTest, AScriptGoesThroughEveryKindOfControlAndCloses) {
    LoadDialog dialog;
    Driver().Enqueue(DialogScript{
        .form = "LoadData",
        .actions = {A::Set("LoadLeft", "5"), A::Choose("Units", "kg"), A::ChooseIndex("Units", 2),
                    A::ClickOn("Option2"), A::ClickOn("ClockWise"), A::ClickOn("CmdOK")}});
    dialog.form.ShowModal();

    EXPECT_THAT(dialog.calls,
                ElementsAre("Load", "LoadLeft 5", "Units change", "Units click kg",
                            "Units click kg",  // the same entry again: Click, no Change
                            "Option2", "ClockWise 1", "CmdOK"));
    EXPECT_TRUE(dialog.accepted);
    EXPECT_FALSE(dialog.form.Visible());
    EXPECT_EQ(dialog.form["Option1"].Value(), 0);
    EXPECT_EQ(dialog.form["ClockWise"].Caption(), "Counterclockwise");
    EXPECT_EQ(dialog.form["Units"].ListIndex(), 2);
    EXPECT_THAT(Errors(), IsEmpty());
    // Pending of 0 shows that the script was taken off the queue.
    EXPECT_EQ(Driver().Pending(), 0u);

    // The log: shown (with its controls), the six actions, closed.
    const auto& entries = Log().Entries();
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries.front().kind, LogKind::FormShown);
    ASSERT_TRUE(entries.front().snapshot.has_value());
    // The first snapshot is taken before the actions run, so LoadLeft still holds its starting
    // text.
    EXPECT_EQ(entries.front().snapshot->Find("LoadLeft")->text, "100.5");
    EXPECT_EQ(entries[1].action, "set");
    EXPECT_EQ(entries[1].value, "5");
    EXPECT_EQ(entries.back().kind, LogKind::FormClosed);
    EXPECT_EQ(entries.back().snapshot->Find("LoadLeft")->text, "5");
    EXPECT_EQ(entries.back().snapshot->Find("Option2")->container, "Frame1");
}

// With no script queued, the driver presses OK right after Load.
TEST_F(ScriptedDriverTest, FormsWithoutScriptCloseByOk) {
    LoadDialog dialog;
    dialog.form.ShowModal();
    EXPECT_TRUE(dialog.accepted);
    EXPECT_THAT(dialog.calls, ElementsAre("Load", "CmdOK"));

    // A script that ends with the form still shown: OK is pressed for it.
    LoadDialog second;
    Driver().Enqueue(DialogScript{.actions = {A::Set("LoadLeft", "7")}});
    second.form.ShowModal();
    EXPECT_THAT(second.calls, ElementsAre("Load", "LoadLeft 7", "CmdOK"));
    EXPECT_THAT(Errors(), IsEmpty());
}

// After the script the driver presses OK, which refuses the zero each time and leaves the form
// shown. The driver then hides the form itself and logs the error. accepted stays false because OK
// never got past validation.
TEST_F(ScriptedDriverTest, AFormThatWillNotCloseIsHiddenWithAnError) {
    // OK refuses the zero value each time it is pressed.
    LoadDialog dialog;
    Driver().Enqueue(DialogScript{.actions = {A::Set("LoadLeft", "0")}});
    dialog.form.ShowModal();
    EXPECT_FALSE(dialog.form.Visible());
    EXPECT_FALSE(dialog.accepted);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("stayed open after OK")));
    // The message box it showed meanwhile was answered OK.
    ASSERT_EQ(Log().OfKind(LogKind::MessageBox).size(), 1u);
    // No answer was scripted, so the box was answered with OK, the only button it offers.
    EXPECT_EQ(Log().OfKind(LogKind::MessageBox)[0].answer, "OK");

    // A form holding only a label gives the driver nothing to press, so it is hidden with a
    // different error.
    Form bare("Form2", "No buttons");
    bare.AddLabel("Label1", "Nothing to press");
    bare.ShowModal();
    EXPECT_FALSE(bare.Visible());
    EXPECT_THAT(Errors().back(), HasSubstr("has no OK button"));
}

// The Answer action placed right after the click that opens the box is used for that box, and the
// actions after it then run on the still-open dialog.
TEST_F(ScriptedDriverTest, AMessageBoxTakesItsAnswerFromTheScriptAndTheDialogStaysOpen) {
    LoadDialog dialog;
    Driver().Enqueue(DialogScript{
        .actions = {A::Set("LoadLeft", "0"), A::ClickOn("CmdOK"),
                    A::Answer(MessageBoxAnswer::Ok,
                              "Incorrect load value. Please, change the entered data."),
                    A::Set("LoadLeft", "2"), A::ClickOn("CmdOK")}});
    dialog.form.ShowModal();
    EXPECT_TRUE(dialog.accepted);
    // Only two CmdOK calls: the second one, with 2, accepts and hides the form, so the driver has
    // no closing OK to press.
    EXPECT_THAT(dialog.calls, ElementsAre("Load", "LoadLeft 0", "CmdOK", "LoadLeft 2", "CmdOK"));
    EXPECT_THAT(Errors(), IsEmpty());
    const auto boxes = Log().OfKind(LogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    // ShowMessageBox's second argument is the title; with no buttons given, the box offers OK
    // alone.
    EXPECT_EQ(boxes[0].title, "LoadType");
    EXPECT_EQ(boxes[0].buttons, "OK");
}

// The first script is for BeamData, so it is dropped with an error naming both forms. The form
// then closes by OK without running that script's Cancel, and the second script stays queued.
TEST_F(ScriptedDriverTest, AScriptForAnotherFormIsAnErrorAndTheFormClosesByOk) {
    LoadDialog dialog;
    Driver().Enqueue(DialogScript{.form = "BeamData", .actions = {A::ClickOn("CmdCancel")}});
    Driver().Enqueue(DialogScript{.form = "LoadData", .actions = {A::ClickOn("CmdCancel")}});
    dialog.form.ShowModal();
    EXPECT_TRUE(dialog.accepted) << "closed by OK, not by the other form's Cancel";
    EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr("script 1 is for form BeamData"),
                                            HasSubstr("LoadData"))));
    // Scripts are consumed in order: the next form gets the next script.
    LoadDialog next;
    // next takes the remaining LoadData script and is cancelled by it, which empties the queue.
    next.form.ShowModal();
    EXPECT_FALSE(next.accepted);
    EXPECT_EQ(Driver().Pending(), 0u);
}

// Each refused action leaves an error naming its 1-based position and the form, calls no handler,
// and the script moves on to the next action.
TEST_F(ScriptedDriverTest, ActionsAUserCannotTakeAreRefusedAndRecorded) {
    LoadDialog dialog;
    dialog.form["CmdOK"].SetEnabled(false);
    dialog.form["Frame1"].SetEnabled(false);
    // A combo box that is not editable acts as a drop-down list: text cannot be typed into it
    // (action 3), only one of its entries chosen.
    dialog.form["Units"].SetEditable(false);
    Driver().Enqueue(
        DialogScript{.actions = {A::ClickOn("CmdOK"), A::ClickOn("Option2"), A::Set("Units", "g"),
                                 A::Choose("Units", "g"), A::ClickOn("NoSuchButton"),
                                 A::Choose("Unit", "kg"), A::ClickOn("CmdCancel")}});
    dialog.form.ShowModal();

    // Only Cancel reached a handler, so Option2 is still unselected.
    EXPECT_THAT(dialog.calls, ElementsAre("Load", "CmdCancel"));
    EXPECT_EQ(dialog.form["Option2"].Value(), 0);
    // The list of clickable names leaves out the text box, the combo box and the frame, and the
    // list of controls to choose in holds only the combo box.
    EXPECT_THAT(
        Errors(),
        ElementsAre(
            AllOf(HasSubstr("action 1"), HasSubstr("LoadData.CmdOK"), HasSubstr("disabled")),
            AllOf(HasSubstr("action 2"), HasSubstr("frame Frame1 is disabled")),
            AllOf(HasSubstr("action 3"), HasSubstr("drop-down list")),
            // A name or an entry the form lacks: the error lists
            // those the script could have given.
            AllOf(HasSubstr("action 4"), HasSubstr("cannot choose \"g\" in LoadData.Units: the "
                                                   "entries are lb, N, kg")),
            AllOf(HasSubstr("action 5"),
                  HasSubstr("no control named \"NoSuchButton\": the controls "
                            "to click are Option1, Option2, ClockWise, CmdOK, "
                            "CmdCancel")),
            AllOf(HasSubstr("action 6"), HasSubstr("the controls to choose in are Units"))));
}

// Keys go first to the form's KeyPress handler; then Esc presses the cancel button and Enter the
// default button.
TEST_F(ScriptedDriverTest, KeysReachTheKeyPressHandlerThenTheirButtons) {
    LoadDialog dialog;
    Driver().Enqueue(DialogScript{.actions = {A::Key(kKeyEscape)}});
    dialog.form.ShowModal();
    // The handler hid the form on Esc and this dialog sets no cancel button, so nothing else ran
    // and accepted stays false.
    EXPECT_THAT(dialog.calls, ElementsAre("Load", "KeyPress 27"));
    EXPECT_FALSE(dialog.accepted);

    // Without a handler that closes, Esc presses the cancel button.
    LoadDialog second;
    // An empty function clears the key handler.
    second.form.OnKeyPress({});
    second.form["CmdCancel"].SetCancel(true);
    // Starting accepted at true shows that Cancel, not the initial value, left it false.
    second.accepted = true;
    Driver().Enqueue(DialogScript{.actions = {A::Key(kKeyEscape)}});
    second.form.ShowModal();
    EXPECT_THAT(second.calls, ElementsAre("Load", "CmdCancel"));
    EXPECT_FALSE(second.accepted);

    // Enter presses the default button, after the handler saw the key.
    LoadDialog third;
    Driver().Enqueue(DialogScript{.actions = {A::Key(kKeyEnter)}});
    third.form.ShowModal();
    // "KeyPress 13" comes before "CmdOK": the handler sees Enter before the default button is
    // pressed.
    EXPECT_THAT(third.calls, ElementsAre("Load", "KeyPress 13", "CmdOK"));
    EXPECT_THAT(Errors(), IsEmpty());
}

// Replacing Option2's handler drops its call record. The exception becomes an error entry carrying
// its message, and the next action still runs.
TEST_F(ScriptedDriverTest, AFailingHandlerIsRecordedAndTheSessionGoesOn) {
    LoadDialog dialog;
    dialog.form["Option2"].OnClick([] { throw std::runtime_error("graphic 12 was deleted"); });
    Driver().Enqueue(DialogScript{.actions = {A::ClickOn("Option2"), A::ClickOn("CmdCancel")}});
    dialog.form.ShowModal();
    EXPECT_THAT(dialog.calls, ElementsAre("Load", "CmdCancel"));
    EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr("a handler failed"),
                                            HasSubstr("graphic 12 was deleted"))));
}

// An Answer with no open box is an error. Cancel closes the form, so the Set after it never runs
// and is counted as left unused.
TEST_F(ScriptedDriverTest, LeftoverAndStrayActionsAreRecorded) {
    LoadDialog dialog;
    Driver().Enqueue(DialogScript{.actions = {A::Answer(MessageBoxAnswer::Ok),
                                              A::ClickOn("CmdCancel"), A::Set("LoadLeft", "3")}});
    dialog.form.ShowModal();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("no message box is open"),
                                      HasSubstr("1 action(s) left unused")));
}

// A dialog opened from a handler takes the next queued script while the outer form's script is
// still running. Once the inner form closes, the outer script ends and its form closes by OK.
TEST_F(ScriptedDriverTest, ADialogOpenedFromADialogTakesTheNextScript) {
    LoadDialog inner;
    Form outer("Form1", "Beam Analysis");
    outer.AddButton("CmdLoad", "Load...").OnClick([&] { inner.form.ShowModal(); });
    outer.AddButton("CmdOK", "OK").SetDefault(true).OnClick([&] { outer.Hide(); });
    Driver().Enqueue(DialogScript{.form = "Form1", .actions = {A::ClickOn("CmdLoad")}});
    Driver().Enqueue(DialogScript{.form = "LoadData",
                                  .actions = {A::Set("LoadLeft", "0"), A::ClickOn("CmdCancel")}});
    outer.ShowModal();
    EXPECT_FALSE(outer.Visible());
    EXPECT_THAT(inner.calls, ElementsAre("Load", "LoadLeft 0", "CmdCancel"));
    EXPECT_THAT(Errors(), IsEmpty());

    std::vector<std::string> order;
    for (const LogEntry& entry : Log().Entries()) {
        if (entry.kind == LogKind::FormShown || entry.kind == LogKind::FormClosed) {
            order.push_back(std::string(LogKindName(entry.kind)) + " " + entry.form);
        }
    }
    // Shown and closed events nest: the inner dialog is shown and closed between the outer form's
    // two events.
    EXPECT_THAT(order, ElementsAre("formShown Form1", "formShown LoadData", "formClosed LoadData",
                                   "formClosed Form1"));
}

// A form does not take a MessageBoxScript at the head of the queue: it gets no script, closes by
// OK, and an error is logged.
TEST_F(ScriptedDriverTest, MessageBoxScriptsAnswerBoxesOutsideDialogsOnly) {
    Driver().Enqueue(MessageBoxScript{.answer = MessageBoxAnswer::Cancel});
    // A form opening while a message box answer is next leaves it queued.
    LoadDialog dialog;
    dialog.form.ShowModal();
    EXPECT_TRUE(dialog.accepted);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("next script answers a message box")));
    EXPECT_EQ(Driver().Pending(), 1u);

    // The queued answer goes to the next box shown outside a dialog, and taking it empties the
    // queue.
    EXPECT_EQ(ShowMessageBox("Save changes?", "Korvane", MessageBoxButtons::YesNoCancel),
              MessageBoxAnswer::Cancel);
    EXPECT_EQ(Driver().Pending(), 0u);
    // Nothing queued: OK where offered, else the first button.
    EXPECT_EQ(ShowMessageBox("Go on?", "", MessageBoxButtons::YesNo), MessageBoxAnswer::Yes);
    EXPECT_EQ(ShowMessageBox("Done", ""), MessageBoxAnswer::Ok);
}

}  // namespace
}  // namespace korvane::ui
