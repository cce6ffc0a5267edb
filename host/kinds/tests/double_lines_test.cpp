/*
 * Tests double lines and walls. Each graphic keeps its centre path as vertices and holds GRAPHIC
 * children that are either body pieces or gap pieces at openings, told apart by their Info. Pieces
 * sorts the children that way. The areas of the closed outlines then check lengths, widths and
 * mitred corners.
 */
#include "host/kinds/double_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/kinds/info_values.h"
#include "kinds_fixture.h"

namespace korvane::host::kinds::testing {
namespace {

using DoubleLines = KindsFixture;

// Children as Pieces sorts them: a child whose Info is kInfoGap is a gap, and every other child
// counts as a side.
struct Counted {
    std::vector<GraphicPtr> sides;
    std::vector<GraphicPtr> gaps;
};

// The children the exploder would use and those it leaves out.
Counted Pieces(const GraphicPtr& graphic) {
    Counted counted;
    for (std::int32_t i = 0; i < graphic->Graphics()->Count(); ++i) {
        const GraphicPtr child = graphic->Graphics()->Item(i);
        EXPECT_EQ(child->TypeName(), "GRAPHIC");
        EXPECT_GT(child->Vertices()->Count(), 2);
        const std::string info = child->Properties()->Item("Info")->Value().AsString();
        (info == kInfoGap ? counted.gaps : counted.sides).push_back(child);
    }
    return counted;
}

TEST_F(DoubleLines, OpeningSplitsTheBodyIntoSidePiecesAroundAGapPiece) {
    const GraphicPtr line = G(AddDoubleLine(
        *drawing, {.path = {{0, 0}, {10, 0}, {10, 10}}, .width = 1, .openings = {{4, 6}}}));
    EXPECT_EQ(line->TypeName(), "KRV25DblLine");
    EXPECT_EQ(line->Closed(), kFalse);
    EXPECT_EQ(Vertices(line).size(), 3u);

    const Counted pieces = Pieces(line);
    ASSERT_EQ(pieces.sides.size(), 2u);
    ASSERT_EQ(pieces.gaps.size(), 1u);
    // Body runs of length 4 and 6 + 8 (round the mitred corner) by width 1;
    // the gap 2 by 1.
    const Piece first = SplitAtPenUp(pieces.sides[0]).at(0);
    const Piece second = SplitAtPenUp(pieces.sides[1]).at(0);
    const Piece gap = SplitAtPenUp(pieces.gaps[0]).at(0);
    for (const Piece* p : {&first, &second, &gap}) EXPECT_TRUE(IsClosedChain(*p));
    EXPECT_NEAR(std::abs(Area(first)), 4, 1e-9);
    EXPECT_NEAR(std::abs(Area(second)), 14, 1e-9);
    EXPECT_NEAR(std::abs(Area(gap)), 2, 1e-9);
    // Every gap vertex lies between the opening's two ends along x.
    for (const Point2& p : gap) {
        EXPECT_GE(p.x, 4 - 1e-9);
        EXPECT_LE(p.x, 6 + 1e-9);
    }
}

TEST_F(DoubleLines, ClosedWallIsARingOrOnePieceAroundItsOpening) {
    const std::vector<Point2> room = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const GraphicPtr ring = G(AddWall(*drawing, {.path = room, .closed = true, .width = 1}));
    EXPECT_EQ(ring->TypeName(), "KRV60Wall");
    EXPECT_EQ(ring->Closed(), kTrue);
    const Counted loops = Pieces(ring);
    ASSERT_EQ(loops.sides.size(), 2u);
    EXPECT_TRUE(loops.gaps.empty());
    // A closed ring around a 10 by 10 room with width 1: the outer square is 11 by 11, area 121,
    // and the inner 9 by 9, area 81.
    EXPECT_NEAR(std::abs(Area(SplitAtPenUp(loops.sides[0]).at(0))), 121, 1e-9);
    EXPECT_NEAR(std::abs(Area(SplitAtPenUp(loops.sides[1]).at(0))), 81, 1e-9);

    // A door in the first wall: the body runs from the door round to it.
    const Counted door = Pieces(
        G(AddWall(*drawing, {.path = room, .closed = true, .width = 1, .openings = {{2, 3}}})));
    ASSERT_EQ(door.sides.size(), 1u);
    ASSERT_EQ(door.gaps.size(), 1u);
    // The ring's area, 121 - 81 = 40, minus the 1 by 1 door gap gives 39.
    EXPECT_NEAR(std::abs(Area(SplitAtPenUp(door.sides[0]).at(0))), 40 - 1, 1e-9);
}

TEST_F(DoubleLines, BadOpeningsAndWidthsAreRefused) {
    const std::vector<Point2> path = {{0, 0}, {10, 0}};
    // Zero width is refused.
    EXPECT_THROW(AddDoubleLine(*drawing, {.path = path, .width = 0}), HostError);
    // An opening from 8 to 12 runs past the end of a path 10 long.
    EXPECT_THROW(AddDoubleLine(*drawing, {.path = path, .width = 1, .openings = {{8, 12}}}),
                 HostError);
    // Overlapping openings, 1–4 and 3–5, are refused.
    EXPECT_THROW(AddDoubleLine(*drawing, {.path = path, .width = 1, .openings = {{1, 4}, {3, 5}}}),
                 HostError);
    // An opening whose end comes before its start is refused.
    EXPECT_THROW(AddWall(*drawing, {.path = path, .width = 1, .openings = {{5, 2}}}), HostError);
    EXPECT_EQ(drawing->Store().Size(), 0u);
}

}  // namespace
}  // namespace korvane::host::kinds::testing
