#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>

#include "dxf_fixture.h"
#include "entity_graphics.h"
#include "host/kinds/circles.h"

namespace korvane::host::dxf::testing {
namespace {

using ::testing::ElementsAre;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

nlohmann::json FixtureNotes() {
    std::ifstream in(Fixture("entities.json"));
    return nlohmann::json::parse(in);
}

// Each entity of entities.dxf, found on its own layer, as the graphic kind
// and geometry it must become.
struct EntityCase {
    const char* name;
    const char* layer;
    const char* typeName;
    bool closed;
    // The graphic's own vertices, when the kind is a vertex chain.
    std::vector<Point2> vertices;
    // The circle geometry of circles, ellipses and arcs.
    std::optional<CircleGeometry> circle;
};

void PrintTo(const EntityCase& c, std::ostream* os) {
    *os << c.name;
}

const EntityCase kEntityCases[] = {
    {"Line", "line", "GRAPHIC", false, {{1, 2}, {4, 6}}, {}},
    {"Point", "point", "KRV30POINT", false, {{3, -1}}, {}},
    {"OpenPolyline", "lwpolyline-open", "KRV50Polyline", false, {{0, 0}, {4, 0}, {4, 3}}, {}},
    {"ClosedPolyline",
     "lwpolyline-closed",
     "KRV50Polyline",
     true,
     {{10, 0}, {14, 0}, {14, 2}, {10, 2}, {10, 0}},
     {}},
    {"Arc", "arc", "ARC", false, {}, kinds::CircularArc({5, 5}, 2, 30 * kDegree, 120 * kDegree)},
    {"ArcThroughZeroDegrees",
     "arc-wrapping",
     "ARC",
     false,
     {},
     kinds::CircularArc({15, 5}, 1, 300 * kDegree, 60 * kDegree)},
    {"Circle", "circle", "CIRCLE", true, {}, kinds::Circle({0, 10}, 1.5)},
    {"Ellipse",
     "ellipse",
     "CIRCLE",
     true,
     {},
     kinds::Ellipse({10, 10}, std::sqrt(10.0), 0.5, std::atan2(1.0, 3.0))},
    {"EllipticalArc",
     "ellipse-arc",
     "ARC",
     false,
     {},
     kinds::EllipticalArc({20, 10}, 2, 0.25, kPi / 2, 0.5, 2.5)},
    // Object coordinates seen from below: x runs the other way, and the
    // quarter arc from 0 to 90 degrees lands between 90 and 180 degrees.
    {"CircleSeenFromBelow", "circle-from-below", "CIRCLE", true, {}, kinds::Circle({-5, 50}, 1)},
    {"ArcSeenFromBelow",
     "arc-from-below",
     "ARC",
     false,
     {},
     kinds::CircularArc({-5, 55}, 1, kPi / 2, kPi)},
};

class EntityKinds : public DxfTest, public ::testing::WithParamInterface<EntityCase> {};

TEST_P(EntityKinds, BecomeTheirGraphicKindWithTheirGeometry) {
    const EntityCase& c = GetParam();
    const ImportResult result = Import("entities.dxf");
    const GraphicRecord& graphic = OnLayer(result, c.layer);
    EXPECT_EQ(graphic.typeName, c.typeName);
    EXPECT_EQ(graphic.closed, c.closed);
    EXPECT_EQ(graphic.parent, kNoGraphic);
    if (!c.vertices.empty()) ExpectPoints(Points(graphic), c.vertices);
    if (c.circle) ExpectSameGeometry(graphic.circle, *c.circle);
}

INSTANTIATE_TEST_SUITE_P(Import, EntityKinds, ::testing::ValuesIn(kEntityCases),
                         [](const ::testing::TestParamInfo<EntityCase>& row) {
                             return std::string(row.param.name);
                         });

using DxfImport = DxfTest;

// A closed polyline of two straight sides and two half circles (bulge 1):
// each half circle becomes 30 segments (61 per full turn), every vertex on it.
TEST_F(DxfImport, BulgesBecomeVerticesOnTheArc) {
    const GraphicRecord& slot = OnLayer(Import("entities.dxf"), "lwpolyline-bulge");
    ASSERT_EQ(slot.typeName, "KRV50Polyline");
    EXPECT_TRUE(slot.closed);
    const std::vector<Point2> points = Points(slot);
    ASSERT_EQ(points.size(), 2u + 2 * 30 + 1);
    for (const Point2& p : points) {
        const double toRightEnd = std::hypot(p.x - 24, p.y - 1);
        const double toLeftEnd = std::hypot(p.x - 20, p.y - 1);
        const bool onSide = (p.y == 0 || p.y == 2) && p.x >= 20 && p.x <= 24;
        EXPECT_TRUE(onSide || std::abs(toRightEnd - 1) < 1e-12 || std::abs(toLeftEnd - 1) < 1e-12)
            << p.x << ", " << p.y;
    }
    // The right half circle bulges out to x = 25, the left one to x = 19.
    EXPECT_NEAR(
        std::max_element(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.x < b.x; })
            ->x,
        25, 1e-12);
    // The computed polyline repeats the outline.
    EXPECT_EQ(Points(Child(slot, 0)), points);
}

// A negative bulge bends clockwise: the quarter arc from (34, 0) to (36, 2)
// runs round the centre (36, 0), 15 segments for a quarter turn.
TEST_F(DxfImport, NegativeBulgeBendsClockwise) {
    const GraphicRecord& polyline = OnLayer(Import("entities.dxf"), "polyline2d");
    const std::vector<Point2> points = Points(polyline);
    ASSERT_EQ(points.size(), 2u + 15);
    EXPECT_EQ(points[1], (Point2{34, 0}));
    EXPECT_EQ(points.back(), (Point2{36, 2}));
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_NEAR(std::hypot(points[i].x - 36, points[i].y), 2, 1e-12);
        EXPECT_LE(points[i].x, 36 + 1e-12);
    }
}

// The distance of p from the polyline.
double DistanceFrom(Point2 p, const std::vector<Point2>& polyline) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const Point2 a = polyline[i - 1];
        const Point2 b = polyline[i];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double t =
            std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return nearest;
}

// A spline by control points becomes a curve through points of the spline:
// ezdxf's points at every eighth of the range are among them, and its
// points at every 64th lie on the curve drawn through them to a thousandth
// of a unit (the spans are 4.5 and 5.7 units long).
TEST_F(DxfImport, SplinesBecomeCurvesThroughPointsOnThem) {
    const nlohmann::json notes = FixtureNotes();
    const ImportResult result = Import("entities.dxf");
    for (const char* layer : {"spline-control", "spline-rational"}) {
        SCOPED_TRACE(layer);
        const GraphicRecord& curve = OnLayer(result, layer);
        EXPECT_EQ(curve.typeName, "KRV30CURVE");
        EXPECT_FALSE(curve.closed);
        const std::vector<Point2> through = Points(curve);
        const std::vector<Point2> drawn = Points(Child(curve, 0));
        const auto& expected = notes["splinePoints"][layer];
        ASSERT_EQ(expected.size(), 65u);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const Point2 p{expected[k][1].get<double>(), expected[k][2].get<double>()};
            if (k % 8 == 0) {
                EXPECT_LT(DistanceFrom(p, through), 1e-12) << "point " << k;
            }
            EXPECT_LT(DistanceFrom(p, drawn), 1e-3) << "point " << k;
        }
    }
    // Fit points are the points the curve passes through.
    EXPECT_THAT(Points(OnLayer(result, "spline-fit")),
                ElementsAre(Point2{10, 20}, Point2{12, 22}, Point2{14, 21}, Point2{16, 23}));
}

TEST_F(DxfImport, TextsBecomePlainTextsWithHeightAndAngle) {
    struct TextCase {
        const char* fixture;
        const char* layer;
        const char* text;
        Point2 anchor;
        double height;
        double angle;
    };
    const TextCase cases[] = {
        {"entities.dxf", "text", "Plate 10\u00B0", {0, 30}, 2.5, 30 * kDegree},
        // Attached at its top left corner: the first baseline lies one text
        // height below, which for a text turned by 90 degrees is to the right.
        {"entities.dxf", "mtext", "First\nSecond bold", {11.5, 30}, 1.5, 90 * kDegree},
        {"entities.dxf", "text-unicode", "Tr\u00E4ger \u00F8 20", {0, 40}, 1, 0},
        // R12 strings are in the Windows code page.
        {"legacy-r12.dxf", "text-r12", "Ma\u00DF 20\u00B0", {0, 5}, 1, 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.layer);
        const GraphicRecord& text = OnLayer(Import(c.fixture), c.layer);
        EXPECT_EQ(text.typeName, "TEXT");
        EXPECT_TRUE(text.children.empty());
        EXPECT_EQ(Property(text, "Text").AsString(), c.text);
        EXPECT_EQ(Property(text, "TextMode").AsInt16(), 0);
        ExpectNear(Points(text).at(0), c.anchor, 1e-12, "anchor");
        EXPECT_NEAR(Property(text, kTextHeightProperty).AsDouble(), c.height, 1e-12);
        EXPECT_NEAR(Property(text, kTextAngleProperty).AsDouble(), c.angle, 1e-12);
    }
}

// Steps name imported graphics by the entity's handle and by layer and
// position.
TEST_F(DxfImport, HandlesAndLayersNameTheGraphics) {
    const nlohmann::json notes = FixtureNotes();
    const ImportResult result = Import("entities.dxf");
    for (const auto& [layer, handle] : notes["handles"].items()) {
        SCOPED_TRACE(layer);
        ASSERT_TRUE(result.graphicByHandle.contains(handle.get<std::string>()));
        EXPECT_EQ(result.graphicByHandle.at(handle.get<std::string>()),
                  GraphicOnLayer(result, layer, 0));
        EXPECT_EQ(Record(*GraphicOnLayer(result, layer, 0)).layer, layer);
    }
    EXPECT_EQ(result.graphics.size(), notes["handles"].size());
    EXPECT_EQ(drawing->Store().TopLevel(), result.graphics);
    EXPECT_THAT(drawing->LayerNames(), ::testing::Contains("spline-fit"));
    // Positions count from the end when negative; past the end is nothing.
    const ImportResult sections = Import("sections.dxf");
    EXPECT_EQ(GraphicOnLayer(sections, "holes", -1), sections.graphicsByLayer.at("holes")[3]);
    EXPECT_EQ(GraphicOnLayer(sections, "holes", 4), std::nullopt);
    EXPECT_EQ(GraphicOnLayer(sections, "holes", -5), std::nullopt);
    EXPECT_EQ(GraphicOnLayer(sections, "no such layer", 0), std::nullopt);
}

}  // namespace
}  // namespace korvane::host::dxf::testing
