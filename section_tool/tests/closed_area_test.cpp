#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "host/kinds/circles.h"
#include "host/kinds/outlines.h"
#include "pick_fixture.h"
#include "platform_ui/beep.h"
#include "platform_ui/clock.h"
#include "vantric/pick_messages.h"

namespace vantric::testing {
namespace {

using korvane::Point2;
namespace kinds = korvane::host::kinds;

constexpr double kPi = 3.14159265359;

// The area of the circle's polygon: 60 chords per turn.
double CirclePolygonArea(double r) {
    return 0.5 * 60 * r * r * std::sin(2 * kPi / 60);
}

// Clicks in the mode "By Closed Area" through the picking view: the stand-in
// host's picks over the drawing, in a window 70 units wide around the origin.
class ClosedAreaTest : public BoundaryTest {
  protected:
    ClosedAreaTest() { korvane::ui::SetUserDriver(user); }

    void Line(double x1, double y1, double x2, double y2) {
        kinds::AddLine(*drawing, {x1, y1}, {x2, y2});
    }
    void Rectangle4Lines(double x0, double y0, double x1, double y1) {
        Line(x0, y0, x1, y0);
        Line(x1, y0, x1, y1);
        Line(x1, y1, x0, y1);
        Line(x0, y1, x0, y0);
    }
    void CircleAt(double cx, double cy, double r) {
        kinds::AddCircle(*drawing, kinds::Circle({cx, cy}, r));
    }

    // One click; true when it added a section.
    bool ClickArea(double x, double y) {
        if (!(tool->EventCookie() != -1)) Run();
        if (tool->Menu().ByClosedGraphic()) Command(LocalMenu::kByClosedArea);
        const std::int32_t before = Session().SectionCount();
        korvane::Bool16 cancel = korvane::kFalse;
        tool->MouseDown(drawing, picking, 0, korvane::kLeftButton, 0, x, y, &cancel);
        return Session().SectionCount() == before + 1;
    }

    const SectionRecord& Last() { return Session().sections.back(); }
    double NetArea() {
        const SectionRecord& s = Last();
        double net = s.contours[0].integrals.Area;
        for (std::size_t k = 1; k < s.contours.size(); ++k) net -= s.contours[k].integrals.Area;
        return net;
    }
    // The click failed as every failure of the search ends: one beep and the
    // one message, since the count of beeps was `beepsBefore`.
    bool Failed(int beepsBefore = 0) const {
        return user->messages == std::vector<std::string>{std::string(kCannotPerformOperation)} &&
               korvane::ui::BeepCount() == beepsBefore + 1;
    }
};

TEST_F(ClosedAreaTest, RectangleOfFourSeparateLines) {
    Rectangle4Lines(0, 0, 20, 10);
    ASSERT_TRUE(ClickArea(5, 5));
    EXPECT_EQ(Last().contours.size(), 1u);
    EXPECT_NEAR(NetArea(), 200, 1e-6);
    EXPECT_TRUE(user->messages.empty());
    EXPECT_EQ(korvane::ui::BeepCount(), 0);
    // The temporary chains of the search are gone: the drawing holds the four
    // lines, the section's fill and its centroid point.
    EXPECT_EQ(drawing->Graphics()->Count(), 6);
}

TEST_F(ClosedAreaTest, CircleInsideIsAHoleFromEitherSide) {
    Rectangle4Lines(0, 0, 20, 10);
    CircleAt(10, 5, 3);
    const double expected = 200 - CirclePolygonArea(3);
    // Right of the circle the walk meets it as an island on its way out; left
    // of it the hole search finds it.
    for (const Point2 click : {Point2{16, 5}, Point2{3, 5}, Point2{10, 9}}) {
        ASSERT_TRUE(ClickArea(click.x, click.y)) << click.x << ", " << click.y;
        EXPECT_EQ(Last().contours.size(), 2u);
        EXPECT_NEAR(NetArea(), expected, 1e-6 * expected);
    }
}

TEST_F(ClosedAreaTest, ClickInsideTheInnerCircleGivesTheCircle) {
    Rectangle4Lines(0, 0, 20, 10);
    CircleAt(10, 5, 3);
    ASSERT_TRUE(ClickArea(10.5, 5.2));
    EXPECT_EQ(Last().contours.size(), 1u);
    EXPECT_NEAR(NetArea(), CirclePolygonArea(3), 1e-6);
}

TEST_F(ClosedAreaTest, DanglingLineIsSkippedAndItsSpikeRemoved) {
    Rectangle4Lines(0, 0, 20, 10);
    Line(12, 0, 12, 6);
    ASSERT_TRUE(ClickArea(15, 3));
    EXPECT_EQ(Last().contours.size(), 1u);
    EXPECT_NEAR(NetArea(), 200, 1e-6);
    for (const geometry::Point& p : Last().contours[0].contour.points) {
        EXPECT_FALSE(p.x == 12 && p.y == 6) << "the spike's tip stayed";
    }
}

TEST_F(ClosedAreaTest, LinesPastTheCornersCrossingEachOther) {
    Line(-3, 0, 23, 0);
    Line(20, -2, 20, 14);
    Line(24, 10, -1, 10);
    Line(0, 12, 0, -4);
    ASSERT_TRUE(ClickArea(5, 5));
    EXPECT_NEAR(NetArea(), 200, 1e-6);
}

TEST_F(ClosedAreaTest, CircleCutByALineOnEitherSide) {
    CircleAt(0, 0, 10);
    Line(2, -12, 2, 12);
    ASSERT_TRUE(ClickArea(6, 1));
    const double right = NetArea();
    ASSERT_TRUE(ClickArea(-6, 1));
    const double left = NetArea();
    // The true segment right of x = 2, within the 60-chord polygon's error.
    const double exactRight = 100 * std::acos(0.2) - 2 * std::sqrt(96.0);
    EXPECT_NEAR(right, exactRight, 0.005 * exactRight);
    EXPECT_NEAR(left + right, CirclePolygonArea(10), 1e-6 * CirclePolygonArea(10));
}

TEST_F(ClosedAreaTest, ArcClosingTwoLines) {
    Line(0, 0, 10, 0);
    Line(0, 0, 0, 10);
    kinds::AddArc(*drawing, kinds::CircularArc({0, 0}, 10, 0, kPi / 2));
    ASSERT_TRUE(ClickArea(3, 3));
    // A quarter turn gives 15 chords.
    const double polygon = 0.5 * 100 * 15 * std::sin(kPi / 30);
    EXPECT_NEAR(NetArea(), polygon, 1e-6 * polygon);
}

TEST_F(ClosedAreaTest, NestedIslandsOnlyTheOuterIsAHole) {
    Rectangle4Lines(0, 0, 30, 20);
    Outline({{{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}}});
    Outline({{{8, 8}, {12, 8}, {12, 12}, {8, 12}, {8, 8}}});
    for (const Point2 click : {Point2{25, 10}, Point2{2, 10}}) {
        ASSERT_TRUE(ClickArea(click.x, click.y)) << click.x;
        EXPECT_EQ(Last().contours.size(), 2u);
        EXPECT_NEAR(NetArea(), 500, 1e-6);
    }
}

TEST_F(ClosedAreaTest, CentreLineInsideAPlateIsNoHole) {
    Rectangle4Lines(0, 0, 20, 10);
    Line(2, 5, 18, 5);
    CircleAt(15, 8, 1);
    ASSERT_TRUE(ClickArea(5, 8));
    EXPECT_EQ(Last().contours.size(), 2u);
    EXPECT_NEAR(NetArea(), 200 - CirclePolygonArea(1), 1e-6);
}

TEST_F(ClosedAreaTest, ClickOutsideEveryBoundaryFails) {
    Rectangle4Lines(0, 0, 20, 10);
    for (const Point2 click : {Point2{-20, 5}, Point2{30, 5}}) {
        user->messages.clear();
        const int beeps = korvane::ui::BeepCount();
        EXPECT_FALSE(ClickArea(click.x, click.y)) << click.x;
        EXPECT_TRUE(Failed(beeps)) << click.x;
    }
    EXPECT_EQ(drawing->Graphics()->Count(), 4);  // nothing left behind
}

TEST_F(ClosedAreaTest, LoopOfMoreThanTwoThousandVerticesFails) {
    kinds::Piece ring;
    for (int k = 0; k < 2100; ++k) {
        const double t = k * 2 * kPi / 2100;
        ring.push_back({10 * std::cos(t), 10 * std::sin(t)});
    }
    ring.push_back(ring.front());
    Outline({ring});
    EXPECT_FALSE(ClickArea(1, 1));
    EXPECT_TRUE(Failed());
}

TEST_F(ClosedAreaTest, AfterAFailureTheToolWaitsForTheNextPick) {
    Rectangle4Lines(0, 0, 20, 10);
    ASSERT_TRUE(ClickArea(5, 5));
    EXPECT_FALSE(ClickArea(-20, 5));
    EXPECT_TRUE((tool->EventCookie() != -1));
    EXPECT_EQ(Session().SectionCount(), 1);
    EXPECT_EQ(Events().Prompt(), "Pick inside closed area");
    ASSERT_TRUE(ClickArea(6, 6));
    EXPECT_EQ(Session().SectionCount(), 2);
}

TEST_F(ClosedAreaTest, TimeLimitCountsAcrossMidnight) {
    Rectangle4Lines(0, 0, 20, 10);
    // The click just before midnight; the search then reads the clock past
    // midnight, 6 seconds later (fine) or 41 seconds later (too late).
    for (const auto& [later, succeeds] : {std::pair{5.0f, true}, std::pair{40.0f, false}}) {
        int reads = 0;
        korvane::ui::SetClockForTesting(
            [&reads, later] { return reads++ == 0 ? 86399.0f : later; });
        EXPECT_EQ(ClickArea(5, 5), succeeds) << later;
    }
    korvane::ui::SetClockForTesting({});
}

}  // namespace
}  // namespace vantric::testing
