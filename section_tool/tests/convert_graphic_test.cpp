/*
 * Tests ConvertGraphic, which turns one host graphic into a geometry::Contour and reports success.
 * Circles, ellipses and arcs become polygons of chords with their circle recorded, while graphics
 * made of vertices give exactly the vertices drawn. Types it has no converter for succeed and
 * leave the contour as it was, and failures return false and also leave it as it was. Untouched
 * gives each contour a known starting value, so any write shows in the comparison.
 */
#include "vantric/convert_graphic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pick_fixture.h"
#include "vantric/geometry/strip_integral.h"

namespace vantric::testing {
namespace {

namespace kinds = korvane::host::kinds;
using geometry::Contour;
using std::numbers::pi;

using ConvertGraphicTest = BoundaryTest;

// A contour the converter must leave alone when it fails or has nothing to do.
Contour Untouched() {
    // Both the points and the circle are set, so a write to either part breaks equality with a
    // fresh copy.
    return Contour{{{7, 7}, {8, 8}}, geometry::Circle{{1, 2}, 3}};
}

void ExpectUntouched(const Contour& c) {
    EXPECT_EQ(c, Untouched());
}

TEST_F(ConvertGraphicTest, CircleOfRadiusOneIsA61VertexPolygon) {
    Contour c = Untouched();
    ASSERT_TRUE(ConvertGraphic(G(kinds::AddCircle(*drawing, kinds::Circle({3, 4}, 1))), c));
    const std::vector<geometry::Point>& p = c.points;
    ASSERT_EQ(p.size(), 61u);
    // The last vertex repeats the first, so 61 vertices make 60 chords, one every 6 degrees from
    // angle 0.
    EXPECT_EQ(p[60], p[0]);
    for (std::size_t k = 0; k < 61; ++k) {
        EXPECT_NEAR(std::hypot(p[k].x - 3, p[k].y - 4), 1, 1e-12) << "vertex " << k;
    }
    EXPECT_NEAR(p[15].x, 3, 1e-9);  // a quarter turn: straight above the centre
    EXPECT_NEAR(p[15].y, 5, 1e-9);
    EXPECT_TRUE(geometry::IsClosed(c));
    EXPECT_EQ(c.circle, (geometry::Circle{{3, 4}, 1}));
    // 60 chords: pi * sin(2 pi / 60) * 30 / pi of the disc.
    EXPECT_NEAR(geometry::IntegrateContour(c).Area, 30 * std::sin(2 * pi / 60), 1e-4);
    // 30 * sin(pi / 30) is about 3.1359, within 0.006 of pi.
    EXPECT_NEAR(geometry::IntegrateContour(c).Area, pi, 0.006);
}

TEST_F(ConvertGraphicTest, TurnedEllipseLiesOnTheDrawnEllipse) {
    const double angle = pi / 6;
    const GraphicId id = kinds::AddCircle(*drawing, kinds::Ellipse({1, 2}, 4, 0.5, angle));
    Contour c;
    ASSERT_TRUE(ConvertGraphic(G(id), c));
    ASSERT_EQ(c.points.size(), 61u);
    for (std::size_t k = 0; k < 61; ++k) {
        // In the ellipse's own frame: (u / 4)^2 + (v / 2)^2 = 1.
        const double dx = c.points[k].x - 1;
        const double dy = c.points[k].y - 2;
        const double u = dx * std::cos(angle) + dy * std::sin(angle);
        const double v = -dx * std::sin(angle) + dy * std::cos(angle);
        EXPECT_NEAR(u * u / 16 + v * v / 4, 1, 1e-9) << "vertex " << k;
    }
    ASSERT_TRUE(c.circle);
    // Radius 4 and ratio 0.5 give half-axes 4 and 2; the recorded circle keeps the larger, 4.
    EXPECT_DOUBLE_EQ(c.circle->radius, 4);
    EXPECT_NEAR(geometry::IntegrateContour(c).Area, pi * 4 * 2, 0.05);
}

// One arc to draw and its expected vertex count; a ratio of 1 with axis angle 0 is drawn as a
// circular arc, anything else as an elliptical one.
struct ArcCase {
    const char* name;
    korvane::Point2 centre;
    double radius;
    double ratio;
    double axisAngle;
    double start;
    double end;
    int vertices;
};

void PrintTo(const ArcCase& c, std::ostream* os) {
    *os << c.name;
}

class ArcCases : public BoundaryTest, public ::testing::WithParamInterface<ArcCase> {};

// Every vertex lies on the figure the host draws, within the drawn range,
// whatever the axis angle; a circular arc ends on its own end points.
TEST_P(ArcCases, VerticesLieOnTheDrawnArc) {
    const ArcCase& a = GetParam();
    const korvane::host::CircleGeometry geometry =
        a.ratio == 1 && a.axisAngle == 0
            ? kinds::CircularArc(a.centre, a.radius, a.start, a.end)
            : kinds::EllipticalArc(a.centre, a.radius, a.ratio, a.axisAngle, a.start, a.end);
    const GraphicId id = kinds::AddArc(*drawing, geometry);
    Contour c;
    ASSERT_TRUE(ConvertGraphic(G(id), c));
    ASSERT_EQ(c.points.size(), static_cast<std::size_t>(a.vertices));
    ASSERT_TRUE(c.circle);
    EXPECT_EQ(c.circle->radius, a.radius);

    double start = a.start;
    // An arc whose start lies past its end runs through angle 0, so the start moves back a whole
    // turn: 3pi/2 to pi/2 becomes -pi/2 to pi/2, and 31 vertices give a step of pi/30.
    if (start > a.end) start -= 2 * pi;
    const double step = (a.end - start) / (a.vertices - 1);
    for (std::size_t k = 0; k < static_cast<std::size_t>(a.vertices); ++k) {
        const korvane::Point2 p = kinds::PointAt(geometry, start + static_cast<double>(k) * step);
        EXPECT_NEAR(c.points[k].x, p.x, 1e-9) << "vertex " << k;
        EXPECT_NEAR(c.points[k].y, p.y, 1e-9) << "vertex " << k;
    }
    // For circular arcs the first and last vertices must equal the host's own vertex records 1 and
    // 2 exactly, not just within tolerance.
    if (a.ratio == 1) {
        const std::vector<VertexRecord>& own = VerticesOf(id);
        EXPECT_EQ(c.points.front(), (geometry::Point{own[1].x, own[1].y}));
        EXPECT_EQ(c.points.back(), (geometry::Point{own[2].x, own[2].y}));
    }
}

// Chords follow the arc's share of a turn times 61, rounded down but at least one: half a turn
// gives 30, 3pi/4 gives 22, 1.5 radians gives 14, and 0.01 radians still gets one chord, so 2
// vertices.
INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcCases,
    ::testing::Values(
        // Integer part of 0.25 * 61 = 15 segments.
        ArcCase{"QuarterArc", {0, 0}, 2, 1, 0, 0, pi / 2, 16},
        ArcCase{"TinyArc", {1, 1}, 1, 1, 0, 0.01, 0.02, 2},
        // Start past the end: through angle 0.
        ArcCase{"ThroughAngleZero", {0, 0}, 1, 1, 0, 3 * pi / 2, pi / 2, 31},
        ArcCase{"TurnedCircularArc", {0, 0}, 1, 1, pi / 3, 0, pi, 31},
        ArcCase{"EllipticalArcTurned30Degrees", {2, -1}, 3, 0.5, pi / 6, pi / 4, pi, 23},
        ArcCase{"EllipticalArcTurnedPastHalfATurn", {0, 0}, 2, 0.25, 4, 1, 2.5, 15}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConvertGraphicTest, FullTurnArcIsAClosedPolygonOnItsCircle) {
    // Typed as a whole turn from 0.3, in the rounded turn and in the true one.
    for (const double turn : {6.28318530718, 2 * pi}) {
        SCOPED_TRACE(turn);
        const GraphicId id =
            kinds::AddArc(*drawing, kinds::CircularArc({1, 2}, 3, 0.3, 0.3 + turn));
        Contour c;
        ASSERT_TRUE(ConvertGraphic(G(id), c));
        EXPECT_TRUE(geometry::IsClosed(c));
        EXPECT_GE(c.points.size(), 61u);
        EXPECT_EQ(c.circle, (geometry::Circle{{1, 2}, 3}));
        for (const geometry::Point& p : c.points) {
            EXPECT_NEAR(std::hypot(p.x - 1, p.y - 2), 3, 1e-9);
        }
        // The area is checked against 9 pi within the same relative chord error as the unit
        // circle.
        EXPECT_NEAR(geometry::IntegrateContour(c).Area, pi * 9, 0.006 * 9);
    }
}

TEST_F(ConvertGraphicTest, VertexGraphicsGiveTheVerticesTheyDraw) {
    const Piece outer = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Piece hole = {{1, 1}, {2, 1}, {2, 2}};
    struct Expected {
        GraphicId id;
        // The graphic whose vertices the contour must hold.
        GraphicId drawnBy;
        const char* type;
    };
    const GraphicId outline = Outline({outer, hole});
    const GraphicId curve = kinds::AddCurve(*drawing, {{0, 0}, {3, 1}, {1, 4}}, true);
    const GraphicId polyline = kinds::AddPolyline(*drawing, {outer}, true);
    const GraphicId text = kinds::AddTextOutline(*drawing, {.text = "O", .anchor = {10, 0}});
    // The outline holds its own vertices, outer and hole together; a curve, polyline or text
    // outline gets those of its first child.
    const std::vector<Expected> cases = {
        {outline, outline, "GRAPHIC"},
        {curve, Record(curve)->children[0], "KRV30CURVE"},
        {polyline, Record(polyline)->children[0], "KRV50Polyline"},
        {text, Record(text)->children[0], "TEXT"},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.type);
        Contour c = Untouched();
        ASSERT_TRUE(ConvertGraphic(G(e.id), c));
        const std::vector<VertexRecord>& drawn = VerticesOf(e.drawnBy);
        ASSERT_EQ(c.points.size(), drawn.size());
        ASSERT_GT(c.points.size(), 4u);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(c.points[i], (geometry::Point{drawn[i].x, drawn[i].y}));
        }
        // Vertex graphics record no circle.
        EXPECT_FALSE(c.circle);
    }
}

TEST_F(ConvertGraphicTest, ClosedFlagAndBoxComeFromTheVertices) {
    // Far beyond 10000000, where a box started from fixed values would stick.
    Contour c;
    ASSERT_TRUE(
        ConvertGraphic(G(Outline({{{2e7, -3e7}, {2e7 + 2, -3e7}, {2e7 + 2, -3e7 + 1}}})), c));
    EXPECT_TRUE(geometry::IsClosed(c));
    const geometry::Box box = *geometry::Bounds(c);
    EXPECT_EQ(box.minX, 2e7);
    EXPECT_EQ(box.maxX, 2e7 + 2);
    EXPECT_EQ(box.minY, -3e7);
    EXPECT_EQ(box.maxY, -3e7 + 1);

    Contour open;
    // A single line converts to an open contour, while the three-point outline above counts as
    // closed.
    ASSERT_TRUE(ConvertGraphic(G(kinds::AddLine(*drawing, {0, 0}, {1, 0})), open));
    EXPECT_FALSE(geometry::IsClosed(open));
}

// These succeed yet leave the contour untouched, so success alone does not mean a contour was
// made.
TEST_F(ConvertGraphicTest, TypesWithoutAConverterLeaveTheContourAlone) {
    const std::vector<GraphicId> ids = {
        kinds::AddText(*drawing, {.text = "plain", .anchor = {0, 0}}),
        kinds::AddPoint(*drawing, {1, 1}),
        kinds::AddPlaceholder(*drawing, "3DMESH", {{0, 0}, {1, 0}, {1, 1}}, true),
        kinds::AddRegion(*drawing, {{0, 0}, {5, 0}, {5, 5}}),
    };
    for (GraphicId id : ids) {
        Contour c = Untouched();
        EXPECT_TRUE(ConvertGraphic(G(id), c)) << Record(id)->typeName;
        ExpectUntouched(c);
    }
}

TEST_F(ConvertGraphicTest, FailuresLeaveTheContourAlone) {
    const GraphicId gone = Outline({{{0, 0}, {1, 0}, {1, 1}}});
    // The pointer is taken before the delete, so the test converts a graphic the drawing no longer
    // holds.
    const korvane::GraphicPtr deleted = G(gone);
    drawing->UserDelete(gone);
    const struct {
        const char* what;
        korvane::GraphicPtr graphic;
    } cases[] = {
        {"circle of radius 0", G(kinds::AddCircle(*drawing, kinds::Circle({0, 0}, 0)))},
        {"ellipse of ratio 0", G(kinds::AddCircle(*drawing, kinds::Ellipse({0, 0}, 1, 0, 0)))},
        {"arc of ratio 0",
         G(kinds::AddArc(*drawing, kinds::EllipticalArc({0, 0}, 1, 0, 0.5, 0, 1)))},
        {"arc of radius 0", G(kinds::AddArc(*drawing, kinds::CircularArc({0, 0}, 0, 0, 1)))},
        // The sum of the x coordinates overflows, each within the host's range.
        {"overflowing sums", G(Outline({Piece(20, {1e307, 0})}, false))},
        {"deleted graphic", deleted},
    };
    for (const auto& failing : cases) {
        Contour c = Untouched();
        // Every failure returns false and leaves the contour exactly as it was.
        EXPECT_FALSE(ConvertGraphic(failing.graphic, c)) << failing.what;
        ExpectUntouched(c);
    }
}

}  // namespace
}  // namespace vantric::testing
