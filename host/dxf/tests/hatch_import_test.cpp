#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "dxf_fixture.h"

namespace korvane::host::dxf::testing {
namespace {

constexpr double kPi = std::numbers::pi;

// A half circle of radius r as 30 chords (61 per turn) encloses this much
// with its diameter.
double HalfCirclePolygon(double r) {
    return 0.5 * 30 * r * r * std::sin(kPi / 30);
}

std::int32_t HostColour(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// The closed pieces of an outline (cut at its pen-up vertices) and the area
// each encloses.
std::vector<double> PieceAreas(const GraphicRecord& outline) {
    std::vector<double> areas;
    double twice = 0;
    for (std::size_t i = 1; i < outline.vertices.size(); ++i) {
        const VertexRecord& u = outline.vertices[i - 1];
        const VertexRecord& v = outline.vertices[i];
        if (!v.penDown) {
            areas.push_back(std::abs(twice) / 2);
            twice = 0;
        } else {
            twice += u.x * v.y - v.x * u.y;
        }
    }
    areas.push_back(std::abs(twice) / 2);
    return areas;
}

struct HatchCase {
    const char* name;
    const char* layer;
    std::vector<double> areas;
    const char* brushStyle;
    std::optional<std::int32_t> brushColour;
};

void PrintTo(const HatchCase& c, std::ostream* os) {
    *os << c.name;
}

const HatchCase kHatchCases[] = {
    {"SolidWithHole", "hatch-solid", {80, 4}, "Solid", HostColour(0, 128, 255)},
    {"EdgesWithCounterClockwiseArc",
     "hatch-edges",
     {16 + HalfCirclePolygon(2)},
     "Solid",
     HostColour(255, 0, 0)},
    // The same figure, its edges listed backwards and its half circle a
    // clockwise arc: it bulges the same way.
    {"EdgesBackwardsWithClockwiseArc",
     "hatch-clockwise",
     {16 + HalfCirclePolygon(2)},
     "Solid",
     HostColour(0, 0, 0)},
    {"PatternKeepsItsName", "hatch-pattern", {6}, "ANSI31", std::nullopt},
    {"PolylinePathWithBulges",
     "hatch-bulge",
     {8 + 2 * HalfCirclePolygon(1)},
     "Solid",
     HostColour(0, 0, 0)},
    // Without a colour of its own a fill is light grey.
    {"FilledQuadrilateral", "solid", {12}, "Solid", HostColour(0xC0, 0xC0, 0xC0)},
};

class Hatches : public DxfTest, public ::testing::WithParamInterface<HatchCase> {};

TEST_P(Hatches, BecomeClosedOutlinesOfTheirBoundaryWithTheirBrush) {
    const HatchCase& c = GetParam();
    const GraphicRecord& outline = OnLayer(Import("hatches.dxf"), c.layer);
    EXPECT_EQ(outline.typeName, "GRAPHIC");
    EXPECT_EQ(outline.kind, 11);
    EXPECT_TRUE(outline.closed);
    EXPECT_TRUE(outline.children.empty());
    const std::vector<double> areas = PieceAreas(outline);
    ASSERT_EQ(areas.size(), c.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-9);
    EXPECT_EQ(Property(outline, "BrushStyle").AsString(), c.brushStyle);
    if (c.brushColour) {
        EXPECT_EQ(Property(outline, "BrushColor").AsInt32(), *c.brushColour);
    } else {
        EXPECT_TRUE(Property(outline, "BrushColor").IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Import, Hatches, ::testing::ValuesIn(kHatchCases),
                         [](const ::testing::TestParamInfo<HatchCase>& row) {
                             return std::string(row.param.name);
                         });

using HatchBoundaries = DxfTest;

// The clockwise half circle lies right of the square, as the counter-
// clockwise one does: every point between x = 30 and x = 36.
TEST_F(HatchBoundaries, ClockwiseArcEdgesBulgeTheWayTheyAreDrawn) {
    const GraphicRecord& outline = OnLayer(Import("hatches.dxf"), "hatch-clockwise");
    double right = 0;
    for (const Point2& p : Points(outline)) {
        EXPECT_GE(p.x, 30 - 1e-12);
        right = std::max(right, p.x);
    }
    EXPECT_NEAR(right, 36, 1e-12);
}

}  // namespace
}  // namespace korvane::host::dxf::testing
