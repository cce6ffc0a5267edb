/*
 * Tests the form and control model. Code-made changes never run handlers, while RaiseClick does.
 * Option buttons are grouped by container. Names must be unique and properties must fit the
 * control's kind. Combo and list text stays in step with the list index. Forms keep a single
 * default and cancel button, and picture pieces are named controls. Load, Unload and ShowModal run
 * in order. Tests that show a form drive it through the fixture's Driver with queued scripts.
 */
#include "platform_ui/form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform_ui/ui_error.h"
#include "platform_ui/user_actions.h"
#include "ui_fixture.h"

namespace korvane::ui {
namespace {

using ::testing::HasSubstr;
using testing::UiTest;

using FormTest = UiTest;

// Every change made from code, on a control whose Click and Change handlers
// count their calls: none of them may run a handler.
struct CodeChange {
    const char* name;
    ControlKind kind;
    std::function<void(Control&)> change;
};

void PrintTo(const CodeChange& c, std::ostream* os) {
    *os << c.name;
}

// Combines the UiTest fixture with value parameters, so each CodeChange case gets the fixture's
// setup.
class CodeChangeTest : public UiTest, public ::testing::WithParamInterface<CodeChange> {};

TEST_P(CodeChangeTest, RunsNoHandler) {
    Form form("Form1", "Dialog");
    Control* control = nullptr;
    switch (GetParam().kind) {
        case ControlKind::TextBox:
            control = &form.AddTextBox("Field");
            break;
        case ControlKind::ComboBox:
            control = &form.AddComboBox("Field");
            break;
        case ControlKind::ListBox:
            control = &form.AddListBox("Field");
            break;
        case ControlKind::OptionButton:
            control = &form.AddOptionButton("Field", "A");
            break;
        case ControlKind::CheckBox:
            control = &form.AddCheckBox("Field", "A");
            break;
        default:
            control = &form.AddLabel("Field", "A");
            break;
    }
    int handled = 0;
    // The handlers are attached before the items are added and before Load, so AddItem and Load
    // must not run them either.
    control->OnClick([&] { ++handled; }).OnChange([&] { ++handled; });
    if (control->Kind() == ControlKind::ComboBox || control->Kind() == ControlKind::ListBox) {
        control->AddItem("in").AddItem("mm");
    }
    form.Load();
    GetParam().change(*control);
    EXPECT_EQ(handled, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CodeChangeTest,
    ::testing::Values(
        CodeChange{"TextBoxText", ControlKind::TextBox, [](Control& c) { c.SetText("5"); }},
        CodeChange{"ComboText", ControlKind::ComboBox, [](Control& c) { c.SetText("mm"); }},
        CodeChange{"ComboListIndex", ControlKind::ComboBox, [](Control& c) { c.SetListIndex(1); }},
        CodeChange{"ComboClear", ControlKind::ComboBox, [](Control& c) { c.ClearList(); }},
        CodeChange{"ListIndex", ControlKind::ListBox, [](Control& c) { c.SetListIndex(0); }},
        CodeChange{"OptionValue", ControlKind::OptionButton, [](Control& c) { c.SetValue(1); }},
        CodeChange{"CheckValue", ControlKind::CheckBox, [](Control& c) { c.SetValue(1); }},
        CodeChange{"LabelCaption", ControlKind::Label, [](Control& c) { c.SetCaption("B"); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FormTest, RaiseRunsTheHandlerCodeAsksFor) {
    Form form("Form1", "Dialog");
    int clicks = 0;
    Control& box = form.AddCheckBox("ClockWise", "Clockwise").OnClick([&] { ++clicks; });
    box.SetValue(1);
    // RaiseClick runs the handler once but, unlike a user's click, leaves the check box's value as
    // it was.
    box.RaiseClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Value(), 1);  // raising is not clicking: the box does not toggle
}

TEST_F(FormTest, OptionButtonsExcludeEachOtherOnlyWithinTheirContainer) {
    Form form("frmSample", "Pier Type");
    Frame& type = form.AddFrame("Frame1", "Pier Type");
    Control& option1 = type.AddOptionButton("Option1");
    Control& option2 = type.AddOptionButton("Option2");
    Control& option3 = type.AddOptionButton("Option3");
    Control& free = form.AddOptionButton("TorsionFree", "Free");
    Control& fixed = form.AddOptionButton("TorsionFixed", "Fixed");

    option1.SetValue(1);
    free.SetValue(1);
    // Setting Option3 from code clears Option1, its sibling in Frame1, but leaves Free, which sits
    // on the form.
    option3.SetValue(1);  // from code
    EXPECT_EQ(option1.Value(), 0);
    EXPECT_EQ(option3.Value(), 1);
    EXPECT_EQ(free.Value(), 1) << "an option on the form is not in the frame's group";

    // The user's click, on a shown form.
    Driver().Enqueue(DialogScript{
        .actions = {ScriptAction::ClickOn("Option2"), ScriptAction::ClickOn("TorsionFixed")}});
    // The default OK button hides the form when clicked.
    form.AddButton("CmdOK", "OK").SetDefault(true).OnClick([&] { form.Hide(); });
    form.ShowModal();
    // The user's clicks follow the same rule: Option2 clears its frame siblings, and TorsionFixed
    // clears Free.
    EXPECT_EQ(option2.Value(), 1);
    EXPECT_EQ(option1.Value() + option3.Value(), 0);
    EXPECT_EQ(fixed.Value(), 1);
    EXPECT_EQ(free.Value(), 0);

    // Clearing one leaves the group with none chosen, as the page allows.
    option2.SetValue(0);
    EXPECT_EQ(option1.Value() + option2.Value() + option3.Value(), 0);
}

TEST_F(FormTest, UnknownAndDuplicateNamesAreClearErrors) {
    Form form("BeamData", "Beam Parameters");
    form.AddTextBox("LBeam", "10");
    form.AddLabel("", "Beam length");
    form.AddLabel("", "Moment of inertia");  // anonymous static texts may repeat
    try {
        form["LBeam2"];
        FAIL() << "no error";
    } catch (const UiError& error) {
        EXPECT_THAT(error.what(), HasSubstr("BeamData"));
        EXPECT_THAT(error.what(), HasSubstr("LBeam2"));
    }
    // Two anonymous labels exist, yet looking up the empty name finds nothing.
    EXPECT_EQ(form.Find(""), nullptr);
    EXPECT_THROW(form.AddComboBox("LBeam"), UiError);
    // The duplicate name is refused without adding a control: 3 counts LBeam and the two labels.
    EXPECT_EQ(form.Controls().size(), 3u);
}

TEST_F(FormTest, PropertiesAKindDoesNotHaveAreErrorsNamingTheControl) {
    Form form("Form1", "Dialog");
    Control& label = form.AddLabel("Label1", "Left load");
    Control& check = form.AddCheckBox("ClockWise", "Clockwise");
    Control& text = form.AddTextBox("LoadLeft");
    try {
        label.SetText("5");
        FAIL() << "no error";
    } catch (const UiError& error) {
        // The message names the control as Form.Control and its kind.
        EXPECT_THAT(error.what(), HasSubstr("Form1.Label1 is a label and has no text"));
    }
    EXPECT_THROW(text.Value(), UiError);
    EXPECT_THROW(text.AddItem("a"), UiError);
    // A check box takes only 0 or 1, so 2 is refused.
    EXPECT_THROW(check.SetValue(2), UiError);
    // A label cannot host picture pieces, and it cannot be a default button.
    EXPECT_THROW(label.AddLine("Line1", 0, 0, 1, 1), UiError);
    EXPECT_THROW(label.SetDefault(true), UiError);
}

TEST_F(FormTest, ComboTextAndListIndexFollowEachOther) {
    Form form("Form1", "Beam Geometric Parameters");
    Control& units = form.AddComboBox("Units");
    for (const char* unit : {"in", "ft", "yd", "mm", "cm", "m"}) units.AddItem(unit);

    units.SetText("mm");
    // "mm" is entry 3 of in, ft, yd, mm, cm, m.
    EXPECT_EQ(units.ListIndex(), 3);
    units.SetText("km");  // typed text that is no entry
    EXPECT_EQ(units.ListIndex(), -1);
    EXPECT_EQ(units.Text(), "km");
    units.SetListIndex(1);
    EXPECT_EQ(units.Text(), "ft");
    // Six entries make 6 out of range, and -2 is out of range too; both throw and leave the text
    // at "ft".
    EXPECT_THROW(units.SetListIndex(6), UiError);
    EXPECT_THROW(units.SetListIndex(-2), UiError);
    EXPECT_EQ(units.Text(), "ft");

    // Clearing the list also clears the index and the text.
    units.ClearList();
    EXPECT_EQ(units.ListCount(), 0);
    EXPECT_EQ(units.ListIndex(), -1);
    EXPECT_EQ(units.Text(), "");

    Control& list = form.AddListBox("ForceUnits");
    list.AddItem("Pound").AddItem("Newton");
    list.SetText("Newton");
    EXPECT_EQ(list.ListIndex(), 1);
    list.SetText("Gram");  // a list box shows only its entries
    EXPECT_EQ(list.ListIndex(), -1);
    // Unlike the combo box, which keeps "km", a list box whose text matches no entry ends with
    // empty text.
    EXPECT_EQ(list.Text(), "");
}

TEST_F(FormTest, AFormHasOneDefaultAndOneCancelButton) {
    Form form("LoadData", "Load Type");
    Control& ok = form.AddButton("CmdOK", "OK").SetDefault(true);
    Control& cancel = form.AddButton("CmdCancel", "Cancel").SetCancel(true);
    // Marking a second default takes the role from the first, as the next check shows.
    Control& other = form.AddButton("CmdApply", "Apply").SetDefault(true);
    EXPECT_FALSE(ok.IsDefault());
    EXPECT_EQ(form.DefaultButton(), &other);
    EXPECT_EQ(form.CancelButton(), &cancel);
    other.SetDefault(false);
    // OkButton falls back to the button captioned OK once no button is the default.
    EXPECT_EQ(form.OkButton(), &ok) << "without a default button, the one captioned OK";
}

TEST_F(FormTest, PicturePiecesAreNamedControlsOfTheForm) {
    Form form("frmSample", "Pier Type");
    Control& option = form.AddOptionButton("Option1");
    option.AddLine("Line1", 2, 20, 40, 20).SetLineWidth(2);
    option.AddShape("Shape1", ShapeKind::Circle, 15, 20, 10, 10).SetFill(0xFF0000);
    EXPECT_EQ(form["Line1"].PictureHost(), &option);
    EXPECT_EQ(form["Shape1"].Geometry().fill, 0xFF0000u);
    ASSERT_TRUE(option.PictureSize().has_value());
    // The line reaches x 40, and the circle's box reaches y 20 + 10 = 30; the expected size is one
    // more in each direction, 41 by 31.
    EXPECT_EQ(*option.PictureSize(), (std::pair{41.0, 31.0}));
    // An infinite coordinate is refused, and so is a line width of 0.
    EXPECT_THROW(option.AddLine("Line2", 0, 0, std::numeric_limits<double>::infinity(), 1),
                 UiError);
    EXPECT_THROW(form["Line1"].SetLineWidth(0), UiError);
}

TEST_F(FormTest, LoadRunsOnceAndUnloadRunsItsHandler) {
    Form form("Form1", "Beam Analysis");
    int loads = 0;
    int unloads = 0;
    form.OnLoad([&] { ++loads; }).OnUnload([&] { ++unloads; });
    form.AddButton("CmdOK", "OK").SetDefault(true).OnClick([&] { form.Hide(); });
    form.Load();
    // ShowModal on a form already loaded does not run Load again, so loads stays 1.
    form.ShowModal();  // loaded already
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(form.Visible());
    form.Unload();
    // A second Unload on an unloaded form does nothing, so the handler runs once; a later Load
    // runs the Load handler again.
    form.Unload();
    EXPECT_EQ(unloads, 1);
    form.Load();
    EXPECT_EQ(loads, 2);
}

TEST_F(FormTest, AShownFormCannotBeShownAgain) {
    Form form("Form1", "Beam Analysis");
    std::string error;
    form.AddButton("CmdOK", "OK").SetDefault(true).OnClick([&] {
        try {
            // Calling ShowModal on the form while it is shown throws; the error is caught so the
            // handler can still hide the form.
            form.ShowModal();
        } catch (const UiError& e) {
            error = e.what();
        }
        form.Hide();
    });
    form.ShowModal();
    EXPECT_THAT(error, HasSubstr("shown already"));
}

}  // namespace
}  // namespace korvane::ui
