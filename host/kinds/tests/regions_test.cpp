/*
 * Checks that AddRegion turns an outer piece and its hole pieces into a closed KRV70Region with
 * two children. Child 0 is the fill, drawn as one piece. The last child is the boundary, and it
 * splits at pen-up vertices into one closed loop per piece.
 */
#include "host/kinds/regions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/kinds/info_values.h"
#include "kinds_fixture.h"

namespace korvane::host::kinds::testing {
namespace {

using Regions = KindsFixture;

const Piece kOuter = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Piece kHoleA = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
const Piece kHoleB = {{5, 5}, {9, 5}, {9, 9}, {5, 9}};

TEST_F(Regions, LastChildHoldsEveryLoopAndClosingItChangesNone) {
    const GraphicPtr region = G(AddRegion(*drawing, kOuter, {kHoleA, kHoleB}));
    EXPECT_EQ(region->TypeName(), "KRV70Region");
    EXPECT_EQ(region->Closed(), kTrue);
    ASSERT_EQ(ChildCount(region), 2);
    EXPECT_EQ(Info(Child(region, 0)), kInfoFill);
    EXPECT_EQ(SplitAtPenUp(Child(region, 0)).size(), 1u);

    const GraphicPtr boundary = Child(region, ChildCount(region) - 1);
    EXPECT_EQ(Info(boundary), kInfoBoundary);
    // What the exploder does before splitting: the last vertex onto vertex 0.
    const VerticesPtr vertices = boundary->Vertices();
    const VertexPtr last = vertices->Item(vertices->Count() - 1);
    last->SetX(vertices->Item(0)->X());
    last->SetY(vertices->Item(0)->Y());

    const std::vector<Piece> loops = SplitAtPenUp(boundary);
    ASSERT_EQ(loops.size(), 3u);
    // Outer square 10×10 = 100, hole A 2×2 = 4, hole B 4×4 = 16, in the order the pieces were
    // passed.
    const double expected[] = {100, 4, 16};
    for (std::size_t i = 0; i < loops.size(); ++i) {
        EXPECT_TRUE(IsClosedChain(loops[i])) << i;
        EXPECT_DOUBLE_EQ(std::abs(Area(loops[i])), expected[i]) << i;
    }
}

TEST_F(Regions, RegionWithoutHolesIsOneLoop) {
    const GraphicPtr boundary = Child(G(AddRegion(*drawing, kOuter)), 1);
    // Four corners and one more vertex with no pen-up, so the boundary is a single loop.
    EXPECT_EQ(Vertices(boundary).size(), 5u);
    EXPECT_EQ(SplitAtPenUp(boundary).size(), 1u);
    // Two points cannot bound a region, so AddRegion raises HostError.
    EXPECT_THROW(AddRegion(*drawing, {{0, 0}, {1, 1}}), HostError);
}

}  // namespace
}  // namespace korvane::host::kinds::testing
