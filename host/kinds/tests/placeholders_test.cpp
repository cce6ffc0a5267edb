/*
 * Tests the IntProp kind, the six dimension kinds and the placeholder types. An IntProp's child 0
 * carries an Info value and, for cosmetic width, the wide-line loops. Each dimension kind has its
 * own type name and point count, and each placeholder type is a closed footprint with a kind code
 * of its own. Every check reads back through the fixture's object-model readers.
 */
#include "host/kinds/placeholders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "host/kinds/info_values.h"
#include "host/kinds/int_prop.h"
#include "host/kinds/kind_codes.h"
#include "kinds_fixture.h"

namespace korvane::host::kinds::testing {
namespace {

using Placeholders = KindsFixture;
using IntProps = KindsFixture;

// A 4 by 4 square given open; kinds that close it show 5 vertices.
const Piece kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};

TEST_F(IntProps, ChildZeroInfoSaysWhatItHolds) {
    const GraphicPtr brush = G(AddIntProp(*drawing, kSquare, true));
    EXPECT_EQ(brush->TypeName(), "KRV50IntProp");
    EXPECT_EQ(brush->Closed(), kTrue);
    EXPECT_EQ(Vertices(brush).size(), 5u);
    ASSERT_EQ(ChildCount(brush), 1);
    EXPECT_EQ(Info(Child(brush, 0)), kInfoBrushCosmetic);

    const GraphicPtr wide =
        G(AddIntProp(*drawing, kSquare, true, {.info = kInfoLineWidthCosmetic, .width = 0.5}));
    const std::vector<Piece> loops = SplitAtPenUp(Child(wide, 0));
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_NEAR(std::abs(Area(loops[0])), 4.5 * 4.5, 1e-9);
    EXPECT_NEAR(std::abs(Area(loops[1])), 3.5 * 3.5, 1e-9);

    const GraphicPtr open =
        G(AddIntProp(*drawing, kSquare, false, {.info = kInfoLineWidthCosmetic}));
    EXPECT_EQ(open->Closed(), kFalse);
    // An open path's wide line is a single band, not two loops.
    EXPECT_EQ(SplitAtPenUp(Child(open, 0)).size(), 1u);

    // Any other Info string is stored as given.
    EXPECT_EQ(Info(Child(G(AddIntProp(*drawing, kSquare, true, {.info = "Hatch"})), 0)), "Hatch");
}

TEST_F(Placeholders, DimensionsTakeTheirVertices) {
    const struct {
        DimensionKind kind;
        const char* typeName;
        std::vector<Point2> points;
    } cases[] = {
        {DimensionKind::Linear, "KRV25DimLin", {{0, 0}, {4, 0}, {2, 1}}},
        {DimensionKind::Datum, "KRV25DimDat", {{0, 0}, {1, 1}}},
        {DimensionKind::Angular, "KRV25DimAng", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {DimensionKind::Radial, "KRV25DimRad", {{0, 0}, {1, 0}}},
        {DimensionKind::Diameter, "KRV25DimDia", {{-1, 0}, {1, 0}}},
        {DimensionKind::Leader, "KRV25DimLead", {{0, 0}, {1, 1}, {3, 1}}},
    };
    for (const auto& c : cases) {
        const GraphicPtr dimension = G(AddDimension(*drawing, c.kind, c.points));
        EXPECT_EQ(dimension->TypeName(), c.typeName);
        EXPECT_EQ(Vertices(dimension).size(), c.points.size()) << c.typeName;
        EXPECT_EQ(dimension->Closed(), kFalse);
        // One point is too few for every dimension kind.
        EXPECT_THROW(AddDimension(*drawing, c.kind, {{0, 0}}), HostError) << c.typeName;
    }
    // Three points are refused for a radial dimension.
    EXPECT_THROW(AddDimension(*drawing, DimensionKind::Radial, {{0, 0}, {1, 0}, {2, 0}}),
                 HostError);
}

TEST_F(Placeholders, EveryPlaceholderTypeIsAClosedDrawableFootprint) {
    std::set<std::int32_t> codes;
    for (const std::string& typeName : PlaceholderTypeNames()) {
        const GraphicPtr solid = G(AddPlaceholder(*drawing, typeName, kSquare, true));
        EXPECT_EQ(solid->TypeName(), typeName);
        EXPECT_EQ(solid->Closed(), kTrue);
        EXPECT_EQ(Vertices(solid).size(), 5u);
        codes.insert(drawing->Store().Find(solid->ID())->kind);
    }
    // Each type has a kind code of its own, apart from the plain outline's.
    EXPECT_EQ(codes.size(), PlaceholderTypeNames().size());
    EXPECT_EQ(codes.count(KindCodeOf("GRAPHIC")), 0u);
    // The plain outline type is not accepted as a placeholder.
    EXPECT_THROW(AddPlaceholder(*drawing, "GRAPHIC", kSquare, true), HostError);
}

}  // namespace
}  // namespace korvane::host::kinds::testing
