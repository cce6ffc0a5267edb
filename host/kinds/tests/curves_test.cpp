/*
 * Tests the curve and polyline kinds as the converter and exploder read them. Each graphic keeps
 * the given points as its own vertices and a computed polyline as a GRAPHIC child. Its stroke sits
 * at child 0 of child 1, and its Info tells normal width from cosmetic width. ComputedPolyline and
 * Stroke copy the lookups of those two readers.
 */
#include "host/kinds/curves.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/kinds/info_values.h"
#include "kinds_fixture.h"

namespace korvane::host::kinds::testing {
namespace {

using Curves = KindsFixture;

// A diamond with diagonals 8 and 6, so area 24.
const std::vector<Point2> kThrough = {{0, 0}, {4, 3}, {8, 0}, {4, -3}};

bool Contains(const std::vector<VertexSeen>& chain, Point2 p) {
    return std::any_of(chain.begin(), chain.end(), [&](const VertexSeen& v) {
        // A match within 1e-12: the curve must pass through each given point, not just near it.
        return std::abs(v.x - p.x) < 1e-12 && std::abs(v.y - p.y) < 1e-12;
    });
}

// The computed polyline as the converter finds it: the first child of type
// "GRAPHIC", walking from index 0.
GraphicPtr ComputedPolyline(const GraphicPtr& graphic) {
    // Returns nullptr when no child has type GRAPHIC.
    for (std::int32_t i = 0; i < graphic->Graphics()->Count(); ++i) {
        if (graphic->Graphics()->Item(i)->TypeName() == "GRAPHIC") {
            return graphic->Graphics()->Item(i);
        }
    }
    return nullptr;
}

// The stroke as the exploder finds it: child 0 of child 1.
GraphicPtr Stroke(const GraphicPtr& graphic) {
    return graphic->Graphics()->Item(1)->Graphics()->Item(0);
}

TEST_F(Curves, OpenCurvePassesThroughItsPointsWithAHairlineStroke) {
    const GraphicPtr curve = G(AddCurve(*drawing, kThrough, false));
    EXPECT_EQ(curve->TypeName(), "KRV30CURVE");
    EXPECT_EQ(curve->Closed(), kFalse);
    ASSERT_EQ(Vertices(curve).size(), 4u);

    const GraphicPtr polyline = ComputedPolyline(curve);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->ID(), Child(curve, 0)->ID());
    const std::vector<VertexSeen> points = Vertices(polyline);
    // Three open spans between four points, with more than 8 points expected for each span.
    EXPECT_GT(points.size(), 3 * 8u);
    for (const Point2& p : kThrough) EXPECT_TRUE(Contains(points, p)) << p.x << ", " << p.y;
    // An open curve ends exactly on the last given point, (4,-3).
    EXPECT_EQ(points.back().x, 4);
    EXPECT_EQ(points.back().y, -3);
    EXPECT_TRUE(std::all_of(points.begin(), points.end(), [](auto& v) { return v.penDown; }));

    EXPECT_EQ(Info(Stroke(curve)), kInfoLineWidthNormal);
    // A normal-width stroke carries only its Info and no vertices.
    EXPECT_EQ(Vertices(Stroke(curve)).size(), 0u);
}

TEST_F(Curves, ClosedCurveClosesItselfAndItsPolyline) {
    const GraphicPtr curve = G(AddCurve(*drawing, kThrough, true));
    EXPECT_EQ(curve->Closed(), kTrue);
    const GraphicPtr polyline = ComputedPolyline(curve);
    EXPECT_EQ(polyline->Closed(), kTrue);
    const std::vector<Piece> pieces = SplitAtPenUp(polyline);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(IsClosedChain(pieces[0]));
    // Smooth through the four points: more area than their diamond (24).
    EXPECT_GT(std::abs(Area(pieces[0])), 24.5);
}

TEST_F(Curves, CosmeticWidthStrokeHoldsTheAreaOfTheWideLine) {
    const GraphicPtr closed = G(AddCurve(*drawing, kThrough, true, {.cosmeticWidth = 0.2}));
    EXPECT_EQ(Info(Stroke(closed)), kInfoLineWidthCosmetic);
    const std::vector<Piece> loops = SplitAtPenUp(Stroke(closed));
    // A cosmetic-width closed stroke is two loops: loops[0] outside the computed curve and
    // loops[1] inside it.
    ASSERT_EQ(loops.size(), 2u);
    const double inside = std::abs(Area(SplitAtPenUp(ComputedPolyline(closed))[0]));
    EXPECT_GT(std::abs(Area(loops[0])), inside);
    EXPECT_LT(std::abs(Area(loops[1])), inside);

    const GraphicPtr open = G(AddCurve(*drawing, {{0, 0}, {10, 0}}, false, {.cosmeticWidth = 1}));
    const std::vector<Piece> band = SplitAtPenUp(Stroke(open));
    ASSERT_EQ(band.size(), 1u);
    EXPECT_TRUE(IsClosedChain(band[0]));
    // A 10-long segment with width 1 gives a 10 by 1 band, area 10.
    EXPECT_NEAR(std::abs(Area(band[0])), 10, 1e-9);
}

TEST_F(Curves, PolylineVerticesCarryTheirPenDownFlags) {
    const GraphicPtr polyline =
        G(AddPolyline(*drawing, {{{0, 0}, {6, 0}, {6, 6}}, {{1, 1}, {2, 1}, {2, 2}}}, true));
    EXPECT_EQ(polyline->TypeName(), "KRV50Polyline");
    EXPECT_EQ(polyline->Closed(), kTrue);
    const std::vector<VertexSeen> own = Vertices(polyline);
    ASSERT_EQ(own.size(), 8u);
    // The first piece is closed on itself with 4 vertices. Vertex 4 starts the second piece with
    // the pen up, and every other vertex is pen-down.
    for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(own[i].penDown, i != 4) << i;

    const GraphicPtr computed = ComputedPolyline(polyline);
    const std::vector<VertexSeen> copy = Vertices(computed);
    ASSERT_EQ(copy.size(), own.size());
    // The computed polyline copies the pen flags one for one.
    for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(copy[i].penDown, own[i].penDown) << i;
    const std::vector<Piece> pieces = SplitAtPenUp(computed);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(IsClosedChain(pieces[0]));
    EXPECT_TRUE(IsClosedChain(pieces[1]));
    EXPECT_EQ(Info(Stroke(polyline)), kInfoLineWidthNormal);

    const GraphicPtr plain = G(AddPolyline(*drawing, {{{0, 0}, {1, 0}, {1, 1}}}, false));
    EXPECT_EQ(plain->Closed(), kFalse);
    // A single open piece has every vertex pen-down.
    for (const VertexSeen& v : Vertices(plain)) EXPECT_TRUE(v.penDown);
}

TEST_F(Curves, TooFewPointsAreRefused) {
    // Two equal points are refused, so are two points for a closed curve, and so is a single-point
    // polyline piece.
    EXPECT_THROW(AddCurve(*drawing, {{0, 0}, {0, 0}}, false), HostError);
    EXPECT_THROW(AddCurve(*drawing, {{0, 0}, {1, 0}}, true), HostError);
    EXPECT_THROW(AddPolyline(*drawing, {{{0, 0}}}, false), HostError);
    // The refused calls leave nothing in the store.
    EXPECT_EQ(drawing->Store().Size(), 0u);
}

}  // namespace
}  // namespace korvane::host::kinds::testing
