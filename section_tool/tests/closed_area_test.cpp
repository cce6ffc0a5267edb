#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "drawn_figures.h"
#include "host/kinds/circles.h"
#include "host/kinds/outlines.h"
#include "pick_fixture.h"
#include "platform_ui/beep.h"
#include "platform_ui/clock.h"
#include "platform_ui/event_log.h"
#include "vantric/convert_graphic.h"
#include "vantric/geometry/point.h"
#include "vantric/pick_messages.h"

namespace vantric::testing {
namespace {

using korvane::Point2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace kinds = korvane::host::kinds;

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
        const std::int32_t before = Session().sections.Count();
        korvane::Bool16 cancel = korvane::kFalse;
        tool->MouseDown(drawing, picking, 0, korvane::kLeftButton, 0, x, y, &cancel);
        return Session().sections.Count() == before + 1;
    }

    const SectionRecord& Last() { return Session().sections.Newest(); }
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
    // Why each failed search gave up, as the tool left it in the event log.
    static std::vector<std::string> Reasons() {
        std::vector<std::string> reasons;
        for (const korvane::ui::LogEntry& entry :
             korvane::ui::Log().OfKind(korvane::ui::LogKind::Dropped)) {
            if (entry.during == "closed-area pick") reasons.push_back(entry.text);
        }
        return reasons;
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

void PlateWithACircle(Sketch& s) {
    s.Rectangle4Lines(0, 0, 20, 10);
    s.Circle(10, 5, 3);
}

void NestedIslands(Sketch& s) {
    s.Rectangle4Lines(0, 0, 30, 20);
    s.Outline({{{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}}});
    s.Outline({{{8, 8}, {12, 8}, {12, 12}, {8, 12}, {8, 8}}});
}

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
     &PlateWithACircle,
     {16, 5},
     2,
     200 - kCircleHole,
     1e-6 * (200 - kCircleHole)},
    {"CircleInsideLeftOfIt",
     &PlateWithACircle,
     {3, 5},
     2,
     200 - kCircleHole,
     1e-6 * (200 - kCircleHole)},
    {"CircleInsideAboveIt",
     &PlateWithACircle,
     {10, 9},
     2,
     200 - kCircleHole,
     1e-6 * (200 - kCircleHole)},
    {"InsideTheInnerCircle", &PlateWithACircle, {10.5, 5.2}, 1, kCircleHole, 1e-6},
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
    {"NestedIslandsRightOfThem", &NestedIslands, {25, 10}, 2, 500, 1e-6},
    {"NestedIslandsLeftOfThem", &NestedIslands, {2, 10}, 2, 500, 1e-6},
    // An arc of a whole turn bounds its polygon of 61 chords.
    {"InsideAFullTurnArc",
     [](Sketch& s) { s.Arc(0, 0, 10, 0.3, 0.3 + 6.28318530718); },
     {1, 1},
     1,
     0.5 * 61 * 100 * std::sin(2 * kPi / 61),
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

// The stretches of the horizontal line at height y that lie inside the
// contours (even-odd), an edge counting when its ends lie on either side.
std::vector<std::pair<double, double>> StretchesAt(const std::vector<geometry::Contour>& contours,
                                                   double y) {
    std::vector<double> crossings;
    for (const geometry::Contour& c : contours) {
        for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
            const geometry::Point a = c.points[i];
            const geometry::Point b = c.points[i + 1];
            if ((a.y < y) == (b.y < y)) continue;
            crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<std::pair<double, double>> stretches;
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        stretches.emplace_back(crossings[k], crossings[k + 1]);
    }
    return stretches;
}

// The stretches at height y that lie inside the contours both just above and
// just below it, so that a line through vertices or along edges gets the
// material on both sides; only those wider than `narrowest`.
std::vector<std::pair<double, double>> InsideStretches(
    const std::vector<geometry::Contour>& contours, double y, double narrowest) {
    std::vector<std::pair<double, double>> inside;
    for (const auto& [a0, a1] : StretchesAt(contours, y - 1e-9)) {
        for (const auto& [b0, b1] : StretchesAt(contours, y + 1e-9)) {
            const double left = std::max(a0, b0);
            const double right = std::min(a1, b1);
            if (right - left > narrowest) inside.emplace_back(left, right);
        }
    }
    return inside;
}

// Whether the point lies within `distance` of an edge of the contours: a
// click on the boundary belongs to no area.
bool NearABoundary(const std::vector<geometry::Contour>& contours, geometry::Point q,
                   double distance) {
    for (const geometry::Contour& c : contours) {
        for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
            const geometry::Point a = c.points[i];
            const geometry::Point b = c.points[i + 1];
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double t =
                std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            if (std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y) < distance) return true;
        }
    }
    return false;
}

class LevelWithAVertex : public ClosedAreaTest, public ::testing::WithParamInterface<DrawnFigure> {
  protected:
    // The contours the engine makes of every graphic drawn.
    std::vector<geometry::Contour> DrawnContours() {
        std::vector<geometry::Contour> contours;
        for (const GraphicId id : drawing->Store().TopLevel()) {
            geometry::Contour contour;
            if (ConvertGraphic(G(id), contour)) contours.push_back(std::move(contour));
        }
        return contours;
    }
};

// A click level with a vertex (or within a hair of it) is an everyday click:
// a circle's polygon has a vertex every 6 degrees, and the grid snap puts
// clicks on vertex heights all the time.
// Each figure is clicked inside the material level with every vertex of its
// boundaries, a hair above and below, and just beyond the tolerance.
TEST_P(LevelWithAVertex, EveryClickInsideFindsTheWholeArea) {
    const DrawnFigure& c = GetParam();
    Sketch sketch = Draw();
    c.draw(sketch);
    const std::vector<geometry::Contour> contours = DrawnContours();
    std::vector<double> heights;
    for (const geometry::Contour& contour : contours) {
        for (const geometry::Point& p : contour.points) heights.push_back(p.y);
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    // Exactly level, within Epsilon of it, and just beyond the tolerance of
    // a point on a line.
    const double hairs[] = {0, 3e-7, -3e-7, 2e-5, -2e-5};
    int clicks = 0;
    for (const double height : heights) {
        for (const double hair : hairs) {
            const double y = height + hair;
            for (const auto& [left, right] : InsideStretches(contours, y, 0.05)) {
                const double x = (left + right) / 2;
                if (NearABoundary(contours, {x, y}, 1e-3)) continue;
                SCOPED_TRACE(::testing::Message()
                             << "click at (" << x << ", " << height << " + " << hair << ")");
                user->messages.clear();
                if (!ClickArea(x, y)) {
                    ADD_FAILURE() << "no area found";
                    continue;
                }
                EXPECT_NEAR(NetArea(), c.area, 1e-9 * c.area);
                Command(0);  // "One Step Back": the next click sees the drawing alone
                ++clicks;
            }
        }
    }
    EXPECT_GT(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Figures, LevelWithAVertex, ::testing::ValuesIn(DrawnFigures()),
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

TEST_F(ClosedAreaTest, RelativeAxisAcrossTheRegionIsNoBoundary) {
    Rectangle4Lines(0, 0, 40, 30);
    ClickArea(-100, -100);  // starts the tool in the closed-area mode; finds nothing
    user->messages.clear();
    Command(LocalMenu::kRelativeAxis);
    // The red axis line runs across the whole region, through its centroid.
    Pick(-5, 15);
    Pick(45, 15);
    ASSERT_TRUE(tool->AxisLine().Exists());
    ASSERT_TRUE(ClickArea(10, 5));
    EXPECT_EQ(Last().contours.size(), 1u);
    EXPECT_NEAR(NetArea(), 1200, 1e-6);
    EXPECT_TRUE(user->messages.empty());
    // The section was computed about the axis: Jaxis is Jxc.
    const korvane::ui::FormSnapshot& shown = user->opened.back();
    EXPECT_EQ(shown.Find("Jaxis")->caption, shown.Find("Jxc")->caption);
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
    EXPECT_THAT(Reasons(),
                ElementsAre("no boundary around (-20, 5)", "no boundary around (30, 5)"));
}

TEST_F(ClosedAreaTest, BoundaryWithAGapFailsNamingItsOpenEnd) {
    // A rectangle whose right side is missing: the walk runs out along the
    // three lines and back.
    Line(0, 0, 20, 0);
    Line(0, 0, 0, 10);
    Line(0, 10, 20, 10);
    EXPECT_FALSE(ClickArea(5, 5));
    EXPECT_TRUE(Failed());
    EXPECT_THAT(Reasons(),
                ElementsAre(::testing::AnyOf("the boundary stops at an open end near (20, 0)",
                                             "the boundary stops at an open end near (20, 10)")));
}

// Hostile clicks and figures too thin for the tolerances: each ends with its
// area or with the reason it gives up, and never by running out of time. The
// clock runs a millisecond further at every look, so that a search that
// stalls ends by its time limit within a moment and shows as that.
struct HostileClick {
    std::string name;
    void (*draw)(Sketch&);
    Point2 click;
    double area;         // when an area is found
    const char* reason;  // when the search gives up
};

void PrintTo(const HostileClick& c, std::ostream* os) {
    *os << c.name;
}

class HostileClicks : public ClosedAreaTest, public ::testing::WithParamInterface<HostileClick> {
  protected:
    HostileClicks() {
        korvane::ui::SetClockForTesting(
            [this] { return 1000.0f + 0.001f * static_cast<float>(reads_++); });
    }
    ~HostileClicks() override { korvane::ui::SetClockForTesting({}); }

  private:
    int reads_ = 0;
};

TEST_P(HostileClicks, EndWithTheirAreaOrTheirReason) {
    const HostileClick& c = GetParam();
    Sketch sketch = Draw();
    c.draw(sketch);
    if (c.reason == nullptr) {
        ASSERT_TRUE(ClickArea(c.click.x, c.click.y)) << ::testing::PrintToString(Reasons());
        EXPECT_NEAR(NetArea(), c.area, 1e-6 * c.area);
    } else {
        EXPECT_FALSE(ClickArea(c.click.x, c.click.y));
        EXPECT_TRUE(Failed());
        EXPECT_THAT(Reasons(), ElementsAre(c.reason));
    }
}

void Box40(Sketch& s) {
    s.Rectangle4Lines(0, 0, 40, 40);
}

const HostileClick kHostileClicks[] = {
    {"FarRightOfTheDrawingAndTheView", &Box40, {1e12, 20}, 0, "no boundary around (1e+12, 20)"},
    {"FarAboveTheDrawing", &Box40, {20, 1e12}, 0, "no boundary around (20, 1e+12)"},
    {"FarLeftOfTheDrawing", &Box40, {-1e12, 20}, 0, "no boundary around (-1e+12, 20)"},
    // The view shows the window around the origin; the box lies far to its
    // left and is found all the same.
    {"FigureLeftOfTheView",
     [](Sketch& s) { s.Rectangle4Lines(-1000, -10, -980, 10); },
     {-990, 0},
     400,
     nullptr},
    // A dangling line from the left side that rises less than the tolerance,
    // clicked level with it: the start moves past it each time, and past the
    // box, whose side the line's end coincides with at the click's level.
    {"DanglingLineFlatterThanTheTolerance",
     [](Sketch& s) {
         Box40(s);
         s.Line(0, 20, 30, 20 + 1e-7);
     },
     {35, 20 + 5e-8},
     0,
     "the boundary stops at an open end near (30, 20)"},
    // An ellipse too flat for the tolerances is an island of no area.
    {"EllipseOfRatioOneBillionth",
     [](Sketch& s) {
         Box40(s);
         kinds::AddCircle(s.drawing, kinds::Ellipse({20, 20}, 10, 1e-9, 0));
     },
     {35, 20 + 5e-8},
     1600,
     nullptr},
    // Squares too small for the tolerances are refused rather than shown
    // with wrong values; the smallest that is shown has its own area.
    {"SquareOfSideOneHundredThousandth",
     [](Sketch& s) { s.Rectangle4Lines(0, 0, 1e-5, 1e-5); },
     {5e-6, 5e-6},
     0,
     "the figure is too small for the tolerances: it spans 1e-05 by 1e-05, and needs at least "
     "0.003 either way"},
    {"SquareOfSideTenThousandth",
     [](Sketch& s) { s.Rectangle4Lines(0, 0, 1e-4, 1e-4); },
     {5e-5, 5e-5},
     0,
     "the figure is too small for the tolerances: it spans 0.0001 by 0.0001, and needs at "
     "least 0.003 either way"},
    {"SquareOfSideThreeThousandths",
     [](Sketch& s) { s.Rectangle4Lines(0, 0, 3e-3, 3e-3); },
     {1.5e-3, 1.5e-3},
     9e-6,
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Drawings, HostileClicks, ::testing::ValuesIn(kHostileClicks),
                         [](const auto& row) { return row.param.name; });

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
    EXPECT_THAT(Reasons(), ElementsAre("the boundary loop reached 2000 vertices"));
}

TEST_F(ClosedAreaTest, AfterAFailureTheToolWaitsForTheNextPick) {
    Rectangle4Lines(0, 0, 20, 10);
    ASSERT_TRUE(ClickArea(5, 5));
    EXPECT_FALSE(ClickArea(-20, 5));
    EXPECT_TRUE((tool->EventCookie() != -1));
    EXPECT_EQ(Session().sections.Count(), 1);
    EXPECT_EQ(Events().Prompt(), "Pick inside closed area");
    ASSERT_TRUE(ClickArea(6, 6));
    EXPECT_EQ(Session().sections.Count(), 2);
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
    EXPECT_THAT(Reasons(), ElementsAre("the search ran out of its 30 seconds"));
}

}  // namespace
}  // namespace vantric::testing
