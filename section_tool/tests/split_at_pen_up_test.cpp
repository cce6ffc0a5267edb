/*
 * Tests SplitAtPenUp, which reads a chain's vertices and adds one new graphic per piece to a
 * TemporaryGraphicSet, cutting where a vertex has its pen up. Each case builds a chain from a flag
 * string, splits it and compares each piece's vertices, while checking that the source chain is
 * unchanged. The set tests check that Clear and destruction delete only the graphics the set made,
 * keep the ones merely added, and cope with ones the user already deleted.
 */
#include "vantric/split_at_pen_up.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pick_fixture.h"
#include "vantric/section_tool_error.h"

namespace vantric::testing {
namespace {

using ::testing::IsEmpty;

// One parameter row: a name for the instance, the per-vertex pen flags and the expected pieces as
// inclusive x ranges.
struct SplitCase {
    const char* name;
    // 'D' pen down, 'U' pen up, one per vertex; vertex i lies at x = i.
    std::string flags;
    // The x of each piece's first and last vertex.
    std::vector<std::pair<int, int>> pieces;
};

// Lets gtest print a failing row by its name.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitAtPenUpCases : public BoundaryTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitAtPenUpCases, CutsIntoPiecesOfDownVertices) {
    std::vector<VertexRecord> chain;
    for (std::size_t i = 0; i < GetParam().flags.size(); ++i) {
        // Every vertex has y = 1 and z = 0; only x and the pen flag vary.
        chain.push_back({static_cast<double>(i), 1, 0, GetParam().flags[i] == 'D'});
    }
    const GraphicId source = Chain(chain);
    const GraphicSnapshot before = Snapshot(source);

    TemporaryGraphicSet set(drawing->Graphics());
    SplitAtPenUp(*G(source), set);

    const auto members = MemberVertices(set);
    ASSERT_EQ(members.size(), GetParam().pieces.size());
    for (std::size_t p = 0; p < members.size(); ++p) {
        const auto [first, last] = GetParam().pieces[p];
        std::vector<VertexRecord> expected;
        for (int i = first; i <= last; ++i)
            expected.push_back({static_cast<double>(i), 1, 0, true});
        EXPECT_EQ(members[p], expected) << "piece " << p;
        // Every piece was made by the set, so Clear deletes it.
        EXPECT_TRUE(set.IsMadeForSet(static_cast<std::int32_t>(p)));
    }
    EXPECT_EQ(Snapshot(source), before);
}

// A pen-up vertex starts a new piece that includes it, and a piece needs at least two vertices; so
// a pen-up followed by another pen-up, a trailing one, or a lone first vertex gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Chains, SplitAtPenUpCases,
    ::testing::Values(SplitCase{"OnePiece", "DDDDD", {{0, 4}}},
                      SplitCase{"OutlineWithHole", "DDDDDUDDDD", {{0, 4}, {5, 9}}},
                      SplitCase{"TwoHoles", "DDDDUDDDUDD", {{0, 3}, {4, 7}, {8, 10}}},
                      // Vertex 0's own flag is never read.
                      SplitCase{"FirstVertexPenUp", "UDD", {{0, 2}}},
                      // A lone pen-up vertex starts no piece.
                      SplitCase{"TwoPenUpsInARow", "DDUUDD", {{0, 1}, {3, 5}}},
                      SplitCase{"TrailingPenUp", "DDDU", {{0, 2}}},
                      SplitCase{"NothingDownAfterTheFirst", "DUU", {}},
                      SplitCase{"SingleVertex", "D", {}}, SplitCase{"NoVertices", "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

using TemporarySet = BoundaryTest;

TEST_F(TemporarySet, ClearDeletesOnlyWhatWasMadeForTheSet) {
    const GraphicId own = Outline({{{0, 0}, {1, 0}, {1, 1}}});
    const auto graphicsBefore = drawing->Store().Size();
    TemporaryGraphicSet set(drawing->Graphics());
    set.Add(G(own));
    // The graphic from AddNew sits at position 1 and is made for the set; the outline added at 0
    // is not.
    const GraphicId made = set.AddNew()->ID();
    // Made chains are kept out of boundary searches while they exist.
    EXPECT_TRUE(Record(made)->skip);
    EXPECT_FALSE(set.IsMadeForSet(0));
    EXPECT_TRUE(set.IsMadeForSet(1));

    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_FALSE(Exists(made));
    EXPECT_TRUE(Exists(own));
    EXPECT_EQ(drawing->Store().Size(), graphicsBefore);
    // After Clear, asking for an item that no longer exists throws SectionToolError.
    EXPECT_THROW(set.Item(0), SectionToolError);
}

TEST_F(TemporarySet, GoingOutOfScopeEmptiesIt) {
    GraphicId made = 0;
    {
        TemporaryGraphicSet set(drawing->Graphics());
        made = set.AddNew()->ID();
        // A chain someone else deleted meanwhile is simply gone.
        drawing->UserDelete(set.AddNew()->ID());
    }
    EXPECT_FALSE(Exists(made));
    // Nothing the set made is left at top level once it is destroyed.
    EXPECT_THAT(drawing->Store().TopLevel(), IsEmpty());
}

}  // namespace
}  // namespace vantric::testing
