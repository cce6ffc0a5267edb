/*
 * Tests the circle, ellipse and arc kinds through the object model: type names, closed flags,
 * vertices and the nine-number circle definition, plus the children added for cosmetic widths and
 * brush patterns. ConvertedArc copies the section tool's reading of that definition. The
 * parameterised ArcConvention suite checks that its polygon lies on the drawn ellipse and ends on
 * the arc's end vertices.
 */
#include "host/kinds/circles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "host/kinds/info_values.h"
#include "host/kinds/kind_codes.h"
#include "host/kinds/outlines.h"
#include "kinds_fixture.h"

namespace korvane::host::kinds::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

constexpr double kPi = std::numbers::pi;
// Degrees to radians: 60 * kDeg is π/3.
constexpr double kDeg = kPi / 180;

using Circles = KindsFixture;

TEST_F(Circles, CircleIsItsCentreWithADefinitionAndNoChildren) {
    const GraphicPtr circle = G(AddCircle(*drawing, Circle({3, 4}, 2)));
    EXPECT_EQ(circle->TypeName(), "CIRCLE");
    EXPECT_EQ(circle->Closed(), kTrue);
    EXPECT_EQ(ChildCount(circle), 0);
    EXPECT_EQ(circle->Properties()->Item("BrushStyle")->Value(), Variant("None"));
    ASSERT_EQ(Vertices(circle).size(), 1u);
    EXPECT_EQ(Vertices(circle)[0].x, 3);
    EXPECT_EQ(Vertices(circle)[0].y, 4);
    // In the definition, d[0..1] is the centre, d[3..4] the axis point at radius 2, d[6] ratio 1,
    // and d[7..8] a start and end spanning a full turn.
    EXPECT_THAT(circle->CircleDefinition(),
                ElementsAre(3, 4, 0, 5, 4, 0, 1, 0, DoubleNear(2 * kPi, 1e-15)));
}

TEST_F(Circles, EllipseKeepsItsAxisAngleAndRatio) {
    // A full ellipse is drawn whatever range the geometry carries.
    CircleGeometry turned = Ellipse({0, 0}, 2, 0.5, 60 * kDeg);
    // An end of 1.0 would make a partial arc; AddCircle still stores the full 0..2π range, as
    // checked below.
    turned.end = 1.0;
    const GraphicPtr ellipse = G(AddCircle(*drawing, turned));
    const std::vector<double> d = ellipse->CircleDefinition();
    // The axis point is the centre plus 2·(cos 60°, sin 60°), which is (1, √3).
    EXPECT_NEAR(d[3], 1.0, 1e-12);
    EXPECT_NEAR(d[4], std::sqrt(3.0), 1e-12);
    EXPECT_EQ(d[6], 0.5);
    EXPECT_EQ(drawing->Store().Find(ellipse->ID())->circle->end, 2 * kPi);
    EXPECT_EQ(drawing->Store().Find(ellipse->ID())->kind, KindCodeOf("CIRCLE"));
}

TEST_F(Circles, CircularArcHasCentreStartAndEndVertices) {
    // A quarter arc of radius 2 about (1,1) from 0 to π/2 ends at (3,1) and (1,3).
    const GraphicPtr arc = G(AddArc(*drawing, CircularArc({1, 1}, 2, 0, kPi / 2)));
    EXPECT_EQ(arc->TypeName(), "ARC");
    EXPECT_EQ(arc->Closed(), kFalse);
    const std::vector<VertexSeen> v = Vertices(arc);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].x, 1);
    EXPECT_EQ(v[0].y, 1);
    EXPECT_NEAR(v[1].x, 3, 1e-15);
    EXPECT_NEAR(v[1].y, 1, 1e-15);
    EXPECT_NEAR(v[2].x, 1, 1e-15);
    EXPECT_NEAR(v[2].y, 3, 1e-15);
    EXPECT_THAT(arc->CircleDefinition(), ElementsAre(1, 1, 0, 3, 1, 0, 1, 0, kPi / 2));
}

TEST_F(Circles, FullTurnArcIsClosedWithBothEndsOnItsStart) {
    // Started at 90 degrees, typed with the rounded turn readers use.
    const GraphicPtr arc =
        G(AddArc(*drawing, CircularArc({1, 1}, 2, kPi / 2, kPi / 2 + 6.28318530718)));
    EXPECT_EQ(arc->Closed(), kTrue);
    const std::vector<VertexSeen> v = Vertices(arc);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].x, 1);
    EXPECT_EQ(v[0].y, 1);
    for (const VertexSeen& end : {v[1], v[2]}) {
        EXPECT_NEAR(end.x, 1, 1e-11);
        EXPECT_NEAR(end.y, 3, 1e-11);
    }
    // Moving the arc keeps its ends.
    arc->Move(5, 0, 0);
    EXPECT_EQ(Vertices(arc).size(), 3u);
    EXPECT_NEAR(Vertices(arc)[1].x, 6, 1e-11);
}

// An arc as the section tool's arc converter turns it into a polygon from
// the circle definition: the axis angle a0 is added to the reported angles,
// and an elliptical arc's local point is turned by a0 once more.
std::vector<Point2> ConvertedArc(const std::vector<double>& d) {
    const double cx = d[0], cy = d[1], px = d[3], py = d[4], ratio = d[6];
    double start = d[7];
    const double end = d[8];
    // A start past the end wraps back a full turn. Example: start 5.5 and end 1.0 give a start of
    // about -0.783.
    if (start > end) start -= 6.28318530718;
    const double r = std::hypot(px - cx, py - cy);
    // The minor radius; a ratio of exactly 1 makes r2 equal r and takes the circle branch below.
    const double r2 = r * ratio;
    const double a0 = std::atan2(py - cy, px - cx);
    // About 61 steps per full turn, and at least one. Example: a range of 1.7 gives 1.7 / 6.283 *
    // 61 ≈ 16.5, truncated to 16 steps and 17 points.
    int m = static_cast<int>(std::abs(end - start) / 6.28318530718 * 61);
    if (m == 0) m = 1;
    const double step = (end - start) / m;
    std::vector<Point2> points;
    for (int k = 0; k <= m; ++k) {
        const double t = k * step + start + a0;
        // An exact comparison, true only when the ratio is exactly 1.
        if (r == r2) {
            points.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
            continue;
        }
        const double lx = r * std::cos(t);
        const double ly = r2 * std::sin(t);
        points.push_back({cx + lx * std::cos(a0) - ly * std::sin(a0),
                          cy + lx * std::sin(a0) + ly * std::cos(a0)});
    }
    return points;
}

// One row of the parameterised suite: the axis ratio, the axis angle in degrees and the parameter
// range in radians. A start above the end wraps through zero.
struct ArcCase {
    const char* name;
    double ratio;
    double axisDegrees;
    // The drawn parameter range.
    double start;
    double end;
};

// Gives gtest a readable name for each row in failure messages.
void PrintTo(const ArcCase& c, std::ostream* os) {
    *os << c.name;
}

class ArcConvention : public KindsFixture, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArcConvention, ConvertedPolygonLiesOnTheDrawnArc) {
    const ArcCase& c = GetParam();
    const Point2 centre{2, -1};
    const double radius = 3;
    const double a0 = c.axisDegrees * kDeg;
    const CircleGeometry drawn = EllipticalArc(centre, radius, c.ratio, a0, c.start, c.end);
    const GraphicPtr arc = G(AddArc(*drawing, drawn));

    const std::vector<Point2> points = ConvertedArc(arc->CircleDefinition());
    ASSERT_GE(points.size(), 2u);
    // The same wrap as ConvertedArc: start 5.5 and end 1.0 check parameters from about -0.78 to
    // 1.0.
    const double drawnStart = c.start > c.end ? c.start - 2 * kPi : c.start;
    for (const Point2& p : points) {
        // The point in the figure's own frame, as a parameter of p(t).
        const double dx = p.x - centre.x;
        const double dy = p.y - centre.y;
        // Turning by -a0 and dividing by the two semi-axes maps a point on the ellipse onto the
        // unit circle, so (u, w) should have length 1.
        const double u = (dx * std::cos(a0) + dy * std::sin(a0)) / radius;
        const double w = (-dx * std::sin(a0) + dy * std::cos(a0)) / (radius * c.ratio);
        EXPECT_NEAR(std::hypot(u, w), 1.0, 1e-9) << "off the ellipse at " << p.x << ", " << p.y;
        double t = std::atan2(w, u);
        while (t < drawnStart - 1e-9) t += 2 * kPi;
        EXPECT_LE(t, c.end + 1e-9) << "outside the drawn range at " << p.x << ", " << p.y;
    }
    const std::vector<VertexSeen> v = Vertices(arc);
    // The first and last polygon points must match the arc's start and end vertices; vertex 0 is
    // the centre.
    EXPECT_NEAR(points.front().x, v[1].x, 1e-9);
    EXPECT_NEAR(points.front().y, v[1].y, 1e-9);
    EXPECT_NEAR(points.back().x, v[2].x, 1e-9);
    EXPECT_NEAR(points.back().y, v[2].y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcConvention,
    ::testing::Values(ArcCase{"EllipseTurnedBy30Degrees", 0.5, 30, 0.3, 2.0},
                      ArcCase{"EllipseAlongX", 0.5, 0, 0.3, 2.0},
                      ArcCase{"EllipseTurnedBy135AcrossItsFirstAxis", 0.4, 135, 5.5, 1.0},
                      ArcCase{"EllipseTurnedBackwards", 1.8, -60, -1.0, 0.5},
                      ArcCase{"CircleWithTurnedAxis", 1.0, 30, 0.3, 2.0}),
    [](const ::testing::TestParamInfo<ArcCase>& row) { return row.param.name; });

TEST_F(Circles, CosmeticWidthChildHoldsTheRingOutline) {
    const GraphicPtr ring = G(AddCircle(*drawing, Circle({0, 0}, 5), {.cosmeticWidth = 1}));
    ASSERT_EQ(ChildCount(ring), 1);
    const GraphicPtr outline = Child(ring, 0);
    EXPECT_EQ(outline->TypeName(), "GRAPHIC");
    EXPECT_EQ(Info(outline), kInfoLineWidthCosmetic);
    const std::vector<Piece> chains = SplitAtPenUp(outline);
    // Width 1 gives two closed chains, the outer edge at radius 5.5 and the inner at 4.5.
    ASSERT_EQ(chains.size(), 2u);
    for (const Piece& chain : chains) ASSERT_TRUE(IsClosedChain(chain));
    // Mitred corners of the 128-gon lie 0.5 / cos(π/128) off the circle.
    EXPECT_NEAR(std::hypot(chains[0][3].x, chains[0][3].y), 5.5, 1e-3);
    EXPECT_NEAR(std::hypot(chains[1][3].x, chains[1][3].y), 4.5, 1e-3);

    // An open arc's wide line is one closed chain around it.
    const GraphicPtr arc =
        G(AddArc(*drawing, CircularArc({0, 0}, 5, 0, kPi), {.cosmeticWidth = 1}));
    ASSERT_EQ(ChildCount(arc), 1);
    EXPECT_EQ(Info(Child(arc, 0)), kInfoLineWidthCosmetic);
    const std::vector<Piece> band = SplitAtPenUp(Child(arc, 0));
    ASSERT_EQ(band.size(), 1u);
    EXPECT_TRUE(IsClosedChain(band[0]));
    // Half an annulus: π(5.5² − 4.5²)/2 = 5π ≈ 15.71, with a tolerance of 0.01 for the polygon.
    EXPECT_NEAR(std::abs(Area(band[0])), kPi * (5.5 * 5.5 - 4.5 * 4.5) / 2, 0.01);
}

TEST_F(Circles, PatternBrushAddsOneChordChildSolidBrushNone) {
    const GraphicPtr hatched = G(AddCircle(*drawing, Circle({0, 0}, 2), {.brushStyle = "Hatch"}));
    EXPECT_EQ(hatched->Properties()->Item("BrushStyle")->Value(), Variant("Hatch"));
    ASSERT_EQ(ChildCount(hatched), 1);
    EXPECT_EQ(Child(hatched, 0)->TypeName(), "GRAPHIC");
    EXPECT_EQ(Info(Child(hatched, 0)), kInfoBrushPattern);
    // The pattern child is open, unlike the closed circle.
    EXPECT_EQ(Child(hatched, 0)->Closed(), kFalse);

    EXPECT_EQ(ChildCount(G(AddCircle(*drawing, Circle({0, 0}, 2), {.brushStyle = "Solid"}))), 0);

    const GraphicId tagged = AddCircle(*drawing, Circle({0, 0}, 2));
    // A data child becomes the one child of an otherwise plain circle.
    AddData(*drawing, tagged);
    ASSERT_EQ(ChildCount(G(tagged)), 1);
    EXPECT_EQ(Child(G(tagged), 0)->TypeName(), "DATA");
}

TEST_F(Circles, DegenerateFiguresAreKeptBadNumbersRefused) {
    // With zero radius the axis point sits on the centre, so its x stays 1.
    EXPECT_EQ(G(AddCircle(*drawing, Circle({1, 1}, 0)))->CircleDefinition()[3], 1);
    EXPECT_EQ(G(AddCircle(*drawing, Ellipse({1, 1}, 2, 0, 0)))->CircleDefinition()[6], 0);
    const std::size_t made = drawing->Store().Size();
    EXPECT_THROW(AddCircle(*drawing, Ellipse({0, 0}, 1, -0.5, 0)), HostError);
    EXPECT_THROW(
        AddArc(*drawing, CircularArc({0, 0}, 1, 0, std::numeric_limits<double>::infinity())),
        HostError);
    EXPECT_THROW(AddCircle(*drawing, Circle({0, 0}, 1), {.cosmeticWidth = -1}), HostError);
    // None of the refused calls leaves a graphic in the store.
    EXPECT_EQ(drawing->Store().Size(), made);
}

}  // namespace
}  // namespace korvane::host::kinds::testing
