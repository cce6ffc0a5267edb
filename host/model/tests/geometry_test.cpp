/*
 * Checks how graphics' vertices and circle definitions behave under the host's editing calls, each
 * test on a fresh HostFixture drawing. A parameterised suite closes figures both through
 * CloseFigure and through SetClosed and compares the stored vertices; the other tests move, turn,
 * scale and edit single vertices, then read the result through the public Vertex and
 * CircleDefinition calls or straight from the drawing's store. Bad input, whether non-finite or
 * past the coordinate range, must raise HostError and leave every stored vertex as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host_fixture.h"
#include "host_model/host_error.h"

namespace korvane::host::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

constexpr double kPi = 3.141592653589793;

// Reads the vertices straight from the drawing's store, bypassing the Vertices collection; Find's
// result is dereferenced unchecked, so the graphic must still exist.
std::vector<VertexRecord> VerticesOf(const Drawing& drawing, const GraphicPtr& graphic) {
    return drawing.Store().Find(graphic->ID())->vertices;
}

// One closing scenario: the vertices to add and the count expected once the figure is closed.
struct ClosingCase {
    const char* name;
    std::vector<VertexRecord> vertices;
    // Equal to the input size when closing must add nothing, one more when it repeats a vertex.
    std::size_t expectedCount;
    // The vertex the repeated one copies: the first of the last piece.
    std::size_t closesOn = 0;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingFigures : public HostFixture, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingFigures, CloseFigureAndSetClosedRepeatTheFirstVertexUnlessTheLastCoincides) {
    // Each case runs twice, on a new figure in the same drawing each time, once per closing route,
    // so both routes must give the same vertices.
    for (const bool viaFlag : {false, true}) {
        const GraphicPtr figure = graphics->Add(kKindGraphic, "");
        for (const VertexRecord& v : GetParam().vertices) {
            figure->Vertices()->Add(v.x, v.y, v.z, ToBool16(v.penDown));
        }
        if (viaFlag) {
            figure->SetClosed(kTrue);
        } else {
            figure->Vertices()->CloseFigure();
        }
        const auto vertices = VerticesOf(*drawing, figure);
        EXPECT_EQ(vertices.size(), GetParam().expectedCount) << (viaFlag ? "SetClosed" : "Close");
        EXPECT_EQ(figure->Closed(), kTrue);
        // Only a grown list has a repeated vertex to check; the expected record is built from x, y
        // and z alone, so it is pen-down even when the vertex it copies is pen-up, as in
        // FirstWithPenUp and HoleClosesOnItself.
        if (vertices.size() > GetParam().vertices.size()) {
            const VertexRecord& first = vertices[GetParam().closesOn];
            EXPECT_EQ(vertices.back(), (VertexRecord{first.x, first.y, first.z}));
        }
    }
}

// LastWithinTolerance and LastJustOutside bracket the coincidence tolerance: a last vertex 1e-10
// from the first counts as the first, one 1e-6 away does not. OneVertex and Empty gain nothing yet
// must still report Closed. In HoleClosesOnItself the outline already ends on (0, 0), so only the
// hole grows: 8 vertices become 9, the new one copying vertex 5 at (3, 3). In
// ClosedHoleStaysAsItIs both pieces end where they start, so the 8 vertices stay 8 and closesOn is
// never read.
INSTANTIATE_TEST_SUITE_P(
    Figures, ClosingFigures,
    ::testing::Values(
        ClosingCase{"OpenTriangle", {{0, 0}, {4, 0}, {0, 3}}, 4},
        ClosingCase{"AlreadyClosed", {{0, 0}, {4, 0}, {0, 3}, {0, 0}}, 4},
        ClosingCase{"LastWithinTolerance", {{0, 0}, {4, 0}, {1e-10, -1e-10}}, 3},
        ClosingCase{"LastJustOutside", {{0, 0}, {4, 0}, {1e-6, 0}}, 4},
        ClosingCase{"FirstWithPenUp", {{0, 0, 0, false}, {4, 0}, {0, 3}}, 4},
        ClosingCase{"OneVertex", {{2, 2}}, 1}, ClosingCase{"Empty", {}, 0},
        // An outline with a hole drawn after a pen-up vertex:
        // the hole closes on its own first vertex.
        ClosingCase{"HoleClosesOnItself",
                    {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}, {3, 3, 0, false}, {6, 3}, {6, 6}},
                    9,
                    5},
        ClosingCase{"ClosedHoleStaysAsItIs",
                    {{0, 0}, {9, 0}, {9, 9}, {0, 0}, {3, 3, 0, false}, {6, 3}, {6, 6}, {3, 3}},
                    8,
                    4}),
    [](const auto& row) { return std::string(row.param.name); });

using Geometry = HostFixture;

// Item takes zero-based indices: with three vertices, both 3 and -1 raise.
TEST_F(Geometry, VerticesKeepCoordinatesAndPenFlag) {
    const GraphicPtr marks = graphics->Add(kKindGraphic, "");
    const VerticesPtr vertices = marks->Vertices();
    vertices->SetUseWorld(kTrue);
    vertices->Add(-1, 0, 0.5, kTrue);
    vertices->Add(1, 0, 0, kTrue);
    vertices->Add(1, 2, 0, kFalse);
    vertices->SetUseWorld(kFalse);
    EXPECT_EQ(vertices->Item(0)->Z(), 0.5);
    EXPECT_EQ(vertices->Item(1)->PenDown(), kTrue);
    EXPECT_EQ(vertices->Item(2)->PenDown(), kFalse);
    vertices->Item(2)->SetY(3);
    EXPECT_EQ(vertices->Item(2)->Y(), 3.0);
    EXPECT_THROW(vertices->Item(3), HostError);
    EXPECT_THROW(vertices->Item(-1), HostError);
}

// NaN and infinity are refused by each entry point tried, whether a whole-graphic move or turn, a
// vertex add or a single-coordinate write.
TEST_F(Geometry, NonFiniteNumbersRaiseAndChangeNothing) {
    const GraphicPtr line = AddLine(0, 0, 1, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(line->Move(nan, 0, 0), HostError);
    EXPECT_THROW(line->Vertices()->Add(inf, 0, 0, kTrue), HostError);
    EXPECT_THROW(line->Vertices()->Item(0)->SetX(nan), HostError);
    EXPECT_THROW(line->Rotate(inf, 0, 0, 1, 0, 0, 0), HostError);
    EXPECT_THROW(line->Rotate(1, 0, 0, 0, 0, 0, 0), HostError);  // no axis
    EXPECT_THAT(VerticesOf(*drawing, line), ElementsAre(VertexRecord{0, 0}, VertexRecord{1, 0}));
}

// Each write that would put a coordinate past the drawing's range raises
// and leaves the graphic, its child and the drawing as they were: a second
// move of a far-moved graphic, a copy, a turn or scale about a far centre.
TEST_F(Geometry, WritesOutsideTheCoordinateRangeRaiseAndChangeNothing) {
    const GraphicPtr line = AddLine(0, 0, 1, 0);
    line->Graphics()->Add(kKindGraphic, "")->Vertices()->Add(2, 2, 0, kTrue);
    // After this the line sits near x = 1e307, which the range still admits, so any further push
    // in x goes past it; the child moves along with it.
    line->Move(1e307 - 1, 0, 0);
    // Snapshots the vertices of every stored record in store order, so a partial write to any
    // graphic shows up in the comparison.
    const auto geometry = [&] {
        std::vector<std::vector<VertexRecord>> all;
        for (const GraphicRecord* record : drawing->Store().Records())
            all.push_back(record->vertices);
        return all;
    };
    const auto before = geometry();
    const GraphicId id = line->ID();
    // 1e307 plus 1e307 gives 2e307, past the range.
    EXPECT_THROW(line->Move(1e307, 0, 0), HostError);
    EXPECT_THROW(drawing->UserMove(id, 1e308, 0, 0), HostError);
    EXPECT_THROW(drawing->UserCopy({id}, 1e308, 0, 0), HostError);
    // Scaling by 1e10 about the origin would take the far vertices to about 1e317, beyond even a
    // double's range.
    EXPECT_THROW(line->Scale(1e10, 1, 1, Point3{0, 0, 0}), HostError);
    // The far vertex at x = 1e307 is 1.1e307 from the pivot at x = -1e306; half a turn takes it to
    // -1e306 - 1.1e307 = -1.2e307.
    EXPECT_THROW(line->Rotate(kPi, 0, 0, 1, -1e306, 0, 0), HostError);  // to x = -1.2e307
    EXPECT_THROW(line->Vertices()->Add(0, -1e308, 0, kTrue), HostError);
    EXPECT_THROW(line->Vertices()->Item(0)->SetY(2e307), HostError);
    // This circle exists only to test SetCircle's range check and is deleted again, so the before
    // and after snapshots cover the same records.
    const GraphicId circle = drawing->AddGraphicOfType(kNoGraphic, kKindCircle, "CIRCLE");
    EXPECT_THROW(drawing->SetCircle(circle, CircleGeometry{{0, 0, 0}, {1e308, 0, 0}}), HostError);
    drawing->UserDelete(circle);
    EXPECT_EQ(geometry(), before);
    // No closed undo step is expected after all of these calls, the successful UserDelete
    // included.
    EXPECT_TRUE(drawing->UndoSteps().Closed().empty());
}

// The owner runs from (1, 0) to (2, 0) and its child's single vertex is at (1, 1); after the move
// by (1, 2) these are at (2, 2), (3, 2) and (2, 3).
TEST_F(Geometry, MoveRotateAndScaleTakeChildrenAndReferencePointAlong) {
    const GraphicPtr owner = AddLine(1, 0, 2, 0);
    const GraphicPtr child = owner->Graphics()->Add(kKindGraphic, "");
    child->Vertices()->Add(1, 1, 0, kTrue);
    owner->ReferencePoint(kTrue);

    owner->Move(1, 2, 0);
    EXPECT_EQ(child->Vertices()->Item(0)->X(), 2.0);
    EXPECT_EQ(owner->ReferencePoint(kFalse)->Y(), 2.0);

    // A quarter turn about the z axis through (2, 2): (3, 2) goes to (2, 3).
    owner->Rotate(kPi / 2, 0, 0, 1, 2, 2, 0);
    EXPECT_NEAR(owner->Vertices()->Item(1)->X(), 2.0, 1e-12);
    EXPECT_NEAR(owner->Vertices()->Item(1)->Y(), 3.0, 1e-12);
    // The child at (2, 3) lies (0, 1) from the pivot; a quarter turn takes that to (-1, 0), so it
    // lands at (1, 2).
    EXPECT_NEAR(child->Vertices()->Item(0)->X(), 1.0, 1e-12);
    EXPECT_NEAR(child->Vertices()->Item(0)->Y(), 2.0, 1e-12);

    // Doubling about the origin takes the child's y from 2 to 4.
    owner->Scale(2, 2, 1, Point3{0, 0, 0});
    EXPECT_NEAR(child->Vertices()->Item(0)->Y(), 4.0, 1e-12);
}

TEST_F(Geometry, ScaleWithoutCentreKeepsTheFirstVertexInPlace) {
    const GraphicPtr triangle = graphics->Add(kKindGraphic, "");
    for (const auto& [x, y] : {std::pair{5.0, 5.0}, {7.0, 3.0}, {3.0, 3.0}}) {
        triangle->Vertices()->Add(x, y, 0, kTrue);
    }
    // With no centre the first vertex (5, 5) stays fixed: (7, 3) lies (2, -2) from it, halved to
    // (1, -1), giving (6, 4); (3, 3) likewise gives (4, 4).
    triangle->Scale(0.5, 0.5, 1.0, std::nullopt);
    EXPECT_THAT(VerticesOf(*drawing, triangle),
                ElementsAre(VertexRecord{5, 5}, VertexRecord{6, 4}, VertexRecord{4, 4}));
    // Without vertices the world origin is the centre: nothing to check but
    // that it is accepted.
    EXPECT_NO_THROW(graphics->Add(kKindGroup, "")->Scale(2, 2, 2, std::nullopt));
}

TEST_F(Geometry, CirclesCarryTheirDefinitionThroughEditing) {
    // The definition lists the centre, the axis end point, the axis ratio and the start and end
    // angles; a new circle has ratio 1 and sweeps 0 to 2π, and its only vertex is its centre.
    const GraphicPtr circle = graphics->AddCircle(1, 2, 0, 3, 2, 0);
    EXPECT_EQ(circle->TypeName(), "CIRCLE");
    ASSERT_EQ(circle->Vertices()->Count(), 1);
    EXPECT_EQ(circle->Vertices()->Item(0)->X(), 1.0);
    EXPECT_THAT(circle->CircleDefinition(), ElementsAre(1, 2, 0, 3, 2, 0, 1, 0, 2 * kPi));

    circle->Move(1, 1, 0);
    EXPECT_THAT(circle->CircleDefinition(), ElementsAre(2, 3, 0, 4, 3, 0, 1, 0, 2 * kPi));
    circle->Vertices()->Item(0)->SetX(0);  // the centre drags the figure
    // Moving the centre's x from 2 to 0 shifts the axis end by the same -2, from (4, 3) to (2, 3).
    EXPECT_THAT(circle->CircleDefinition(), ElementsAre(0, 3, 0, 2, 3, 0, 1, 0, 2 * kPi));
    // A quarter turn about the centre (0, 3) takes the axis end (2, 3) to (0, 5).
    circle->Rotate(kPi / 2, 0, 0, 1, 0, 3, 0);
    EXPECT_THAT(circle->CircleDefinition(),
                Pointwise(DoubleNear(1e-12), std::vector<double>{0, 3, 0, 0, 5, 0, 1, 0, 2 * kPi}));
    // Uneven scaling along its axes makes an ellipse; a point circle stays one.
    circle->Scale(1, 3, 1, Point3{0, 3, 0});
    // Tripling y about (0, 3) stretches the axis from length 2 to 6, reaching (0, 9), while the
    // other semi-axis stays 2, so the ratio becomes 2 / 6 = 1/3.
    EXPECT_THAT(
        circle->CircleDefinition(),
        Pointwise(DoubleNear(1e-12), std::vector<double>{0, 3, 0, 0, 9, 0, 1.0 / 3, 0, 2 * kPi}));
    // A zero-radius circle keeps its definition unchanged when scaled about its own first vertex.
    const GraphicPtr dot = graphics->AddCircle(4, 4, 0, 4, 4, 0);
    dot->Scale(0.5, 0.5, 1, std::nullopt);
    EXPECT_THAT(dot->CircleDefinition(), ElementsAre(4, 4, 0, 4, 4, 0, 1, 0, 2 * kPi));

    // A circle holds just its centre vertex, so adding one raises; a plain line has no circle
    // definition to read.
    EXPECT_THROW(circle->Vertices()->Add(0, 0, 0, kTrue), HostError);
    EXPECT_THROW(AddLine(0, 0, 1, 1)->CircleDefinition(), HostError);
}

TEST_F(Geometry, ArcsKeepTheirSweepUnderTurnsAndMirrors) {
    const GraphicId arc = drawing->AddGraphicOfType(kNoGraphic, 4, "ARC");
    // A quarter circle of radius 2 about the origin, from (2, 0) to (0, 2).
    drawing->SetCircle(arc, CircleGeometry{{0, 0, 0}, {2, 0, 0}, 1.0, 0.0, kPi / 2});
    const GraphicPtr graphic = drawing->Graphic(arc);
    // The quarter turn moves the axis end from (2, 0) to (0, 2) and keeps the parameter range 0 to
    // π/2.
    graphic->Rotate(kPi / 2, 0, 0, 1, 0, 0, 0);
    EXPECT_THAT(graphic->CircleDefinition(),
                Pointwise(DoubleNear(1e-12), std::vector<double>{0, 0, 0, 0, 2, 0, 1, 0, kPi / 2}));

    // Mirrored in the x axis, the arc from (0, 2) round to (-2, 0) becomes
    // the arc from (-2, 0) round to (0, -2).
    graphic->Scale(1, -1, 1, Point3{0, 0, 0});
    const std::vector<double> d = graphic->CircleDefinition();
    // Evaluates the stored arc at parameter t: the centre, plus the axis vector times cos t, plus
    // the axis vector turned a quarter turn counter-clockwise and scaled by the ratio, times sin
    // t.
    const auto pointAt = [&d](double t) {
        const double ax = d[3] - d[0], ay = d[4] - d[1];
        return std::pair{d[0] + ax * std::cos(t) - d[6] * ay * std::sin(t),
                         d[1] + ay * std::cos(t) + d[6] * ax * std::sin(t)};
    };
    // A mirror reverses the turning sense, yet the stored sweep must stay π/2 long and increasing,
    // with its ends at (-2, 0) and (0, -2) as the checks below require.
    EXPECT_NEAR(d[8] - d[7], kPi / 2, 1e-12);
    EXPECT_NEAR(pointAt(d[7]).first, -2, 1e-12);
    EXPECT_NEAR(pointAt(d[7]).second, 0, 1e-12);
    EXPECT_NEAR(pointAt(d[8]).first, 0, 1e-12);
    EXPECT_NEAR(pointAt(d[8]).second, -2, 1e-12);
}

TEST_F(Geometry, EllipticalArcsReportTheirAnglesLessTheAxisAngle) {
    // An elliptical arc turned by 30 degrees: a reader that adds the axis
    // angle a0 to the reported parameter and turns the axis-aligned point
    // (r cos t, r2 sin t) by a0 lands on the drawn arc.
    const double a0 = kPi / 6;
    const double r = 4;
    const double ratio = 0.5;
    const GraphicId arc = drawing->AddGraphicOfType(kNoGraphic, 4, "ARC");
    drawing->SetCircle(
        arc, CircleGeometry{
                 {1, 2, 0}, {1 + r * std::cos(a0), 2 + r * std::sin(a0), 0}, ratio, 0.3, 1.9});
    const std::vector<double> d = drawing->Graphic(arc)->CircleDefinition();
    EXPECT_NEAR(d[7], 0.3 - a0, 1e-12);
    EXPECT_NEAR(d[8], 1.9 - a0, 1e-12);
    // Checks the start, middle and end parameters: for each, the point from the reader's recipe
    // must match the arc evaluated with the stored axis vector (r cos a0, r sin a0) and ratio, in
    // the same form as pointAt in the previous test.
    for (const double reported : {d[7], (d[7] + d[8]) / 2, d[8]}) {
        const double t = reported + a0;
        const double lx = r * std::cos(t);
        const double ly = r * ratio * std::sin(t);
        const double x = 1 + lx * std::cos(a0) - ly * std::sin(a0);
        const double y = 2 + lx * std::sin(a0) + ly * std::cos(a0);
        // The drawn arc at the same parameter.
        const double ax = r * std::cos(a0), ay = r * std::sin(a0);
        EXPECT_NEAR(x, 1 + ax * std::cos(t) - ratio * ay * std::sin(t), 1e-9);
        EXPECT_NEAR(y, 2 + ay * std::cos(t) + ratio * ax * std::sin(t), 1e-9);
    }
}

// An arc's stored vertices are its centre, the start of the sweep and its end, in that order.
TEST_F(Geometry, ArcsShowTheirCentreAndEndPointsThroughEditing) {
    const GraphicId arc = drawing->AddGraphicOfType(kNoGraphic, 4, "ARC");
    // A quarter circle of radius 2 about (1, 1), from (3, 1) to (1, 3).
    drawing->SetCircle(arc, CircleGeometry{{1, 1, 0}, {3, 1, 0}, 1.0, 0.0, kPi / 2});
    const auto near = [](const VertexRecord& a, double x, double y) {
        return std::abs(a.x - x) < 1e-12 && std::abs(a.y - y) < 1e-12;
    };
    auto v = VerticesOf(*drawing, drawing->Graphic(arc));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(near(v[0], 1, 1) && near(v[1], 3, 1) && near(v[2], 1, 3));

    // Dragging the centre takes the end points along.
    drawing->Graphic(arc)->Vertices()->Item(0)->SetX(2);
    v = VerticesOf(*drawing, drawing->Graphic(arc));
    EXPECT_TRUE(near(v[0], 2, 1) && near(v[1], 4, 1) && near(v[2], 2, 3));

    // A mirror swaps the ends: vertex 1 stays the start of the sweep.
    drawing->Graphic(arc)->Scale(1, -1, 1, Point3{0, 0, 0});
    v = VerticesOf(*drawing, drawing->Graphic(arc));
    EXPECT_TRUE(near(v[0], 2, -1) && near(v[1], 2, -3) && near(v[2], 4, -1));
}

}  // namespace
}  // namespace korvane::host::testing
