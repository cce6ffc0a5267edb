/*
 * Tests the load-data dialog through a scripted DialogUser. It checks the initial captions and
 * values for the beam's units and how labels and enabled controls follow the load-type option. It
 * also checks the direction box, the values returned on OK, the empty result on Cancel, and the
 * message that keeps the dialog open for a refused value. Show queues one step and runs the dialog
 * modally, so the step acts on the open form and the test sees what ShowModal returns. The
 * platform is reset before and after each test, so only this test's user drives the dialogs.
 */
#include "ostrel/load_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "dialog_user.h"
#include "platform_ui/platform_state.h"
#include "platform_ui/user_actions.h"

namespace ostrel {
namespace {

using korvane::ui::Click;
using korvane::ui::Form;
using korvane::ui::TypeText;
using testing::DialogUser;

// Sets the line unit, then the force unit, on a default UnitNames.
UnitNames UnitsOf(const std::string& line, const std::string& force) {
    UnitNames units;
    units.SetLineUnit(line);
    units.SetForceUnit(force);
    return units;
}

class LoadDialogTest : public ::testing::Test {
  protected:
    // The user driver is installed before any dialog is shown and cleared in the destructor, so it
    // never reaches another test.
    LoadDialogTest() {
        korvane::ui::ResetPlatform();
        korvane::ui::SetUserDriver(user);
    }
    ~LoadDialogTest() override { korvane::ui::ResetPlatform(); }

    // The step is queued before ShowModal, which hands it the open form; a step that leaves the
    // form open makes it close as the close box does, accepting nothing.
    std::optional<LoadValues> Show(const UnitNames& units, DialogUser::Step step) {
        LoadDataDialog dialog(units);
        user->Then(std::move(step));
        return dialog.ShowModal();
    }

    std::shared_ptr<DialogUser> user = std::make_shared<DialogUser>();
};

TEST_F(LoadDialogTest, OpensAsAPointLoadInTheBeamsUnits) {
    LoadDataDialog dialog(UnitsOf("Millimeter", "Newton"));
    const Form& f = dialog.Form();
    EXPECT_EQ(f.Name(), "LoadData");
    EXPECT_EQ(f.Caption(), "Load Type");
    EXPECT_EQ(f["Label5"].Caption(), "Load Type");
    EXPECT_EQ(f["Option1"].Caption(), "Point Load");
    EXPECT_EQ(f["Option2"].Caption(), "Linear Distributed Load");
    EXPECT_EQ(f["Option4"].Caption(), "Moment Load");
    EXPECT_EQ(f["Option5"].Caption(), "Torsion Moment");
    // The options are numbered 1, 2, 4 and 5, so there is no Option3.
    EXPECT_EQ(f.Find("Option3"), nullptr);
    EXPECT_TRUE(f["Option1"].Checked());
    // A new dialog starts with 100.5 in both value boxes.
    EXPECT_EQ(f["LoadLeft"].Text(), "100.5");
    EXPECT_EQ(f["LoadRight"].Text(), "100.5");
    EXPECT_EQ(f["LoadLeft"].ToolTip(), "Value of the load");
    EXPECT_EQ(f["LoadRight"].ToolTip(), "Value od the load.Only for the Linear Distibuted Load");
    EXPECT_EQ(f["ClockWise"].Caption(), "Clockwise");
    EXPECT_EQ(f["ClockWise"].ToolTip(), "Direction for the Moment Load");
    EXPECT_EQ(f["ForceUnit"].Caption(), " Force Units = Newton ");
    EXPECT_EQ(f["LineUnit"].Caption(), " Line Units = Millimeter ");
    EXPECT_EQ(f["Label1"].Caption(), "Load");
    // The point-load layout shows the force unit's abbreviation, "N" for Newton.
    EXPECT_EQ(f["Label3"].Caption(), "N");
    EXPECT_EQ(f["CmdOK"].Caption(), "OK");
    EXPECT_EQ(f["CmdCancel"].Caption(), "Cancel");
}

struct LayoutCase {
    const char* option;
    const char* label1;
    const char* label2;
    const char* label3;
    const char* label4;
    bool clockWise;
    bool right;
};

// Lets gtest print a case as its option name instead of the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.option;
}

class LoadLayout : public LoadDialogTest, public ::testing::WithParamInterface<LayoutCase> {};

// The layout follows the option clicked, whichever came before it.
TEST_P(LoadLayout, ShowsWhatTheLoadTypeUses) {
    const LayoutCase& c = GetParam();
    // Each option is clicked after Option2 (which enables the right value) and after Option4
    // (which enables the direction box), so a layout that kept anything from the one before would
    // fail.
    for (const char* before : {"Option2", "Option4"}) {
        Show(UnitsOf("Millimeter", "Newton"), [&](Form& f) {
            Click(f[before]);
            Click(f[c.option]);
            EXPECT_EQ(f["Label1"].Caption(), c.label1);
            EXPECT_EQ(f["Label2"].Caption(), c.label2);
            EXPECT_EQ(f["Label3"].Caption(), c.label3);
            EXPECT_EQ(f["Label4"].Caption(), c.label4);
            EXPECT_EQ(f["ClockWise"].Enabled(), c.clockWise);
            EXPECT_TRUE(f["LoadLeft"].Enabled());
            EXPECT_EQ(f["LoadRight"].Enabled(), c.right);
        });
    }
    // Failed expectations inside a step are reported by gtest on their own; failures holds only
    // exceptions the step threw, and there must be none.
    EXPECT_THAT(user->failures, ::testing::IsEmpty());
}

// In millimetres and newtons a point load reads N, a distributed load N/mm at each end, and both
// moments N*mm; the last argument names each test after its option.
INSTANTIATE_TEST_SUITE_P(
    Types, LoadLayout,
    ::testing::Values(LayoutCase{"Option1", "Load", "", "N", "", false, false},
                      LayoutCase{"Option2", "Loadleft Value", "Loadright Value", "N/mm", "N/mm",
                                 false, true},
                      LayoutCase{"Option4", "Moment Value", "", "N*mm", "", true, false},
                      LayoutCase{"Option5", "Moment Value", "", "N*mm", "", true, false}),
    [](const auto& row) { return std::string(row.param.option); });

TEST_F(LoadDialogTest, ClockWiseBoxNamesTheDirection) {
    const std::optional<LoadValues> values = Show(UnitsOf("Inch", "Pound"), [](Form& f) {
        Click(f["Option4"]);
        // Three clicks turn the box to counterclockwise, back to clockwise and to counterclockwise
        // again, which is what OK returns.
        Click(f["ClockWise"]);
        EXPECT_EQ(f["ClockWise"].Caption(), "Counterclockwise");
        Click(f["ClockWise"]);
        EXPECT_EQ(f["ClockWise"].Caption(), "Clockwise");
        Click(f["ClockWise"]);
        Click(f["CmdOK"]);
    });
    ASSERT_TRUE(values);
    // The values were never typed, so both are still 100.5.
    EXPECT_EQ(*values, (LoadValues{kMomentLoad, 100.5, 100.5, kCounterclockwise}));
}

TEST_F(LoadDialogTest, AcceptedLoadGivesItsTypeAndValues) {
    const std::optional<LoadValues> values = Show(UnitsOf("Inch", "Pound"), [](Form& f) {
        Click(f["Option2"]);
        // "-5" is read as 5 because the sign is dropped, and "7,25" as 7.25 with the comma as
        // decimal point; the direction stays clockwise.
        TypeText(f["LoadLeft"], "-5");
        TypeText(f["LoadRight"], "7,25");
        Click(f["CmdOK"]);
    });
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (LoadValues{kDistributedLoad, 5, 7.25, kClockwise}));
}

TEST_F(LoadDialogTest, DistributedLoadMayBeZeroAtBothEnds) {
    // Zero at both ends is accepted for a distributed load with no message box, unlike the zero
    // values refused for the other types below.
    const std::optional<LoadValues> values = Show(UnitsOf("Inch", "Pound"), [](Form& f) {
        Click(f["Option2"]);
        TypeText(f["LoadLeft"], "0");
        TypeText(f["LoadRight"], "0");
        Click(f["CmdOK"]);
    });
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (LoadValues{kDistributedLoad, 0, 0, kClockwise}));
    EXPECT_TRUE(user->messages.empty());
}

TEST_F(LoadDialogTest, CancelGivesNothing) {
    EXPECT_FALSE(Show(UnitsOf("Inch", "Pound"), [](Form& f) { Click(f["CmdCancel"]); }));
}

struct RefusalCase {
    const char* name;
    const char* option;
    const char* control;
    std::string text;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadRefusal : public LoadDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LoadRefusal, KeepsTheDialogOpenWithTheMessage) {
    const RefusalCase& c = GetParam();
    bool openAfterOk = false;
    // The step clicks OK, notes whether the form is still visible, then cancels, so the dialog
    // returns nothing after exactly one message box.
    const std::optional<LoadValues> values = Show(UnitsOf("Inch", "Pound"), [&](Form& f) {
        Click(f[c.option]);
        TypeText(f[c.control], c.text);
        Click(f["CmdOK"]);
        openAfterOk = f.Visible();
        Click(f["CmdCancel"]);
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_FALSE(values);
    ASSERT_EQ(user->messages.size(), 1u);
    EXPECT_EQ(user->messages[0].text, "Incorrect load value. Please, change the entered data.");
    EXPECT_EQ(user->messages[0].title, "LoadType");
}

// Each text is refused: "0", "kN" (no digits, so 0), "0,0" and "-0" (zero once the sign is
// dropped), and 400 nines, which parse to infinity.
INSTANTIATE_TEST_SUITE_P(
    Values, LoadRefusal,
    ::testing::Values(RefusalCase{"ZeroPointLoad", "Option1", "LoadLeft", "0"},
                      RefusalCase{"PointLoadWithoutDigits", "Option1", "LoadLeft", "kN"},
                      RefusalCase{"ZeroMoment", "Option4", "LoadLeft", "0,0"},
                      RefusalCase{"ZeroTorsionMoment", "Option5", "LoadLeft", "-0"},
                      RefusalCase{"ValueBeyondADouble", "Option2", "LoadRight",
                                  std::string(400, '9')}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrel
