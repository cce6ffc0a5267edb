/*
 * Tests plain outlines, lines, groups, data children, points and the GraphicOptions fields, and
 * checks that bad input throws HostError and leaves the store empty. Multi-piece outlines are read
 * back with SplitAtPenUp, so the pen-up flags between pieces decide how the pieces come apart.
 */
#include "host/kinds/outlines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "host/kinds/kind_codes.h"
#include "host/kinds/kind_error.h"
#include "kinds_fixture.h"

namespace korvane::host::kinds::testing {
namespace {

using Outlines = KindsFixture;

// Three 4-point pieces: a 10 by 10 square, area 100, and two 2 by 2 holes, area 4 each.
const Piece kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Piece kHole = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
const Piece kOtherHole = {{6, 6}, {8, 6}, {8, 8}, {6, 8}};

TEST_F(Outlines, ClosedOutlineWithHolesClosesEachPieceOnItself) {
    const GraphicPtr plate = G(AddOutline(*drawing, {kSquare, kHole, kOtherHole}, true));
    EXPECT_EQ(plate->TypeName(), "GRAPHIC");
    EXPECT_EQ(plate->Closed(), kTrue);
    EXPECT_EQ(ChildCount(plate), 0);

    const std::vector<VertexSeen> v = Vertices(plate);
    // Each of the three pieces is closed on itself with 4 + 1 vertices, which gives 15.
    ASSERT_EQ(v.size(), 15u);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Vertices 5 and 10 start the holes with the pen up.
        EXPECT_EQ(v[i].penDown, i != 5 && i != 10) << "vertex " << i;
    }
    // The figure ends on the last hole's own first vertex: nothing joins the
    // last hole back to the outer loop.
    const std::vector<Piece> pieces = SplitAtPenUp(plate);
    ASSERT_EQ(pieces.size(), 3u);
    for (const Piece& piece : pieces) EXPECT_TRUE(IsClosedChain(piece));
    EXPECT_DOUBLE_EQ(std::abs(Area(pieces[0])), 100);
    EXPECT_DOUBLE_EQ(std::abs(Area(pieces[1])), 4);
    EXPECT_DOUBLE_EQ(std::abs(Area(pieces[2])), 4);
}

TEST_F(Outlines, OpenLineAndAlreadyClosedPieceAreKeptAsGiven) {
    const GraphicPtr line = G(AddLine(*drawing, {1, 2}, {3, 4}));
    EXPECT_EQ(line->Closed(), kFalse);
    ASSERT_EQ(Vertices(line).size(), 2u);
    EXPECT_EQ(Vertices(line)[1].x, 3);

    Piece closedByCaller = kSquare;
    closedByCaller.push_back(kSquare.front());
    // A piece that already ends on its first point is not closed again: 4 + 1 = 5 vertices, not 6.
    EXPECT_EQ(Vertices(G(AddOutline(*drawing, {closedByCaller}, true))).size(), 5u);
}

TEST_F(Outlines, GroupHoldsMembersAndDataChildren) {
    const GraphicId group = AddGroup(*drawing);
    // The owner option puts the line inside the group as child 0.
    const GraphicId line = AddLine(*drawing, {0, 0}, {1, 0}, {.owner = group});
    const GraphicId data = AddData(*drawing, group, {{"Tag", Variant("bolt")}});

    const GraphicPtr g = G(group);
    EXPECT_EQ(g->TypeName(), "GRAPHIC");
    EXPECT_EQ(drawing->Store().Find(group)->kind, kKindGroup);
    // The group has no vertices of its own; its members are its children, in the order they were
    // added.
    EXPECT_EQ(Vertices(g).size(), 0u);
    ASSERT_EQ(ChildCount(g), 2);
    EXPECT_EQ(Child(g, 0)->ID(), line);
    EXPECT_EQ(Child(g, 1)->ID(), data);
    EXPECT_EQ(Child(g, 1)->TypeName(), "DATA");
    EXPECT_EQ(Vertices(Child(g, 1)).size(), 0u);
    EXPECT_EQ(Child(g, 1)->Properties()->Item("Tag")->Value(), Variant("bolt"));
    EXPECT_EQ(drawing->Store().Find(line)->kind, kKindGraphic);
}

TEST_F(Outlines, OptionsNameSkipAndTypedProperties) {
    const GraphicPtr point = G(AddPoint(
        *drawing, {5, 6},
        {.name = "Section",
         .skip = true,
         .properties = {{"PenWidth", Variant(0.01)}, {"Layer16", Variant(std::int16_t{3})}}}));
    EXPECT_EQ(point->TypeName(), "KRV30POINT");
    EXPECT_EQ(point->Name(), "Section");
    EXPECT_EQ(point->Skip(), kTrue);
    // A typed property keeps its Int16 type.
    EXPECT_EQ(point->Properties()->Item("Layer16")->Value().type(), Variant::Type::Int16);
    EXPECT_EQ(point->Properties()->Item("PenWidth")->Value(), Variant(0.01));
    ASSERT_EQ(Vertices(point).size(), 1u);
    // A point is a single vertex and stays open.
    EXPECT_EQ(point->Closed(), kFalse);
}

TEST_F(Outlines, BadInputIsRefusedAndLeavesNothingBehind) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"no pieces", [&] { AddOutline(*drawing, {}, true); }},
        {"one-point piece",
         [&] {
             AddOutline(*drawing, {kSquare, {{1, 1}}}, true);
         }},
        {"not finite",
         [&] {
             AddLine(*drawing, {0, nan}, {1, 1});
         }},
        {"data at top level", [&] { AddData(*drawing, kNoGraphic); }},
        // The host refuses a property without a name after the graphic is
        // made: the half-made graphic goes again.
        {"unnamed property",
         [&] {
             AddLine(*drawing, {0, 0}, {1, 1}, {.properties = {{"", 1.0}}});
         }},
    };
    for (const auto& [what, build] : cases) {
        // Each case must throw and leave the store empty, including the one that fails after its
        // graphic was made.
        EXPECT_THROW(build(), HostError) << what;
        EXPECT_EQ(drawing->Store().Size(), 0u) << what;
    }
    // An unknown type name has no kind code.
    EXPECT_THROW(KindCodeOf("KRV99Unknown"), KindError);
}

}  // namespace
}  // namespace korvane::host::kinds::testing
