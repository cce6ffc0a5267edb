/*
 * Checks the section tool's results dialog. It covers the layout of frames, labels and buttons,
 * the values shown after a section is added, and unit changes that alter the display but not the
 * stored section. It also covers the principal-axes check box, printing, escape and re-opening,
 * and the parser for list numbers. Most tests run the tool, queue the user's actions with
 * user->Then, and then add a section, so each queued action acts on the dialog that section opens.
 * user->opened keeps a snapshot of every dialog shown, and most tests expect user->failures to be
 * empty at the end.
 */
#include "vantric/results_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "host_model/properties.h"
#include "platform_ui/headless/pdf_printer.h"
#include "platform_ui/user_actions.h"
#include "tool_fixture.h"
#include "vantric/drawing_unit.h"
#include "vantric/list_number.h"
#include "vantric/section_list.h"

namespace vantric::testing {
namespace {

using korvane::ui::ChooseEntry;
using korvane::ui::Click;
using korvane::ui::ControlKind;
using korvane::ui::Form;
using korvane::ui::FormSnapshot;
using ::testing::ElementsAre;

using ResultsDialogTest = ToolTest;

// Every static text, group caption and control of the dialog, by kind.
TEST_F(ResultsDialogTest, FormHasEveryControlAndText) {
    // The dialog is built straight from a session that has only its drawing and graphics set,
    // without running the tool.
    SectionSession& session = Session();
    session.drawing = drawing;
    session.graphics = drawing->Graphics();
    ResultsDialog dialog(session);
    const FormSnapshot form = korvane::ui::TakeSnapshot(dialog.Form());
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.caption, "Beam Geometric Parameters");

    std::vector<std::string> frames, statics;
    // Unnamed labels are the static texts; named labels hold values and are checked by name below.
    for (const auto& c : form.controls) {
        if (c.kind == ControlKind::Frame) frames.push_back(c.caption);
        if (c.kind == ControlKind::Label && c.name.empty()) statics.push_back(c.caption);
    }
    EXPECT_THAT(frames,
                ::testing::UnorderedElementsAre(
                    "Center of Gravity", "Area", "Base Moments of Inertia", "Radius of Gyration",
                    " Main Axis", "Moment of Inertia relative Axis", "Base Section Modulus",
                    "Section Modulus relative Axis", "Common Section"));
    EXPECT_THAT(statics, ::testing::UnorderedElementsAre(
                             "xc =", "yc =", "A(Full) =", "A(Holes)=", "Jxc =", "Jyc =", "Jxyc =",
                             "Jp =", "Kx =", "Ky =", "Angle =", "deg.",
                             "Jaxis =", "Zxc =", "Zyc =", "Zpc=", "Zaxis =", "Section Number",
                             "Beam Number", "Units of measurement"));

    struct Expected {
        const char* name;
        ControlKind kind;
        const char* caption;
        const char* container;
    };
    // The name, kind, caption and holding frame of each control; an empty container means the form
    // itself.
    for (const Expected& e :
         {Expected{"Check1", ControlKind::CheckBox, "Add Main Axis", "FrameMainAxis"},
          Expected{"DeleteSection", ControlKind::CommandButton, "Delete Section", "FrameCommon"},
          Expected{"AddToPrevious", ControlKind::CommandButton, " All Sections", "FrameCommon"},
          Expected{"ImportToBeam", ControlKind::CommandButton, "ImportToBeam", ""},
          Expected{"Print_Form", ControlKind::CommandButton, "Print Form", ""},
          Expected{"CmdOk", ControlKind::CommandButton, "OK", ""},
          Expected{"Zpc", ControlKind::Label, "0.000", "FrameModulus"},
          Expected{"Angle", ControlKind::Label, "0.000", "FrameMainAxis"},
          Expected{"Stxc", ControlKind::Label, "*10^0 in", "FrameCentre"},
          Expected{"StAreaHoles", ControlKind::Label, "*10^0 in^2", "FrameArea"},
          Expected{"StZaxis", ControlKind::Label, "*10^0 in^3", "FrameAxisModulus"},
          Expected{"StJaxis", ControlKind::Label, "*10^0 in^4", "FrameAxisInertia"}}) {
        SCOPED_TRACE(e.name);
        const auto* c = form.Find(e.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, e.kind);
        EXPECT_EQ(c->caption, e.caption);
        EXPECT_EQ(c->container, e.container);
    }
    EXPECT_EQ(form.Find("SectionNumber")->text, "1");
    EXPECT_EQ(form.Find("BeamNumber")->text, "1");
    EXPECT_EQ(form.Find("BeamNumber")->toolTip, "Number of Beam");
    EXPECT_EQ(form.Find("ImportToBeam")->toolTip, "Import Data to Beam");
    // Loading lists the units, without the mile.
    EXPECT_THAT(form.Find("Units")->list, ElementsAre("in", "ft", "yd", "mm", "cm", "m"));
}

TEST_F(ResultsDialogTest, ToolFillShowsEveryValueInTheDrawingUnit) {
    Run();
    // A 2 x 4 rectangle at (1, 1): xc 2, yc 3, Jxc 2 * 4^3 / 12.
    AddSection({Rectangle(1, 1, 3, 5)});
    ASSERT_EQ(user->opened.size(), 1u);
    const FormSnapshot& form = user->opened[0];
    // For the 2 x 4 rectangle: Jyc = 4·2³/12 = 2.6667 and Jp = Jxc + Jyc = 13.333. kx =
    // √(10.667/8) = 1.1547, Zxc = 10.667/2 = 5.3333 and Zyc = 2.6667/1.
    struct Shown {
        const char* value;
        const char* mantissa;
        const char* unit;
        const char* label;
    };
    // Zeros are written in two forms: AreaHoles shows the tool-style "0.0000", while Jaxis and
    // Zaxis show the dialog-style "0.0".
    for (const Shown& s :
         {Shown{"xc", "2.0000", "Stxc", "*10^0 in"}, Shown{"yc", "3.0000", "Styc", "*10^0 in"},
          Shown{"AreaFull", "8.0000", "StAreaFull", "*10^0 in^2"},
          Shown{"AreaHoles", "0.0000", "StAreaHoles", "*10^0 in^2"},
          Shown{"Jxc", "1.0667", "StJxc", "*10^1 in^4"},
          Shown{"Jyc", "2.6667", "StJyc", "*10^0 in^4"},
          Shown{"Jxyc", "0.0000", "StJxyc", "*10^0 in^4"},
          Shown{"Jp", "1.3333", "StJp", "*10^1 in^4"}, Shown{"kx", "1.1547", "Stkx", "*10^0 in"},
          Shown{"Zxc", "5.3333", "StZxc", "*10^0 in^3"},
          Shown{"Zyc", "2.6667", "StZyc", "*10^0 in^3"},
          Shown{"Jaxis", "0.0", "StJaxis", "*10^0 in^4"},
          Shown{"Zaxis", "0.0", "StZaxis", "*10^0 in^3"}}) {
        SCOPED_TRACE(s.value);
        EXPECT_EQ(form.Find(s.value)->caption, s.mantissa);
        EXPECT_EQ(form.Find(s.unit)->caption, s.label);
    }
    EXPECT_EQ(form.Find("Angle")->caption, "0.0\u00B0");
    EXPECT_EQ(form.Find("Units")->text, "in");
}

TEST_F(ResultsDialogTest, AngleIsShownInDegrees) {
    // 0.5 rad is 28.648°, shown to one decimal as 28.6; -π/4 gives -45.0.
    EXPECT_EQ(AngleText(0.5), "28.6\u00B0");
    EXPECT_EQ(AngleText(-3.14159265359 / 4), "-45.0\u00B0");
}

TEST_F(ResultsDialogTest, ChangingUnitsConvertsTheDisplayOnly) {
    Run();
    user->Then([&](Form& form) {
        ChooseEntry(form["Units"], "mm");
        // 4 in^2 is 2580.64 mm^2.
        EXPECT_EQ(form["AreaFull"].Caption(), "2.5806");
        // 2580.64 has mantissa 2.5806 and exponent 3.
        EXPECT_EQ(form["StAreaFull"].Caption(), "*10^3 mm^2");
        const std::int32_t all = 0;
        // Combine over the single stored section (index 0), with no axis, gives the parameters in
        // inches. Fourth powers of length scale by 25.4^4, and section moduli by 25.4^3.
        const geometry::SectionParameters p = Session().sections.Combine(std::span(&all, 1), {});
        const Mantissa jxc = FormatMantissa(p.Jxc * std::pow(25.4, 4), MantissaStyle::Dialog);
        EXPECT_EQ(form["Jxc"].Caption(), jxc.mantissa);
        EXPECT_EQ(form["StJxc"].Caption(), "*10^" + jxc.exponent + " mm^4");
        EXPECT_EQ(form["Zpc"].Caption(),
                  FormatMantissa(p.Zpc * std::pow(25.4, 3), MantissaStyle::Dialog).mantissa);
        // The square's xc is 1 in, which is 25.4 mm, hence exponent 1.
        EXPECT_EQ(form["Stxc"].Caption(), "*10^1 mm");
        // Zero shows "0.0" once the dialog fills itself; the angle stays.
        EXPECT_EQ(form["AreaHoles"].Caption(), "0.0");
        EXPECT_EQ(form["StAreaHoles"].Caption(), "*10^0 mm^2");
        EXPECT_EQ(form["Angle"].Caption(), "0.0\u00B0");

        // Behind the display: the exact number shown, and the stored value
        // in the drawing's unit, which the tag of "Units" names.
        EXPECT_EQ(std::stod(form["Jxc"].Tag()), p.Jxc * std::pow(25.4, 4));
        // The unit label's tag keeps the value in the drawing's unit, here inches.
        EXPECT_EQ(std::stod(form["StJxc"].Tag()), p.Jxc);
        EXPECT_EQ(form["StAreaFull"].Tag(), "4");
        EXPECT_EQ(form["Units"].Tag(), "in");
        EXPECT_EQ(form["Jaxis"].Tag(), "");  // no axis: no value

        // Switching back restores the inch display and the exact stored number in the tag.
        ChooseEntry(form["Units"], "in");
        EXPECT_EQ(form["AreaFull"].Caption(), "4.0000");
        EXPECT_EQ(form["StAreaFull"].Caption(), "*10^0 in^2");
        EXPECT_EQ(form["AreaFull"].Tag(), "4");
    });
    AddSquare(0, 0, 2);
    // The stored section keeps world units.
    EXPECT_NEAR(Session().sections.At(0).contours[0].integrals.Area, 4, 1e-12);
    EXPECT_TRUE(user->failures.empty());
}

// An L of a 6 x 1 flange and a 1 x 3 web: its principal axes are turned.
TEST_F(ResultsDialogTest, MainAxesAreDrawnOnTickAndErasedWithTheMarks) {
    Run();
    // Seven points, the last repeating the first, enclose the L's area of 9.
    const geometry::Contour ell{{{0, 0}, {6, 0}, {6, 1}, {1, 1}, {1, 4}, {0, 4}, {0, 0}}, {}};
    std::int32_t first = 0;
    user->Then([&](Form& form) {
        EXPECT_FALSE(form["Check1"].Checked());
        EXPECT_FALSE(Session().sections.MainAxes().has_value());
        Click(form["Check1"]);
        ASSERT_TRUE(Session().sections.MainAxes().has_value());
        // MainAxes holds the id of the graphic that groups the two axis lines.
        first = *Session().sections.MainAxes();

        const std::int32_t only = 0;
        const geometry::SectionParameters p = Session().sections.Combine(std::span(&only, 1), {});
        // The angle must be clearly nonzero for the direction checks below to test anything.
        ASSERT_GT(std::abs(p.Angle), 0.1);
        const std::vector<std::int32_t> lines = Record(first)->children;
        ASSERT_EQ(lines.size(), 2u);
        // The principal moments: the larger and the smaller of all axes.
        const double mean = (p.Jxc + p.Jyc) / 2;
        // Mohr's circle: the principal moments are the mean plus or minus this radius.
        const double radius = std::hypot((p.Jxc - p.Jyc) / 2, p.Jxyc);
        std::vector<double> moments;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto& v = Record(lines[k])->vertices;
            ASSERT_EQ(v.size(), 2u);
            // Through the centroid, at Angle and at right angles to it.
            EXPECT_NEAR((v[0].x + v[1].x) / 2, p.xc, 1e-9);
            EXPECT_NEAR((v[0].y + v[1].y) / 2, p.yc, 1e-9);
            const double direction = std::atan2(v[1].y - v[0].y, v[1].x - v[0].x);
            // Taking the remainder modulo pi ignores which way along the line it was drawn; line k
            // lies k right angles from Angle.
            EXPECT_NEAR(
                std::remainder(direction - p.Angle - static_cast<double>(k) * std::numbers::pi / 2,
                               std::numbers::pi),
                0, 1e-9);
            // Long enough to cross the figure: past the farthest vertex (6, 0).
            EXPECT_GT(std::hypot(v[1].x - p.xc, v[1].y - p.yc), std::hypot(6 - p.xc, p.yc));
            EXPECT_EQ(Property(lines[k], "PenColor").AsInt32(), kBlue);
            const geometry::UserAxis along{v[0].x, v[0].y, v[1].x, v[1].y};
            // The moment about each drawn line must be one of the two principal moments.
            moments.push_back(Session().sections.Combine(std::span(&only, 1), along).Jaxis);
        }
        EXPECT_THAT(moments,
                    ::testing::UnorderedElementsAre(::testing::DoubleNear(mean + radius, 1e-6),
                                                    ::testing::DoubleNear(mean - radius, 1e-6)));
    });
    AddSection({ell});
    // Still ticked for the next section: its axes replace the first ones.
    user->Then([&](Form& form) { EXPECT_TRUE(form["Check1"].Checked()); });
    AddSquare(10, 0, 2);
    // Adding a section while the box is ticked erased the first pair of axes.
    EXPECT_FALSE(Exists(first));
    ASSERT_TRUE(Session().sections.MainAxes().has_value());
    const std::int32_t second = *Session().sections.MainAxes();
    const auto& v = Record(Record(second)->children[0])->vertices;
    // The 2 x 2 square at (10, 0) has its centroid at x = 11, so the new axes pass through it.
    EXPECT_NEAR((v[0].x + v[1].x) / 2, 11, 1e-9);
    // Cleared: erased.
    user->Then([&](Form& form) {
        Click(form["Check1"]);
        EXPECT_FALSE(Exists(second));
        // Left ticked, so the axes exist again once the page is shown.
        Click(form["Check1"]);
    });
    Command(LocalMenu::kShowParametersPage);
    ASSERT_TRUE(Session().sections.MainAxes().has_value());
    const std::int32_t third = *Session().sections.MainAxes();
    // Stopping the tool erases them with the other marks.
    Command(LocalMenu::kCancel);
    EXPECT_FALSE(Exists(third));
    EXPECT_EQ(drawing->Store().Size(), 0u);
    EXPECT_TRUE(user->failures.empty());
}

TEST_F(ResultsDialogTest, FootSignDrawingShowsFeet) {
    // A foot sign as the unit name appears as "ft" in the list and in every unit label.
    drawing->Properties()->Item("LinearUnitName")->SetValue(korvane::Variant("'"));
    Run();
    AddSquare(0, 0, 1);
    const FormSnapshot& form = user->opened.at(0);
    EXPECT_EQ(form.Find("Units")->text, "ft");
    for (const auto& c : form.controls) {
        // Only controls whose names start with "St" hold unit labels.
        if (c.name.rfind("St", 0) != 0) continue;
        SCOPED_TRACE(c.name);
        EXPECT_THAT(c.caption, ::testing::MatchesRegex(R"(\*10\^-?[0-9]+ ft(\^[234])?)"));
    }
}

TEST_F(ResultsDialogTest, DrawingUnitFollowsTheSpace) {
    const korvane::PropertiesPtr properties = drawing->Properties();
    properties->Item("LinearUnitName")->SetValue(korvane::Variant("mm"));
    properties->Item("PaperLinearUnitName")->SetValue(korvane::Variant("\""));
    EXPECT_EQ(DrawingUnitName(*drawing), "mm");
    // Once TileMode is 0 the paper unit, the inch sign, applies and is listed as "in".
    properties->Item("TileMode")->SetValue(korvane::Variant(std::int32_t{0}));
    EXPECT_EQ(DrawingUnitName(*drawing), "in");
}

TEST_F(ResultsDialogTest, UnlistedDrawingUnitShowsValuesUnconverted) {
    drawing->Properties()->Item("LinearUnitName")->SetValue(korvane::Variant("furlong"));
    Run();
    user->Then([](Form& form) {
        ChooseEntry(form["Units"], "mm");
        // An unlisted unit has no conversion: choosing mm changes the label but keeps the value
        // 4.0000.
        EXPECT_EQ(form["AreaFull"].Caption(), "4.0000");
        EXPECT_EQ(form["StAreaFull"].Caption(), "*10^0 mm^2");
    });
    AddSquare(0, 0, 2);
    // The drawing's own unit name is shown in the label as it stands.
    EXPECT_EQ(user->opened.at(0).Find("StAreaFull")->caption, "*10^0 furlong^2");
    EXPECT_TRUE(user->failures.empty());
}

TEST_F(ResultsDialogTest, EscapeClosesAndEachShowingIsAFreshForm) {
    Run();
    bool shownAfterEscape = true;
    user->Then([&](Form& form) {
        korvane::ui::PressKey(form, korvane::ui::kKeyEscape);
        shownAfterEscape = form.Visible();
    });
    AddSquare(0, 0, 1);
    // Escape hid the form while the action ran.
    EXPECT_FALSE(shownAfterEscape);
    // A beam added after the first showing is listed by the next one.
    AddBeam();
    Command(LocalMenu::kShowParametersPage);
    ASSERT_EQ(user->opened.size(), 2u);
    // The first dialog, opened with no beam, had BeamNumber disabled; a later showing builds a new
    // form that lists the new beam.
    EXPECT_FALSE(user->opened[0].Find("BeamNumber")->enabled);
    EXPECT_TRUE(user->opened[1].Find("BeamNumber")->enabled);
    EXPECT_THAT(user->opened[1].Find("BeamNumber")->list, ElementsAre("1"));
}

TEST_F(ResultsDialogTest, PrintFormPrintsTheDialog) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "section_tool_print_test";
    // The folder is cleared first so that a file left by an earlier run cannot satisfy the check.
    std::filesystem::remove_all(folder);
    korvane::ui::SetPrinter(std::make_shared<korvane::ui::PdfPrinter>(folder));
    Run();
    user->Then([](Form& form) { Click(form["Print_Form"]); });
    AddSquare(0, 0, 1);
    // The printer names its file from a running counter and the form name.
    EXPECT_TRUE(std::filesystem::exists(folder / "print-001-Form1.pdf"));
    std::filesystem::remove_all(folder);
}

TEST_F(ResultsDialogTest, PrintWithoutAPrinterIsQuiet) {
    Run();
    user->Then([](Form& form) {
        Click(form["Print_Form"]);
        // With no printer set, printing shows nothing and leaves the dialog open.
        EXPECT_TRUE(form.Visible());
    });
    AddSquare(0, 0, 1);
    EXPECT_TRUE(user->failures.empty());
}

TEST(ListNumber, ReadsOnlyListedPositions) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> n;
    };
    // Positions run from 1 to the limit 3. A leading zero is read, but 0, 4, signs, spaces,
    // exponent form, the empty text and 2147483648, one past the int32 maximum, are all refused.
    for (const Case& c : {Case{"1", 1}, Case{"3", 3}, Case{"03", 3}, Case{"4", std::nullopt},
                          Case{"0", std::nullopt}, Case{"", std::nullopt}, Case{"-1", std::nullopt},
                          Case{"+1", std::nullopt}, Case{"1 ", std::nullopt},
                          Case{"1e0", std::nullopt}, Case{"2147483648", std::nullopt}}) {
        EXPECT_EQ(ParseListNumber(c.text, 3), c.n) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace vantric::testing
