#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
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

// Draws lines, circles, arcs and outlines into the stand-in host's drawing.
struct Sketch {
    korvane::host::Drawing& drawing;

    void Line(double x1, double y1, double x2, double y2) {
        kinds::AddLine(drawing, {x1, y1}, {x2, y2});
    }
    void Rectangle4Lines(double x0, double y0, double x1, double y1) {
        Line(x0, y0, x1, y0);
        Line(x1, y0, x1, y1);
        Line(x1, y1, x0, y1);
        Line(x0, y1, x0, y0);
    }
    void Circle(double cx, double cy, double r) {
        kinds::AddCircle(drawing, kinds::Circle({cx, cy}, r));
    }
    void Arc(double cx, double cy, double r, double start, double end) {
        kinds::AddArc(drawing, kinds::CircularArc({cx, cy}, r, start, end));
    }
    void Outline(const std::vector<kinds::Piece>& pieces) {
        kinds::AddOutline(drawing, pieces, true);
    }
};

// Clicks in the mode "By Closed Area" through the picking view: the stand-in
// host's picks over the drawing, in a window 70 units wide around the origin.
class ClosedAreaTest : public BoundaryTest {
  protected:
    ClosedAreaTest() { korvane::ui::SetUserDriver(user); }

    Sketch Draw() { return Sketch{*drawing}; }
    void Line(double x1, double y1, double x2, double y2) { Draw().Line(x1, y1, x2, y2); }
    void Rectangle4Lines(double x0, double y0, double x1, double y1) {
        Draw().Rectangle4Lines(x0, y0, x1, y1);
    }
    void CircleAt(double cx, double cy, double r) { Draw().Circle(cx, cy, r); }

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

// A drawing, a click in it, and the area the click must find: its number of
// contours (the outer one and the holes) and its net area.
struct AreaCase {
    std::string name;
    void (*draw)(Sketch&);
    Point2 click;
    std::size_t contours;
    double area;
    double tolerance;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosedAreaPick : public ClosedAreaTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ClosedAreaPick, FindsTheAreaAroundTheClick) {
    const AreaCase& c = GetParam();
    Sketch sketch = Draw();
    c.draw(sketch);
    const std::int32_t drawn = drawing->Graphics()->Count();
    // The second click sees the first section's fill and centroid point in
    // the drawing, which are no boundaries.
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE("click " + std::to_string(click));
        ASSERT_TRUE(ClickArea(c.click.x, c.click.y));
        EXPECT_EQ(Last().contours.size(), c.contours);
        EXPECT_NEAR(NetArea(), c.area, c.tolerance);
        // Spikes of dangling lines are gone: no vertex has coinciding
        // neighbours.
        for (const SectionContour& s : Last().contours) {
            const std::vector<geometry::Point>& p = s.contour.points;
            for (std::size_t i = 1; i + 1 < p.size(); ++i) {
                EXPECT_FALSE(geometry::Coincide(p[i - 1], p[i + 1]))
                    << "a spike at " << p[i].x << ", " << p[i].y;
            }
        }
    }
    EXPECT_TRUE(user->messages.empty());
    EXPECT_EQ(korvane::ui::BeepCount(), 0);
    // The temporary chains of the search are gone: the drawing holds what was
    // drawn and each section's fill and centroid point.
    EXPECT_EQ(drawing->Graphics()->Count(), drawn + 4);
}

const double kCircleHole = CirclePolygonArea(3);

const std::vector<AreaCase> kAreaCases{
    {"RectangleOfFourSeparateLines",
     [](Sketch& s) { s.Rectangle4Lines(0, 0, 20, 10); },
     {5, 5},
     1,
     200,
     1e-6},
    // Right of the circle the walk meets it as an island on its way out; left
    // of it and above it the hole search finds it.
    {"CircleInsideRightOfIt",
     [](Sketch& s) {
         s.Rectangle4Lines(0, 0, 20, 10);
         s.Circle(10, 5, 3);
     },
     {16, 5},
     2,
     200 - kCircleHole,
     1e-6 * (200 - kCircleHole)},
    {"CircleInsideLeftOfIt",
     [](Sketch& s) {
         s.Rectangle4Lines(0, 0, 20, 10);
         s.Circle(10, 5, 3);
     },
     {3, 5},
     2,
     200 - kCircleHole,
     1e-6 * (200 - kCircleHole)},
    {"CircleInsideAboveIt",
     [](Sketch& s) {
         s.Rectangle4Lines(0, 0, 20, 10);
         s.Circle(10, 5, 3);
     },
     {10, 9},
     2,
     200 - kCircleHole,
     1e-6 * (200 - kCircleHole)},
    {"InsideTheInnerCircle",
     [](Sketch& s) {
         s.Rectangle4Lines(0, 0, 20, 10);
         s.Circle(10, 5, 3);
     },
     {10.5, 5.2},
     1,
     kCircleHole,
     1e-6},
    {"DanglingLineSkippedAndItsSpikeRemoved",
     [](Sketch& s) {
         s.Rectangle4Lines(0, 0, 20, 10);
         s.Line(12, 0, 12, 6);
     },
     {15, 3},
     1,
     200,
     1e-6},
    {"LinesPastTheCornersCrossingEachOther",
     [](Sketch& s) {
         s.Line(-3, 0, 23, 0);
         s.Line(20, -2, 20, 14);
         s.Line(24, 10, -1, 10);
         s.Line(0, 12, 0, -4);
     },
     {5, 5},
     1,
     200,
     1e-6},
    // A quarter turn gives 15 chords.
    {"ArcClosingTwoLines",
     [](Sketch& s) {
         s.Line(0, 0, 10, 0);
         s.Line(0, 0, 0, 10);
         s.Arc(0, 0, 10, 0, kPi / 2);
     },
     {3, 3},
     1,
     0.5 * 100 * 15 * std::sin(kPi / 30),
     1e-6 * 0.5 * 100 * 15 * std::sin(kPi / 30)},
    // Only the outer of two nested islands is a hole, met on the way out or
    // found by the hole search.
    {"NestedIslandsRightOfThem",
     [](Sketch& s) {
         s.Rectangle4Lines(0, 0, 30, 20);
         s.Outline({{{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}}});
         s.Outline({{{8, 8}, {12, 8}, {12, 12}, {8, 12}, {8, 8}}});
     },
     {25, 10},
     2,
     500,
     1e-6},
    {"NestedIslandsLeftOfThem",
     [](Sketch& s) {
         s.Rectangle4Lines(0, 0, 30, 20);
         s.Outline({{{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}}});
         s.Outline({{{8, 8}, {12, 8}, {12, 12}, {8, 12}, {8, 8}}});
     },
     {2, 10},
     2,
     500,
     1e-6},
    {"CentreLineInsideAPlateIsNoHole",
     [](Sketch& s) {
         s.Rectangle4Lines(0, 0, 20, 10);
         s.Line(2, 5, 18, 5);
         s.Circle(15, 8, 1);
     },
     {5, 8},
     2,
     200 - CirclePolygonArea(1),
     1e-6},
};

INSTANTIATE_TEST_SUITE_P(Drawings, ClosedAreaPick, ::testing::ValuesIn(kAreaCases),
                         [](const auto& row) { return row.param.name; });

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
