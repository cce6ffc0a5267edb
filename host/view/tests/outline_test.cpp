/*
 * Checks how OutlineOf turns stored graphics into outline parts. Vertex chains split at pen-up
 * vertices, and pieces of one vertex are dropped. Circles and arcs are tessellated onto the exact
 * curve, children are drawn in place of control points or text, point graphics become sized
 * markers, and graphics without geometry stay empty. The Outlines fixture builds each outline from
 * the drawing's store by ID, and CircleOutlines runs one curve check per table row.
 */
#include "host/view/outline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "view_fixture.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr double kPi = std::numbers::pi;

class Outlines : public ViewFixture {
  protected:
    // Reads the outline from the store on each call, so it sees the graphic's current vertices and
    // settings.
    Outline Of(const GraphicPtr& g) { return OutlineOf(drawing->Store(), g->ID()); }
};

std::vector<Point2> Points(const OutlinePath& path) {
    return path.points;
}

TEST_F(Outlines, CutVertexChainsAtPenUpAndCloseEachPiece) {
    // An outline with a hole: the pen lifts on the way to the hole.
    const GraphicPtr g = graphics->Add(kKindGraphic, "");
    // Four pen-down corners, then a pen-up move to (1, 1) that starts the second path of three
    // points.
    for (const auto& [x, y, down] :
         std::vector<std::tuple<double, double, Bool16>>{{0, 0, kTrue},
                                                         {4, 0, kTrue},
                                                         {4, 4, kTrue},
                                                         {0, 4, kTrue},
                                                         {1, 1, kFalse},
                                                         {2, 1, kTrue},
                                                         {2, 2, kTrue}}) {
        g->Vertices()->Add(x, y, 0, down);
    }
    Outline outline = Of(g);
    ASSERT_THAT(outline.parts, SizeIs(1));
    ASSERT_THAT(outline.parts[0].paths, SizeIs(2));
    EXPECT_THAT(Points(outline.parts[0].paths[1]),
                ElementsAre(Point2{1, 1}, Point2{2, 1}, Point2{2, 2}));
    EXPECT_FALSE(outline.parts[0].paths[0].closed);

    // Closing closes every piece (the host repeats vertex 0 at the end, which
    // belongs to the last piece).
    g->SetClosed(kTrue);
    outline = Of(g);
    ASSERT_THAT(outline.parts[0].paths, SizeIs(2));
    EXPECT_TRUE(outline.parts[0].paths[0].closed);
    EXPECT_TRUE(outline.parts[0].paths[1].closed);
}

TEST_F(Outlines, DropPiecesOfASingleVertex) {
    const GraphicPtr g = graphics->Add(kKindGraphic, "");
    g->Vertices()->Add(0, 0, 0, kTrue);
    g->Vertices()->Add(1, 0, 0, kTrue);
    // (5, 5) lifts the pen and (9, 9) lifts it again, so (5, 5) forms a piece of one vertex that
    // is dropped, and (9, 9) starts the kept second path.
    g->Vertices()->Add(5, 5, 0, kFalse);
    g->Vertices()->Add(9, 9, 0, kFalse);
    g->Vertices()->Add(9, 8, 0, kTrue);
    const Outline outline = Of(g);
    ASSERT_THAT(outline.parts[0].paths, SizeIs(2));
    EXPECT_THAT(Points(outline.parts[0].paths[1]), ElementsAre(Point2{9, 9}, Point2{9, 8}));
}

struct CircleCase {
    const char* name;
    CircleGeometry circle;
    // The expected point count, closedness and end points of the tessellated path.
    std::size_t points;
    bool closed;
    Point2 first;
    Point2 last;
};

// Rows print as their name in test listings.
void PrintTo(const CircleCase& row, std::ostream* out) {
    *out << row.name;
}

class CircleOutlines : public Outlines, public ::testing::WithParamInterface<CircleCase> {};

// Every point lies on the ellipse: in the frame of its axes,
// (u/a)² + (v/b)² = 1.
TEST_P(CircleOutlines, LieOnTheCurveFromStartToEnd) {
    const CircleCase& c = GetParam();
    const GraphicId id = drawing->AddGraphicOfType(kNoGraphic, kKindCircle, "ARC");
    drawing->SetCircle(id, c.circle);
    const Outline outline = OutlineOf(drawing->Store(), id);
    ASSERT_THAT(outline.parts, SizeIs(1));
    ASSERT_THAT(outline.parts[0].paths, SizeIs(1));
    const OutlinePath& path = outline.parts[0].paths[0];
    EXPECT_EQ(path.points.size(), c.points);
    EXPECT_EQ(path.closed, c.closed);
    EXPECT_NEAR(path.points.front().x, c.first.x, 1e-12);
    EXPECT_NEAR(path.points.front().y, c.first.y, 1e-12);
    EXPECT_NEAR(path.points.back().x, c.last.x, 1e-12);
    EXPECT_NEAR(path.points.back().y, c.last.y, 1e-12);

    const double ax = c.circle.axisPoint.x - c.circle.centre.x;
    const double ay = c.circle.axisPoint.y - c.circle.centre.y;
    // a is the semi-axis towards axisPoint, and b is the other semi-axis, scaled by ratio.
    const double a = std::hypot(ax, ay);
    const double b = a * c.circle.ratio;
    for (const Point2& p : path.points) {
        const double dx = p.x - c.circle.centre.x;
        const double dy = p.y - c.circle.centre.y;
        // u and v are p's offsets along the axis direction and across it, so the ellipse equation
        // holds for every point on the curve.
        const double u = (dx * ax + dy * ay) / a;
        const double v = (-dx * ay + dy * ax) / a;
        EXPECT_NEAR(u * u / (a * a) + v * v / (b * b), 1.0, 1e-12);
    }
}

// Full figures use 256 points, which is 64 segments per quarter turn, and an arc gets that density
// over its span plus one point for its end. In Circle, centre (1, 2) and axis point (3, 2) give
// radius 2, and the last point lies one step of 2π/256 below angle 0, so the points run
// anticlockwise. ArcThroughZero runs from 3π/2 round to π/2, half a turn: 128 segments, 129
// points.
INSTANTIATE_TEST_SUITE_P(
    Curves, CircleOutlines,
    ::testing::Values(
        // A full circle: 256 points, the last not repeated, closed.
        CircleCase{"Circle",
                   {{1, 2, 0}, {3, 2, 0}},
                   256,
                   true,
                   {3, 2},
                   {3 - 2 * (1 - std::cos(2 * kPi / 256)), 2 - 2 * std::sin(2 * kPi / 256)}},
        // A quarter arc: 64 segments, both ends exact.
        CircleCase{"QuarterArc", {{0, 0, 0}, {5, 0, 0}, 1, 0, kPi / 2}, 65, false, {5, 0}, {0, 5}},
        // An ellipse turned by a quarter: its long axis is vertical.
        CircleCase{"TurnedEllipse",
                   {{0, 0, 0}, {0, 4, 0}, 0.5},
                   256,
                   true,
                   {0, 4},
                   {2 * std::sin(2 * kPi / 256), 4 * std::cos(2 * kPi / 256)}},
        // Start past the end: the arc runs through angle 0.
        CircleCase{"ArcThroughZero",
                   {{0, 0, 0}, {1, 0, 0}, 1, 3 * kPi / 2, kPi / 2},
                   129,
                   false,
                   {0, -1},
                   {0, 1}},
        // Angles over many turns draw the figure once.
        CircleCase{"ManyTurns",
                   {{0, 0, 0}, {1, 0, 0}, 1, 0, 1e6},
                   256,
                   true,
                   {1, 0},
                   {std::cos(2 * kPi / 256), -std::sin(2 * kPi / 256)}},
        // A tiny arc still has one segment.
        CircleCase{"TinyArc",
                   {{0, 0, 0}, {1, 0, 0}, 1, 0, 1e-6},
                   2,
                   false,
                   {1, 0},
                   {std::cos(1e-6), std::sin(1e-6)}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Outlines, DrawCurvesAndTextsByTheirChildren) {
    const GraphicPtr curve = AddOfType("KRV30CURVE");
    curve->Vertices()->Add(0, 0, 0, kTrue);
    curve->Vertices()->Add(9, 9, 0, kTrue);
    // Without the computed polyline the control points are all there is.
    ASSERT_THAT(Of(curve).parts[0].paths, SizeIs(1));
    // Adds a DATA child and a computed polyline child. Once the polyline exists, the curve's own
    // control points are no longer drawn, and the data child adds neither a part nor its point
    // (50, 50) to the bounds.
    AddOfType("DATA", curve->ID())->Vertices()->Add(50, 50, 0, kTrue);
    const GraphicPtr polyline = AddChain(curve->Graphics(), {{0, 0}, {4, 6}, {9, 9}});
    const Outline outline = Of(curve);
    ASSERT_THAT(outline.parts, SizeIs(2));  // the data child is not drawn
    EXPECT_THAT(outline.parts[0].paths, IsEmpty());
    // The child part records its own ID and a depth of 1 below the curve.
    EXPECT_EQ(outline.parts[1].id, polyline->ID());
    EXPECT_EQ(outline.parts[1].depth, 1);
    EXPECT_EQ(*outline.Bounds(), (Extents{0, 0, 9, 9}));

    const GraphicPtr text = AddOfType("TEXT");
    text->Vertices()->Add(2, 3, 0, kTrue);
    Set(text, "Text", Variant("Section A-A"));
    Outline label = Of(text);
    ASSERT_TRUE(label.parts[0].label);
    EXPECT_EQ(label.parts[0].label->text, "Section A-A");
    EXPECT_EQ(label.parts[0].label->anchor, (Point2{2, 3}));
    // A text with a drawn child loses its label and gains a part for that child.
    AddChain(text->Graphics(), {{2, 3}, {3, 4}});
    label = Of(text);
    EXPECT_FALSE(label.parts[0].label);
    EXPECT_THAT(label.parts, SizeIs(2));
}

TEST_F(Outlines, DrawPlainGraphicsAndParametricOnesByVerticesAndChildren) {
    const GraphicPtr group = graphics->Add(kKindGroup, "");
    group->Vertices()->Add(0, 0, 0, kTrue);
    group->Vertices()->Add(1, 0, 0, kTrue);
    AddChain(group->Graphics(), {{5, 5}, {6, 6}});
    const Outline outline = Of(group);
    // A plain group draws both its own vertex chain and its child chain, one part each.
    ASSERT_THAT(outline.parts, SizeIs(2));
    EXPECT_THAT(outline.parts[0].paths, SizeIs(1));
    EXPECT_THAT(outline.parts[1].paths, SizeIs(1));
}

TEST_F(Outlines, MakeMarkersOfPointsSizedByPointSize) {
    const GraphicPtr marker = graphics->Add(kKindGroup, "");
    const GraphicPtr point = AddOfType("KRV30POINT", marker->ID());
    point->Vertices()->Add(3, 4, 0, kTrue);
    Set(point, "$POINTSIZE", Variant(0.5));
    const GraphicPtr lone = AddChain(graphics, {{-1, -1}});
    const GraphicPtr unsized = AddOfType("KRV30POINT");
    unsized->Vertices()->Add(7, 7, 0, kTrue);
    Set(unsized, "$POINTSIZE", Variant("large"));

    const Outline outline = Of(marker);
    // Part 0 is the group itself, with no geometry; part 1 holds the point's marker.
    ASSERT_THAT(outline.parts, SizeIs(2));
    ASSERT_THAT(outline.parts[1].markers, SizeIs(1));
    EXPECT_EQ(outline.parts[1].markers[0].centre, (Point2{3, 4}));
    EXPECT_DOUBLE_EQ(outline.parts[1].markers[0].size, 0.5);
    // A size of 0.5 gives a dot of radius 0.25, so the bounds are (3, 4) ± 0.25.
    EXPECT_EQ(*outline.Bounds(), (Extents{2.75, 3.75, 3.25, 4.25}));

    // A chain of one vertex becomes a marker of size 0.
    ASSERT_THAT(Of(lone).parts[0].markers, SizeIs(1));
    EXPECT_DOUBLE_EQ(Of(lone).parts[0].markers[0].size, 0);
    // A size that is not a number draws the default dot.
    EXPECT_DOUBLE_EQ(Of(unsized).parts[0].markers[0].size, 0);
}

TEST_F(Outlines, DrawACircleWholeWhateverItsAngles) {
    const GraphicId id = drawing->AddGraphicOfType(kNoGraphic, kKindCircle, "CIRCLE");
    // A CIRCLE ignores its angles 0.5 and 1.0 and is drawn whole: 256 points, closed.
    drawing->SetCircle(id, CircleGeometry{{0, 0, 0}, {1, 0, 0}, 1, 0.5, 1.0});
    const Outline outline = OutlineOf(drawing->Store(), id);
    ASSERT_THAT(outline.parts[0].paths, SizeIs(1));
    EXPECT_TRUE(outline.parts[0].paths[0].closed);
    EXPECT_THAT(outline.parts[0].paths[0].points, SizeIs(256));
}

TEST_F(Outlines, AreEmptyForGraphicsWithoutGeometry) {
    // A group with neither vertices nor children has no bounds, and an ID not in the store gives
    // no parts.
    EXPECT_FALSE(Of(graphics->Add(kKindGroup, "")).Bounds());
    EXPECT_THAT(OutlineOf(drawing->Store(), 9999).parts, IsEmpty());
}

}  // namespace
}  // namespace korvane::host::testing
