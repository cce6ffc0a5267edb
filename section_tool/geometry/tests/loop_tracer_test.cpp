/*
 * Tests tracing the face around a point. FindLeftwardHit casts a ray leftwards from the start and
 * returns the first edge it meets. WalkFace then follows the contours from that hit until it
 * closes a loop, runs over its vertex limit, or is told that time is up. RemoveSpikes strips the
 * out-and-back runs left along dangling lines. PrepareCircleContours inserts into circle polygons
 * the points where lines end on or touch the true circle, which the walk needs in order to join
 * them. The loops' integrated areas and PointInContour show whether the right face was traced.
 */
#include "vantric/geometry/loop_tracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "figures.h"
#include "vantric/geometry/angle.h"
#include "vantric/geometry/circle_contact_points.h"
#include "vantric/geometry/contour_predicates.h"
#include "vantric/geometry/remove_spikes.h"
#include "vantric/geometry/strip_integral.h"

namespace vantric::geometry {
namespace {

Contour Line(double x1, double y1, double x2, double y2) {
    return Contour{{{x1, y1}, {x2, y2}}, {}};
}

// The loop around the face holding `start`, or an empty contour when the
// ray meets nothing or the walk gives up.
WalkResult TraceFrom(const std::vector<Contour>& contours, Point start) {
    const std::optional<LeftwardHit> hit = FindLeftwardHit(contours, start);
    if (!hit) return {};
    return WalkFace(contours, *hit, {});
}

double AreaOf(const Contour& loop) {
    return IntegrateContour(loop).Area;
}

struct FaceCase {
    std::string name;
    std::vector<Contour> contours;
    Point start;
    double area;  // of the traced loop once its spikes are removed
    bool proper;  // encloses area as traced
};

// GoogleTest prints a parameter through PrintTo, and printing only the name keeps failure messages
// short.
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.name;
}

class FaceWalk : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceWalk, TracesTheFaceAroundTheStart) {
    const FaceCase& c = GetParam();
    WalkResult walked = TraceFrom(c.contours, c.start);
    ASSERT_EQ(walked.end, WalkEnd::Closed);
    Contour loop = walked.loop;
    // A walk along a dangling line closes but fails this check, and those cases expect proper ==
    // false.
    EXPECT_EQ(IsProperLoop(loop) && EnclosesArea(loop), c.proper);
    // An improper loop has no meaningful area or inside, so nothing more is checked.
    if (!c.proper) return;
    // The span wraps the single loop, so RemoveSpikes, which takes a span of contours, edits it in
    // place.
    RemoveSpikes(std::span<Contour>(&loop, 1));
    EXPECT_NEAR(AreaOf(loop), c.area, 1e-6 * c.area);
    // PointInContour gives 1 here for a start inside the loop, and 0 in later tests for a point
    // outside.
    EXPECT_EQ(PointInContour(loop, c.start.x, c.start.y), 1);
}

// In LinesPastTheCornersCrossing each line overshoots, and the face bounded by their crossings is
// still 10 by 5 = 50. In DanglingLineHitFirst the start (8, 1) lies right of the line x = 6, so
// the ray hits that line first. From (5, 1) the ray reaches x = 0 instead, and the dangling line
// only adds a spike. In HitAtAVertexOfTheRay the ray at y = 2 meets the diamond's vertex (-4, 2),
// and the diagonals 8 and 4 give an area of 16.
const std::vector<FaceCase> kFaces{
    {"FourSeparateLines",
     {Line(0, 0, 10, 0), Line(10, 0, 10, 5), Line(10, 5, 0, 5), Line(0, 5, 0, 0)},
     {5, 2},
     50,
     true},
    {"LinesDrawnDownwardsAndReversed",
     {Line(10, 0, 0, 0), Line(10, 5, 10, 0), Line(0, 5, 10, 5), Line(0, 0, 0, 5)},
     {5, 2},
     50,
     true},
    {"LinesPastTheCornersCrossing",
     {Line(-3, 0, 13, 0), Line(10, -2, 10, 8), Line(14, 5, -1, 5), Line(0, 7, 0, -4)},
     {5, 2},
     50,
     true},
    {"TwoCellsClickedInTheRightOne",
     {Line(0, 0, 20, 0), Line(0, 5, 20, 5), Line(0, 0, 0, 5), Line(10, 0, 10, 5),
      Line(20, 0, 20, 5)},
     {15, 2},
     50,
     true},
    {"DanglingLineHitFirst",
     {Line(0, 0, 10, 0), Line(10, 0, 10, 5), Line(10, 5, 0, 5), Line(0, 5, 0, 0), Line(6, 0, 6, 3)},
     {8, 1},
     0,
     false},
    {"DanglingLineFromLeftOfIt",
     {Line(0, 0, 10, 0), Line(10, 0, 10, 5), Line(10, 5, 0, 5), Line(0, 5, 0, 0), Line(6, 0, 6, 3)},
     {5, 1},
     50,
     true},
    {"ClosedOutlineAsOneContour", {figures::Rectangle(0, 0, 4, 3)}, {2, 1}, 12, true},
    {"HitAtAVertexOfTheRay",
     {figures::Closed({{0, 0}, {4, 2}, {0, 4}, {-4, 2}})},
     {1, 2},
     16,
     true},
};

// The lambda names each instance after its case, so every name must be a valid GoogleTest name,
// using only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faces, FaceWalk, ::testing::ValuesIn(kFaces),
                         [](const auto& row) { return row.param.name; });

TEST(FaceWalk, CircleCutByALineGivesEitherSide) {
    // The line x = 2 runs from y = -12 to 12, past the circle on both sides, so it splits the disc
    // into two faces.
    std::vector<Contour> contours{figures::Circle(0, 0, 10), Line(2, -12, 2, 12)};
    // figures::Circle leaves the circle member empty, so it is set here by hand.
    contours[0].circle = Circle{{0, 0}, 10};
    const double whole = AreaOf(contours[0]);
    WalkResult right = TraceFrom(contours, {6, 1});
    WalkResult left = TraceFrom(contours, {-6, 1});
    ASSERT_EQ(right.end, WalkEnd::Closed);
    ASSERT_EQ(left.end, WalkEnd::Closed);
    // The two faces together must make up the whole polygon's area.
    EXPECT_NEAR(AreaOf(right.loop) + AreaOf(left.loop), whole, 1e-6 * whole);
    EXPECT_EQ(PointInContour(right.loop, -6, 1), 0);
    EXPECT_EQ(PointInContour(left.loop, 6, 1), 0);
}

TEST(FaceWalk, ArcEndingOnLinesClosesThem) {
    // Lines from (0, 0) to (10, 0) and (0, 10), closed by a quarter circle
    // drawn through their far ends.
    std::vector<Point> arc;
    // k = 0 to 15 gives 16 vertices, that is 15 steps of Pi / 30.
    for (int k = 0; k <= 15; ++k) {
        const double t = k * (Pi / 2) / 15;
        arc.push_back({10 * std::cos(t), 10 * std::sin(t)});
    }
    // Snaps the ends exactly onto the lines' far ends, because cos(Pi / 2) is not exactly 0 in
    // floating point.
    arc.front() = {10, 0};
    arc.back() = {0, 10};
    std::vector<Contour> contours{Line(0, 0, 10, 0), Line(0, 0, 0, 10), Contour{arc, {}}};
    WalkResult walked = TraceFrom(contours, {3, 3});
    ASSERT_EQ(walked.end, WalkEnd::Closed);
    // The loop is a fan of 15 triangles from the origin, each with two sides of 10 and an angle of
    // Pi / 30 between them. That makes 0.5 * 100 * sin(Pi / 30) each, about 78.40 in all, against
    // 78.54 for the quarter disc.
    const double polygon = 0.5 * 100 * 15 * std::sin(Pi / 30);
    EXPECT_NEAR(AreaOf(walked.loop), polygon, 1e-6 * polygon);
}

TEST(FaceWalk, LinesEndingOnACircleMeetItsPolygonOnlyAfterPreparation) {
    // A slot right of a circle: two lines from points of the true circle
    // between polygon vertices 0 and 1 (and -1 and 0), where the circle lies
    // outside the polygon's chord, closed by a line at x = 20.
    const double a = 0.05;
    const double cy = 10 * std::sin(a);
    const double cx = 10 * std::cos(a);
    std::vector<Contour> contours{figures::Circle(0, 0, 10), Line(cx, cy, 20, cy),
                                  Line(20, cy, 20, -cy), Line(20, -cy, cx, -cy)};
    contours[0].circle = Circle{{0, 0}, 10};
    const Point start{15, 0.1};

    WalkResult unprepared = TraceFrom(contours, start);
    ASSERT_EQ(unprepared.end, WalkEnd::Closed);
    EXPECT_EQ(PointInContour(unprepared.loop, start.x, start.y), 0);  // went round the circle

    const std::size_t before = contours[0].points.size();
    PrepareCircleContours(contours);
    // One vertex is inserted for each of the two line ends on the circle.
    EXPECT_EQ(contours[0].points.size(), before + 2);
    WalkResult prepared = TraceFrom(contours, start);
    ASSERT_EQ(prepared.end, WalkEnd::Closed);
    EXPECT_EQ(PointInContour(prepared.loop, start.x, start.y), 1);
    // The face's left side still bulges out to polygon vertex 0 at (10, 0). This takes about 0.5 *
    // 2cy * (10 - cx), roughly 0.006, off the 2cy by (20 - cx) rectangle, which is within the 0.01
    // allowed.
    EXPECT_NEAR(AreaOf(prepared.loop), 2 * cy * (20 - cx), 0.01);
}

TEST(FaceWalk, TangentLineGetsATouchingPoint) {
    // Tangent at an angle between two polygon vertices, where the polygon
    // stays clear of the line.
    const double a = 0.05;
    const Point touch{10 * std::cos(a), 10 * std::sin(a)};
    // along is perpendicular to the radius at the touch point and has length 5, so the line is
    // tangent there and runs 5 either way.
    const Point along{-5 * std::sin(a), 5 * std::cos(a)};
    std::vector<Contour> contours{
        figures::Circle(0, 0, 10),
        Line(touch.x - along.x, touch.y - along.y, touch.x + along.x, touch.y + along.y)};
    contours[0].circle = Circle{{0, 0}, 10};
    const std::size_t before = contours[0].points.size();
    PrepareCircleContours(contours);
    // The touching point is added to the circle's polygon, and as a middle vertex to the line,
    // which grows from 2 to 3 points.
    EXPECT_EQ(contours[0].points.size(), before + 1);
    ASSERT_EQ(contours[1].points.size(), 3u);
    EXPECT_NEAR(contours[1].points[1].x, touch.x, 1e-9);
    EXPECT_NEAR(contours[1].points[1].y, touch.y, 1e-9);
}

// At the free end of a line the walk turns straight back, whichever way
// rounding puts that turn: at Pi, or just above -Pi (as it does when the
// walk reached the end from a hit point inside the line).
TEST(FaceWalk, TurnsBackAtTheFreeEndOfALineWhereverItIsHit) {
    int walks = 0;
    // 359 angles, less 180 degrees (whose end.y is about 1e-15), leave 358. At 19 hit points each,
    // that makes 6802 walks.
    for (int degrees = 1; degrees < 360; ++degrees) {
        const double t = degrees * Pi / 180;
        const Point end{10 * std::cos(t), 10 * std::sin(t)};
        if (std::abs(end.y) < 1e-3) continue;  // no crossing level with the line
        const std::vector<Contour> line{Line(0, 0, end.x, end.y)};
        for (int k = 1; k < 20; ++k) {
            // The start is 1 right of the point k / 20 along the line, so the leftward ray hits
            // the line there.
            const WalkResult walked = TraceFrom(line, {end.x * k / 20 + 1, end.y * k / 20});
            ASSERT_EQ(walked.end, WalkEnd::Closed) << degrees << " degrees, hit at " << k << "/20";
            // A lone line encloses nothing, so the closed walk only goes out along it and back.
            EXPECT_FALSE(IsProperLoop(walked.loop));
            ++walks;
        }
    }
    // Shows that the skip above left most of the walks in place.
    EXPECT_GT(walks, 6000);
}

TEST(FaceWalk, GivesUpOnALoopOfTooManyVertices) {
    // The 61-vertex polygon fits the walk's vertex limit, and the 2100-vertex ring does not. The
    // start (0.5, 0.5) lies inside both.
    std::vector<Contour> contours{figures::Circle(0, 0, 10)};
    std::vector<Point> ring;
    for (int k = 0; k < 2100; ++k) {
        const double t = k * TwoPi / 2100;
        ring.push_back({10 * std::cos(t), 10 * std::sin(t)});
    }
    const std::vector<Contour> many{figures::Closed(ring)};
    EXPECT_EQ(TraceFrom(many, {0.5, 0.5}).end, WalkEnd::TooLong);
    EXPECT_EQ(TraceFrom(contours, {0.5, 0.5}).end, WalkEnd::Closed);
}

TEST(FaceWalk, StopsWhenTimeIsUp) {
    const std::vector<Contour> contours{figures::Rectangle(0, 0, 4, 3)};
    const std::optional<LeftwardHit> hit = FindLeftwardHit(contours, {2, 1});
    ASSERT_TRUE(hit);
    WalkOptions options;
    // A callback that always answers true ends the walk with TimeUp instead of Closed.
    options.timeUp = [] { return true; };
    EXPECT_EQ(WalkFace(contours, *hit, options).end, WalkEnd::TimeUp);
}

TEST(LeftwardHit, CountsAVertexOnTheRayOnceAndATouchNotAtAll) {
    // A chain of vertices x = -1 left of the start (0, 0), with a backstop
    // line at x = -5 that the ray hits when it misses the chain.
    const double hair = 3e-7;  // within Epsilon
    struct Case {
        std::string name;
        std::vector<Point> chain;
        std::optional<Point> hit;  // empty: the backstop
    };
    // A vertex exactly on the ray counts as above it. So a chain through one such vertex is
    // crossed once. A chain that only touches from above, or ends on the ray from above, is not
    // crossed, and the ray goes on to the backstop. One touching or ending from below is hit at
    // its vertex.
    const std::vector<Case> cases{
        {"through a vertex on the ray", {{-1, -1}, {-1, 0}, {-1, 1}}, Point{-1, 0}},
        {"through it downwards", {{-1, 1}, {-1, 0}, {-1, -1}}, Point{-1, 0}},
        {"through a vertex a hair below", {{-2, -1}, {-1, -hair}, {-2, 1}}, Point{-1, -hair}},
        {"through a vertex a hair above", {{-2, -1}, {-1, hair}, {-2, 1}}, Point{-1, hair}},
        {"touching from above", {{-2, 1}, {-1, 0}, {-1.5, 1}}, std::nullopt},
        {"touching from below", {{-2, -1}, {-1, 0}, {-1.5, -1}}, Point{-1, 0}},
        {"ending on the ray from below", {{-1, -1}, {-1, 0}}, Point{-1, 0}},
        {"ending on the ray from above", {{-1, 1}, {-1, 0}}, std::nullopt},
        {"along the ray", {{-3, 0}, {-1, 0}}, std::nullopt},
        {"right of the start", {{1, -1}, {1, 1}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backstop x = -5, from y = -1 to 1, is contour 0, and the chain is contour 1.
        const std::vector<Contour> contours{Line(-5, -1, -5, 1), Contour{c.chain, {}}};
        const std::optional<LeftwardHit> hit = FindLeftwardHit(contours, {0, 0});
        ASSERT_TRUE(hit);
        if (!c.hit) {
            EXPECT_EQ(hit->contour, 0u);
            continue;
        }
        EXPECT_EQ(hit->contour, 1u);
        EXPECT_EQ(hit->point, *c.hit);
        const Point a = c.chain[hit->edge];
        const Point b = c.chain[hit->edge + 1];
        // The reported edge must straddle y = 0 by sign, with y = 0 on the upper side, so the hit
        // lies on an edge that crosses the ray by that rule.
        EXPECT_NE(a.y < 0, b.y < 0) << "edge " << hit->edge << " does not cross the ray";
    }
    // From (-6, 0) every edge lies to the right, so there is no hit.
    EXPECT_FALSE(FindLeftwardHit(std::vector<Contour>{Line(-5, -1, -5, 1)}, {-6, 0}));
}

struct SpikeCase {
    std::string name;
    std::vector<Point> before;
    std::vector<Point> after;
};

void PrintTo(const SpikeCase& c, std::ostream* os) {
    *os << c.name;
}

class Spikes : public ::testing::TestWithParam<SpikeCase> {};

TEST_P(Spikes, AreRemovedDownToTheirBase) {
    Contour contour = figures::Closed(GetParam().before);
    // Both the input and the expectation are closed by repeating their first vertex, so spikes at
    // either end of the list are compared on closed lists.
    RemoveSpikes(std::span<Contour>(&contour, 1));
    EXPECT_EQ(contour.points, figures::Closed(GetParam().after).points);
}

// OneEdgeLong goes up from (2, 0) to (2, 1) and straight back, and TwoEdgesLong runs two edges out
// and two back. The last two cases put the spike's tip at the first or at the last listed vertex,
// so the spike straddles the closing vertex. Both reduce to the loop that starts at the spike's
// base (2, 0).
const std::vector<SpikeCase> kSpikes{
    {"None", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}},
    {"OneEdgeLong",
     {{0, 0}, {2, 0}, {2, 1}, {2, 0}, {4, 0}, {4, 3}, {0, 3}},
     {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}}},
    {"TwoEdgesLong",
     {{0, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 1}, {2, 0}, {4, 0}, {4, 3}, {0, 3}},
     {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}}},
    {"TipAtVertexZero",
     {{2, 1}, {2, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}, {2, 0}},
     {{2, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}},
    {"TipAtTheLastVertex",
     {{2, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}, {2, 0}, {2, 1}},
     {{2, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Contours, Spikes, ::testing::ValuesIn(kSpikes),
                         [](const auto& row) { return row.param.name; });

TEST(Spikes, OutAndBackLoopEnclosesNoArea) {
    // These two loops only retrace their own edges, so they sweep no area, while the unit square
    // does.
    EXPECT_FALSE(EnclosesArea(figures::Closed({{0, 0}, {5, 0}, {5, 2}, {5, 0}})));
    EXPECT_FALSE(EnclosesArea(figures::Closed({{0, 0}, {2, 0}, {2, 2}, {2, 0}, {4, 0}, {2, 0}})));
    EXPECT_TRUE(EnclosesArea(figures::Rectangle(0, 0, 1, 1)));
}

}  // namespace
}  // namespace vantric::geometry
