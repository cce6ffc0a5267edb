#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dxf_fixture.h"
#include "host/kinds/circles.h"

namespace korvane::host::dxf::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

Point2 Turned30(double x, double y) {
    return {x * std::cos(30 * kDegree) - y * std::sin(30 * kDegree),
            x * std::sin(30 * kDegree) + y * std::cos(30 * kDegree)};
}

// The block "Leg" (base point (1, 0)) holds a line from (1, 0) to (3, 0), a
// circle of radius 0.5 at (2, 1) and a quarter arc of radius 1 round (1, 0)
// from 0 to 90 degrees; each reference places it differently.
struct LegCase {
    const char* name;
    const char* layer;
    std::vector<Point2> line;
    CircleGeometry circle;
    const char* circleType;
    CircleGeometry arc;
};

void PrintTo(const LegCase& c, std::ostream* os) {
    *os << c.name;
}

const LegCase kLegCases[] = {
    {"Plain",
     "insert-plain",
     {{10, 0}, {12, 0}},
     kinds::Circle({11, 1}, 0.5),
     "CIRCLE",
     kinds::CircularArc({10, 0}, 1, 0, kPi / 2)},
    {"TurnedByAQuarter",
     "insert-rotated",
     {{20, 0}, {20, 2}},
     kinds::Circle({19, 1}, 0.5),
     "CIRCLE",
     kinds::CircularArc({20, 0}, 1, kPi / 2, kPi)},
    // A negative x scale mirrors: the arc keeps running counter-clockwise,
    // now from 90 to 180 degrees.
    {"MirroredByNegativeScale",
     "insert-mirrored",
     {{30, 0}, {28, 0}},
     kinds::Circle({29, 1}, 0.5),
     "CIRCLE",
     kinds::CircularArc({30, 0}, 1, kPi / 2, kPi)},
    {"MirroredBySeenFromBelow",
     "insert-from-below",
     {{70, 0}, {68, 0}},
     kinds::Circle({69, 1}, 0.5),
     "CIRCLE",
     kinds::CircularArc({70, 0}, 1, kPi / 2, kPi)},
    // Scaled 2 by 0.5 and turned by 30 degrees: the circle becomes an
    // ellipse with its long axis along the turned x axis.
    {"StretchedAndTurned",
     "insert-stretched",
     {{40, 0}, {40 + Turned30(4, 0).x, Turned30(4, 0).y}},
     kinds::Ellipse({40 + Turned30(2, 0.5).x, Turned30(2, 0.5).y}, 1, 0.25, 30 * kDegree),
     "CIRCLE",
     kinds::EllipticalArc({40, 0}, 2, 0.25, 30 * kDegree, 0, kPi / 2)},
};

class BlockReferences : public DxfTest, public ::testing::WithParamInterface<LegCase> {};

TEST_P(BlockReferences, BecomeGroupsOfTheBlockPlacedByTheirTransform) {
    const LegCase& c = GetParam();
    const GraphicRecord& group = OnLayer(Import("blocks.dxf"), c.layer);
    EXPECT_EQ(group.kind, 7);
    EXPECT_EQ(group.typeName, "GRAPHIC");
    ASSERT_EQ(group.children.size(), 3u);
    const GraphicRecord& line = Child(group, 0);
    const GraphicRecord& circle = Child(group, 1);
    const GraphicRecord& arc = Child(group, 2);
    EXPECT_EQ(line.typeName, "GRAPHIC");
    ExpectPoints(Points(line), c.line);
    EXPECT_EQ(circle.typeName, c.circleType);
    ExpectSameGeometry(circle.circle, c.circle);
    EXPECT_EQ(arc.typeName, "ARC");
    ExpectSameGeometry(arc.circle, c.arc);
    // Members drawn on layer "0" take the layer of the reference.
    for (const GraphicRecord* member : {&line, &circle, &arc}) EXPECT_EQ(member->layer, c.layer);
}

INSTANTIATE_TEST_SUITE_P(Leg, BlockReferences, ::testing::ValuesIn(kLegCases),
                         [](const ::testing::TestParamInfo<LegCase>& row) {
                             return std::string(row.param.name);
                         });

using Blocks = DxfTest;

// "Frame" holds a reference to "Leg" turned by 180 degrees, a line on layer
// "0" and one on a layer of its own; it is placed at (50, 0), scaled by 2.
TEST_F(Blocks, NestedReferencesComposeTheirTransformsAndPassOnTheirLayer) {
    const GraphicRecord& frame = OnLayer(Import("blocks.dxf"), "insert-nested");
    ASSERT_EQ(frame.children.size(), 3u);
    const GraphicRecord& leg = Child(frame, 0);
    EXPECT_EQ(leg.kind, 7);
    ASSERT_EQ(leg.children.size(), 3u);
    ExpectPoints(Points(Child(leg, 0)), {{50, 0}, {46, 0}});
    ExpectSameGeometry(Child(leg, 1).circle, kinds::Circle({48, -2}, 1));
    ExpectSameGeometry(Child(leg, 2).circle, kinds::CircularArc({50, 0}, 2, kPi, 1.5 * kPi));
    EXPECT_EQ(Child(leg, 0).layer, "insert-nested");
    ExpectPoints(Points(Child(frame, 1)), {{50, 0}, {50, 10}});
    EXPECT_EQ(Child(frame, 1).layer, "insert-nested");
    ExpectPoints(Points(Child(frame, 2)), {{50, 10}, {60, 10}});
    EXPECT_EQ(Child(frame, 2).layer, "frame-own");
}

// Two columns 5 apart and three rows 4 apart: six copies in one group.
TEST_F(Blocks, ArrayReferencesRepeatTheBlockInEveryCell) {
    const GraphicRecord& array = OnLayer(Import("blocks.dxf"), "insert-array");
    ASSERT_EQ(array.children.size(), 6u * 3);
    std::vector<Point2> lineStarts;
    for (std::size_t cell = 0; cell < 6; ++cell)
        lineStarts.push_back(Points(Child(array, 3 * cell))[0]);
    EXPECT_THAT(lineStarts, ElementsAre(Point2{60, 0}, Point2{65, 0}, Point2{60, 4}, Point2{65, 4},
                                        Point2{60, 8}, Point2{65, 8}));
}

// The attribute value shows as a text of the reference's group; the
// attribute definition in the block is not drawn.
TEST_F(Blocks, AttributesBecomeTextsOfTheGroup) {
    const ImportResult result = Import("blocks.dxf");
    const GraphicRecord& tagged = OnLayer(result, "insert-attributes");
    ASSERT_EQ(tagged.children.size(), 2u);
    ExpectPoints(Points(Child(tagged, 0)), {{80, 0}, {82, 0}});
    const GraphicRecord& text = Child(tagged, 1);
    EXPECT_EQ(text.typeName, "TEXT");
    EXPECT_EQ(Property(text, "Text").AsString(), "P1");
    EXPECT_EQ(result.skipped.at("ATTDEF"), 1);
}

// A block that places itself, and a reference to a block the file lacks, are
// skipped with a warning; the rest of the file is imported.
TEST_F(Blocks, SelfReferencesAndMissingBlocksAreSkippedWithAWarning) {
    const ImportResult result = Import("blocks.dxf");
    const GraphicRecord& loop = OnLayer(result, "insert-loop");
    ASSERT_EQ(loop.children.size(), 1u);
    ExpectPoints(Points(Child(loop, 0)), {{90, 0}, {91, 1}});
    EXPECT_FALSE(result.graphicsByLayer.contains("insert-missing"));
    EXPECT_EQ(result.skipped.at("INSERT"), 2);
    EXPECT_THAT(
        result.warnings,
        ::testing::Contains(HasSubstr("places the block \"Loop\" inside itself; it was skipped")));
    EXPECT_THAT(result.warnings,
                ::testing::Contains(
                    HasSubstr("refers to the block \"Nowhere\", which the file does not define")));
    EXPECT_EQ(result.graphics.size(), 9u);
}

}  // namespace
}  // namespace korvane::host::dxf::testing
