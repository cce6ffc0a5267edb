/*
 * Tests the section list kept by the tool's session as sections are added, combined, chosen,
 * deleted and stepped back through. It checks the records the list stores, the fill and marker
 * graphics it puts in the drawing and the values the parameters dialog shows. Each add opens a
 * dialog, captured in user->opened. A callback queued with user->Then acts on the dialog opened by
 * the step after it, so its clicks happen while that dialog is shown. Fill colours tell which
 * sections the dialog covers: yellow for shown, green for the rest.
 */
#include "vantric/section_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_model/graphics.h"
#include "platform_ui/user_actions.h"
#include "tool_fixture.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/section_fill.h"
#include "vantric/section_marks.h"

namespace vantric::testing {
namespace {

using korvane::ui::ChooseEntry;
using korvane::ui::Click;
using korvane::ui::Form;
using ::testing::ElementsAre;

using SectionList = ToolTest;

TEST_F(SectionList, NewestSectionIsYellowAndShown) {
    Run();
    AddSquare(0, 0, 1);
    AddSquare(3, 0, 1);
    AddSquare(6, 0, 1);
    EXPECT_EQ(FillColour(0), kGreen);
    EXPECT_EQ(FillColour(1), kGreen);
    EXPECT_EQ(FillColour(2), kYellow);
    // One dialog per added square; the third is the one shown for the newest section.
    ASSERT_EQ(user->opened.size(), 3u);
    const korvane::ui::ControlSnapshot* number = user->opened[2].Find("SectionNumber");
    EXPECT_THAT(number->list, ElementsAre("1", "2", "3"));
    EXPECT_EQ(number->text, "3");
    // The square at x = 6 with side 1 has its centroid at 6 + 1/2 = 6.5, shown with four decimals.
    EXPECT_EQ(user->opened[2].Find("xc")->caption, "6.5000");
}

TEST_F(SectionList, SectionIsStoredOuterContourFirstWithItsMarks) {
    Run();
    // The hole is listed first; the outer contour is named by its index.
    const std::vector<geometry::Contour> contours = {Rectangle(1, 1, 2, 3), Rectangle(0, 0, 4, 4)};
    // The section is built here without a pick, so the session's drawing, graphics and view are
    // set before MakeSectionFill and Add read it.
    SectionSession& session = Session();
    session.drawing = drawing;
    session.graphics = drawing->Graphics();
    session.view = view;
    korvane::platform::MadeGraphic made = MakeSectionFill(session, contours);
    const std::int32_t fill = made->ID();
    // Add receives the contours hole first; what it returns goes to ShowAddedSection, which opens
    // the dialog checked below.
    tool->ShowAddedSection(session.sections.Add(contours, 1, session.userAxis, made));

    ASSERT_EQ(Session().sections.Count(), 1);
    const SectionRecord& s = Session().sections.At(0);
    ASSERT_EQ(s.contours.size(), 2u);
    // Stored order is reversed from the input: the outer contour (area 16) comes first, the hole
    // (area 2) second.
    EXPECT_EQ(s.contours[0].contour, contours[1]);
    EXPECT_EQ(s.contours[1].contour, contours[0]);
    EXPECT_NEAR(s.contours[0].integrals.Area, 16, 1e-9);
    EXPECT_NEAR(s.contours[1].integrals.Area, 2, 1e-9);
    EXPECT_EQ(s.FillGraphicId, fill);

    // The fill: one graphic named "Section" holding both outlines.
    const korvane::host::GraphicRecord* fillRecord = Record(fill);
    EXPECT_EQ(fillRecord->Name(), "Section");
    EXPECT_EQ(fillRecord->children.size(), 2u);
    EXPECT_TRUE(Record(fillRecord->children[0])->closed);
    EXPECT_EQ(Property(fill, "PenColor").AsInt32(), kBlack);
    EXPECT_EQ(Property(fill, "PenWidth").AsDouble(), 0.01);
    EXPECT_EQ(Property(fill, "Thickness").AsDouble(), 0.0);

    // The centroid point: a group with one black point sized Scale / 70.
    const korvane::host::GraphicRecord* marker = Record(s.MarkerGraphicId);
    EXPECT_EQ(marker->kind, korvane::kKindGroup);
    ASSERT_EQ(marker->children.size(), 1u);
    const std::int32_t point = marker->children[0];
    ASSERT_EQ(Record(point)->vertices.size(), 1u);
    // Centroid x by area moments: outer 16 at x = 2 minus hole 2 at x = 1.5, over net area 14,
    // gives 29/14 ≈ 2.071.
    EXPECT_NEAR(Record(point)->vertices[0].x, (16 * 2 - 2 * 1.5) / 14.0, 1e-6);
    EXPECT_DOUBLE_EQ(Property(point, "$POINTSIZE").AsDouble(), kViewScale / 70);
    EXPECT_EQ(Property(point, "PenColor").AsInt32(), kBlack);

    // The hole's area shows under "A(Holes)=", the net area under "A(Full) =".
    ASSERT_EQ(user->opened.size(), 1u);
    // Net area 16 - 2 = 14 is shown as the mantissa 1.4000, with the exponent *10^1 in a separate
    // label.
    EXPECT_EQ(user->opened[0].Find("AreaFull")->caption, "1.4000");
    EXPECT_EQ(user->opened[0].Find("StAreaFull")->caption, "*10^1 in^2");
    EXPECT_EQ(user->opened[0].Find("AreaHoles")->caption, "2.0000");
    EXPECT_EQ(user->opened[0].Find("StAreaHoles")->caption, "*10^0 in^2");
}

TEST_F(SectionList, SectionThatCannotBeComputedChangesNothing) {
    Run();
    AddSquare(0, 0, 1);
    // The store size is taken after the first square, so any graphic left behind by the failed add
    // would show as a difference.
    const auto graphics = drawing->Store().Size();
    // Out and back along one edge: no area.
    const std::vector<geometry::Contour> flat = {geometry::Contour{{{0, 0}, {5, 0}, {0, 0}}, {}}};
    // AddWithFill throws before anything is stored or drawn; the count, graphic store and dialog
    // list stay as they were.
    EXPECT_THROW(Session().sections.AddWithFill(flat, 0, Session().userAxis),
                 geometry::GeometryError);
    EXPECT_EQ(Session().sections.Count(), 1);
    EXPECT_EQ(drawing->Store().Size(), graphics);
    EXPECT_EQ(user->opened.size(), 1u);
}

TEST_F(SectionList, AllSectionsCombinesAndDrawsTheRedPoint) {
    Run();
    AddSquare(0, 0, 2);
    // Runs in the dialog opened by the second AddSquare below, once both squares exist.
    user->Then([&](Form& form) {
        Click(form["AddToPrevious"]);
        ASSERT_TRUE(Session().sections.AllSectionsMarker().has_value());
        const std::int32_t red = *Session().sections.AllSectionsMarker();
        EXPECT_EQ(FillColour(0), kYellow);
        EXPECT_EQ(FillColour(1), kYellow);
        // Two 2×2 squares at x 0 and 4: area 4 + 4 = 8, xc = (4·1 + 4·5) / 8 = 3, yc = 1; the Tag
        // lists the chosen sections.
        EXPECT_EQ(form["AreaFull"].Caption(), "8.0000");
        EXPECT_EQ(form["xc"].Caption(), "3.0000");
        EXPECT_EQ(form["yc"].Caption(), "1.0000");
        EXPECT_EQ(form["SectionNumber"].Tag(), "1 2");
        const std::int32_t point = Record(red)->children.at(0);
        EXPECT_NEAR(Record(point)->vertices[0].x, 3, 1e-9);
        EXPECT_NEAR(Record(point)->vertices[0].y, 1, 1e-9);
        EXPECT_EQ(Property(point, "PenColor").AsInt32(), kRed);
        // The combined point is red and larger than a single section's marker: Scale / 40 against
        // Scale / 70.
        EXPECT_DOUBLE_EQ(Property(point, "$POINTSIZE").AsDouble(), kViewScale / 40);

        // Choosing one section takes the red point away again.
        ChooseEntry(form["SectionNumber"], "1");
        EXPECT_FALSE(Exists(red));
        EXPECT_FALSE(Session().sections.AllSectionsMarker().has_value());
        // Only section 1 is shown now: area 4 and xc 1; its fill stays yellow while section 2's
        // turns green.
        EXPECT_EQ(form["AreaFull"].Caption(), "4.0000");
        EXPECT_EQ(form["xc"].Caption(), "1.0000");
        EXPECT_EQ(form["SectionNumber"].Tag(), "1");
        EXPECT_EQ(FillColour(0), kYellow);
        EXPECT_EQ(FillColour(1), kGreen);
    });
    AddSquare(4, 0, 2);
    EXPECT_TRUE(user->failures.empty());
}

TEST_F(SectionList, AllSectionsAgainReplacesTheRedPoint) {
    Run();
    AddSquare(0, 0, 2);
    std::int32_t first = 0;
    user->Then([&](Form& form) {
        Click(form["AddToPrevious"]);
        // Keeps the first red point's id so the test can check that the second click removed it.
        first = *Session().sections.AllSectionsMarker();
        Click(form["AddToPrevious"]);
    });
    AddSquare(4, 0, 2);
    // A second AddToPrevious deletes the earlier red point and records a new one that exists.
    EXPECT_FALSE(Exists(first));
    ASSERT_TRUE(Session().sections.AllSectionsMarker().has_value());
    EXPECT_TRUE(Exists(*Session().sections.AllSectionsMarker()));
}

TEST_F(SectionList, DeletingTheMiddleSectionShowsTheNewLast) {
    Run();
    AddSquare(0, 0, 1);
    AddSquare(3, 0, 2);
    // Copied, not referenced: the record leaves the list on deletion, but its graphic ids are
    // still needed at the end.
    const SectionRecord second = Session().sections.At(1);
    user->Then([&](Form& form) {
        // In the third dialog, opened by AddSquare(7, 0, 3), section 2 (the 2×2 square, area 4) is
        // chosen before it is deleted.
        ChooseEntry(form["SectionNumber"], "2");
        EXPECT_EQ(form["AreaFull"].Caption(), "4.0000");
        Click(form["DeleteSection"]);
        EXPECT_THAT(form["SectionNumber"].List(), ElementsAre("1", "2"));
        // After deletion the list renumbers to 1 and 2, and the dialog moves to the new last, the
        // 3×3 square of area 9, staying open.
        EXPECT_EQ(form["SectionNumber"].Text(), "2");
        EXPECT_EQ(form["AreaFull"].Caption(), "9.0000");
        EXPECT_TRUE(form.Visible());
    });
    AddSquare(7, 0, 3);
    const SectionRecord third = Session().sections.Newest();
    EXPECT_EQ(Session().sections.Count(), 2);
    EXPECT_FALSE(Exists(second.FillGraphicId));
    EXPECT_FALSE(Exists(second.MarkerGraphicId));
    EXPECT_NEAR(third.contours[0].integrals.Area, 9, 1e-9);
    // Fills are recoloured after the deletion: section 1 green, the remaining newest yellow.
    EXPECT_EQ(FillColour(0), kGreen);
    EXPECT_EQ(FillColour(1), kYellow);
    EXPECT_TRUE(user->failures.empty());
}

TEST_F(SectionList, DeletingTheOnlySectionHidesTheDialog) {
    Run();
    bool shownAfterDelete = true;
    user->Then([&](Form& form) {
        // Queued before the only square is added, so the callback deletes that section inside its
        // own dialog.
        Click(form["DeleteSection"]);
        shownAfterDelete = form.Visible();
    });
    AddSquare(0, 0, 1);
    EXPECT_FALSE(shownAfterDelete);
    EXPECT_EQ(Session().sections.Count(), 0);
    // The store is empty: both the fill and the centroid marker of the section were deleted.
    EXPECT_EQ(drawing->Store().Size(), 0u);
    // The menu rebuilt after the showing has nothing to step back to.
    EXPECT_EQ(Events().Menu()->enabled[0], korvane::kFalse);
}

TEST_F(SectionList, SectionNumberTextIsReadStrictly) {
    Run();
    AddSquare(0, 0, 1);
    user->Then([&](Form& form) {
        // Each text is empty, not a number, out of the range 1..2 (0, 3, -1, overflow) or not a
        // plain integer (leading space, decimal); none may select or delete a section.
        for (const char* text : {"", "x", "0", "3", "-1", " 1", "1.0", "99999999999"}) {
            SCOPED_TRACE(text);
            form["SectionNumber"].SetText(text);
            form["SectionNumber"].RaiseClick();
            form["DeleteSection"].RaiseClick();
            // Both sections remain, and section 2 (area 4) stays shown and yellow.
            EXPECT_EQ(Session().sections.Count(), 2);
            EXPECT_EQ(form["AreaFull"].Caption(), "4.0000");
            EXPECT_EQ(FillColour(1), kYellow);
        }
    });
    AddSquare(3, 0, 2);
}

TEST_F(SectionList, MarksTheUserDeletedAreSkipped) {
    Run();
    AddSquare(0, 0, 1);
    AddSquare(3, 0, 2);
    const SectionRecord first = Session().sections.At(0);
    // Graphics removed by the user behind the list's back: section 1's fill and section 2's
    // marker.
    drawing->UserDelete(first.FillGraphicId);
    drawing->UserDelete(Session().sections.At(1).MarkerGraphicId);

    // Recolouring goes past the missing fill to the new section.
    AddSquare(7, 0, 3);
    EXPECT_EQ(Session().sections.Count(), 3);
    EXPECT_EQ(FillColour(1), kGreen);
    EXPECT_EQ(FillColour(2), kYellow);

    // Stepping back and deleting go past missing marks too.
    Command(LocalMenu::kOneStepBack);
    // Two steps back remove sections 3 and 2, including section 2, whose marker is already gone.
    Command(LocalMenu::kOneStepBack);
    EXPECT_EQ(Session().sections.Count(), 1);
    user->Then([](Form& form) { Click(form["DeleteSection"]); });
    // Opening the parameters page shows the dialog in which the queued callback deletes section 1,
    // whose fill was already gone.
    Command(LocalMenu::kShowParametersPage);
    EXPECT_EQ(Session().sections.Count(), 0);
    EXPECT_FALSE(Exists(first.MarkerGraphicId));
    EXPECT_EQ(drawing->Store().Size(), 0u);
}

TEST_F(SectionList, AxisValuesOfOneSectionUseItsOwnVertices) {
    Run();
    // The user axis runs along y = 0, from x 0 to 10.
    Session().userAxis = {0, 0, 10, 0};
    AddSquare(0, 0, 2);
    AddSquare(4, 0, 4);
    const std::int32_t only = 0;
    // Combine takes zero-based positions; position 0 is the 2×2 square.
    const geometry::SectionParameters one =
        Session().sections.Combine(std::span(&only, 1), Session().userAxis);
    // About y = 0: Jaxis = 2 * 2^3 / 3, the farthest vertex 2 away.
    EXPECT_NEAR(one.Jaxis, 16.0 / 3, 1e-5);
    EXPECT_NEAR(one.Zaxis, 8.0 / 3, 1e-5);
    const geometry::SectionParameters both =
        Session().sections.Combine(Session().sections.AllPositions(), Session().userAxis);
    // Jaxis values add: 16/3 plus 4·4³/3 for the 4×4 square; Zaxis divides by 4, the farthest
    // vertex of either section from y = 0.
    EXPECT_NEAR(both.Jaxis, 16.0 / 3 + 4 * 64 / 3.0, 1e-4);
    EXPECT_NEAR(both.Zaxis, both.Jaxis / 4, 1e-5);
    // The same axis through the dialog's section choice.
    user->Then([&](Form& form) {
        ChooseEntry(form["SectionNumber"], "1");
        // 8/3 ≈ 2.6667 for section 1 alone, the same value as Combine gave.
        EXPECT_EQ(form["Zaxis"].Caption(), "2.6667");
    });
    Command(LocalMenu::kShowParametersPage);
    EXPECT_TRUE(user->failures.empty());
}

// Two sections whose net areas cancel: each can be shown alone, their
// combination cannot. The dialog shows "n/a" rather than a false value.
TEST_F(SectionList, CombinationThatCannotBeComputedShowsNotAvailable) {
    Run();
    AddSection({Rectangle(0, 0, 2, 4)});
    // Net area 1 - 9 = -8: a hole taken around a smaller outer contour.
    AddSection({Rectangle(11, 11, 12, 12), Rectangle(10, 10, 13, 13)});
    user->Then([&](Form& form) {
        Click(form["AddToPrevious"]);
        // The combined net area is 8 - 8 = 0, so the area, the angle and values built on them show
        // n/a while the unit labels still update.
        EXPECT_EQ(form["AreaFull"].Caption(), "n/a");
        EXPECT_EQ(form["Angle"].Caption(), "n/a");
        EXPECT_EQ(form["StJxc"].Caption(), "*10^0 in^4");
        // No red point is drawn for a combination that cannot be computed.
        EXPECT_FALSE(Session().sections.AllSectionsMarker().has_value());
        ChooseEntry(form["Units"], "mm");
        EXPECT_EQ(form["Jxc"].Caption(), "n/a");
        // Switching to mm still relabels the unit, with a zero exponent, though the value stays
        // n/a.
        EXPECT_EQ(form["StJxc"].Caption(), "*10^0 mm^4");
    });
    Command(LocalMenu::kShowParametersPage);
    ASSERT_EQ(user->opened.size(), 3u);
    // The third dialog, the one the callback worked in, is recorded showing n/a for the area.
    EXPECT_EQ(user->opened[2].Find("AreaFull")->caption, "n/a");
    EXPECT_TRUE(user->failures.empty());
}

}  // namespace
}  // namespace vantric::testing
