/*
 * Tests ExplodeGraphic and ExplodeGraphics, which fill a TemporaryGraphicSet from graphics of the
 * drawing: some graphics go in as they are, and others as chains made for the set. Each test adds
 * graphics through the kinds helpers, explodes them into the fixture's set, and compares the set's
 * members or their vertices with those read from the graphic's record or from its children's
 * records. Members labels each entry. PiecesOf splits a child's vertex list into the chains the
 * set is expected to hold. Child reads a graphic's nth child. Calling Clear between parts of a
 * test empties the set, so later checks see only the new members.
 */
#include "vantric/explode_graphics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "host/kinds/info_values.h"
#include "pick_fixture.h"

namespace vantric::testing {
namespace {

namespace kinds = korvane::host::kinds;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both loops repeat their first vertex and so have 5 vertices each; that is the "5" that Members
// reports for each of them.
const Piece kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
const Piece kHole = {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};

class ExplodeGraphicsTest : public BoundaryTest {
  protected:
    // Explodes one graphic into the fixture's set.
    void Explode(GraphicId id) { ExplodeGraphic(G(id), set); }

    // The set's members: "own" for a graphic of the drawing used as it is,
    // else the number of vertices of the chain made for the set.
    std::vector<std::string> Members() const {
        std::vector<std::string> members;
        for (std::int32_t i = 0; i < set.Count(); ++i) {
            const GraphicId id = set.Item(i)->ID();
            // Chains made for the set are labelled by vertex count so the expectations do not
            // depend on the ids the set gives them, while the drawing's own graphics are labelled
            // by their id.
            members.push_back(set.IsMadeForSet(i) ? std::to_string(VerticesOf(id).size())
                                                  : "own " + std::to_string(id));
        }
        return members;
    }

    // The vertices of the chains of child `child` cut at its pen-up vertices,
    // each keeping (or not) its own pen-down flag.
    std::vector<std::vector<VertexRecord>> PiecesOf(GraphicId id, bool keepFlags) const {
        std::vector<std::vector<VertexRecord>> pieces;
        const std::vector<VertexRecord>& v = VerticesOf(id);
        for (std::size_t i = 0; i < v.size(); ++i) {
            // A new piece starts at the first vertex and at every pen-up vertex; for example,
            // flags down, down, up, down give two pieces of two vertices each.
            if (i == 0 || !v[i].penDown) pieces.emplace_back();
            VertexRecord copied = v[i];
            // Without keepFlags, the pen-up that started a piece is cleared as well, so every
            // piece is all pen-down.
            if (!keepFlags) copied.penDown = true;
            pieces.back().push_back(copied);
        }
        return pieces;
    }

    GraphicId Child(GraphicId id, std::size_t index) const {
        // at throws when the index is past the children, which fails the test instead of reading
        // out of range.
        return Record(id)->children.at(index);
    }

    // gtest makes a new fixture for each test, so every test starts with an empty set over the
    // drawing's graphics.
    TemporaryGraphicSet set{drawing->Graphics()};
};

TEST_F(ExplodeGraphicsTest, OutlinesAreCutAndGroupsExplodedMemberByMember) {
    const GraphicId group = kinds::AddGroup(*drawing);
    kinds::AddOutline(*drawing, {kSquare, kHole}, true, {.owner = group});
    kinds::AddLine(*drawing, {20, 0}, {30, 0}, {.owner = group});
    kinds::AddData(*drawing, group, {{"Tag", korvane::Variant("bolts")}});
    // A graphic marked by one "DATA" child is used as it is.
    const GraphicId marked = Outline({kSquare});
    kinds::AddData(*drawing, marked);

    Explode(group);
    Explode(marked);
    // The group's outline gives two 5-vertex chains (square and hole), its line gives a 2-vertex
    // chain, its DATA child gives nothing, and the marked square stays its own graphic.
    EXPECT_THAT(Members(), ElementsAre("5", "5", "2", "own " + std::to_string(marked)));
    EXPECT_EQ(MemberVertices(set)[1], Down(kHole));
}

TEST_F(ExplodeGraphicsTest, NeverBoundariesSkippedAndUnknownTypesAreNotUsed) {
    const Piece footprint = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Points, dimensions, placeholders of these type names, and graphics added with skip set all
    // give no member.
    for (GraphicId id : {
             kinds::AddPoint(*drawing, {0, 0}),
             kinds::AddDimension(*drawing, kinds::DimensionKind::Linear, {{0, 0}, {1, 0}, {0, 1}}),
             kinds::AddPlaceholder(*drawing, "KRV40CUBE", footprint, true),
             kinds::AddPlaceholder(*drawing, "INSERT", footprint, true),
             kinds::AddPlaceholder(*drawing, "3DMESH", footprint, true),
             kinds::AddOutline(*drawing, {kSquare}, true, {.skip = true}),
             kinds::AddCircle(*drawing, kinds::Circle({0, 0}, 1), {}, {.skip = true}),
         }) {
        Explode(id);
    }
    EXPECT_THAT(Members(), IsEmpty());
}

TEST_F(ExplodeGraphicsTest, CirclesAndArcsGoInAsTheyAreUnlessDrawnWide) {
    const kinds::CircleStyle wide{.cosmeticWidth = 0.2};
    const GraphicId plain = kinds::AddCircle(*drawing, kinds::Circle({0, 0}, 1));
    const GraphicId marked = kinds::AddCircle(*drawing, kinds::Circle({0, 0}, 2));
    kinds::AddData(*drawing, marked);
    const GraphicId hatched =
        kinds::AddCircle(*drawing, kinds::Circle({0, 0}, 3), {.brushStyle = "Hatch"});
    const GraphicId arc = kinds::AddArc(*drawing, kinds::CircularArc({0, 0}, 1, 0, 2));
    // Plain, DATA-marked and hatched circles and the arc are all kept as their own graphics, in
    // the order they were exploded.
    for (GraphicId id : {plain, marked, hatched, arc}) Explode(id);
    EXPECT_THAT(Members(),
                ElementsAre("own " + std::to_string(plain), "own " + std::to_string(marked),
                            "own " + std::to_string(hatched), "own " + std::to_string(arc)));
    set.Clear();

    // Drawn wide, the outline of the ring (outer and inner loop) is the
    // boundary, each vertex keeping its pen-down flag.
    const GraphicId ring = kinds::AddCircle(*drawing, kinds::Circle({0, 0}, 1), wide);
    Explode(ring);
    // The wide ring's first child holds its outline; cutting it at pen-up vertices gives the outer
    // and inner loops.
    const auto ringPieces = PiecesOf(Child(ring, 0), true);
    ASSERT_EQ(ringPieces.size(), 2u);
    EXPECT_EQ(MemberVertices(set), ringPieces);
    // The inner loop begins with a pen-up vertex, and the set keeps that flag.
    EXPECT_FALSE(ringPieces[1][0].penDown);
    set.Clear();

    const GraphicId wideHatched = kinds::AddCircle(*drawing, kinds::Circle({0, 0}, 1),
                                                   {.brushStyle = "Hatch", .cosmeticWidth = 0.2});
    const GraphicId wideArc = kinds::AddArc(*drawing, kinds::CircularArc({0, 0}, 1, 0, 2), wide);
    const GraphicId wideFullArc =
        kinds::AddArc(*drawing, kinds::CircularArc({0, 0}, 1, 0, 2 * std::numbers::pi), wide);
    for (GraphicId id : {wideHatched, wideArc, wideFullArc}) Explode(id);
    // Three members are expected: the two loops of the wide hatched circle and the wide arc's one
    // chain; the full-turn wide arc adds nothing.
    const auto hatchedPieces = PiecesOf(Child(wideHatched, 0), true);
    const auto arcPieces = PiecesOf(Child(wideArc, 0), true);
    ASSERT_EQ(arcPieces.size(), 1u);
    // The closed (full-turn) arc drawn wide is not used.
    EXPECT_EQ(MemberVertices(set), (std::vector{hatchedPieces[0], hatchedPieces[1], arcPieces[0]}));
}

TEST_F(ExplodeGraphicsTest, RegionGivesItsBoundaryLoopsAndStaysAsItWas) {
    const GraphicId region = kinds::AddRegion(*drawing, {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                              {{{2, 2}, {4, 2}, {4, 4}, {2, 4}}});
    // The snapshot taken before exploding shows that exploding leaves the region unchanged.
    const GraphicSnapshot before = Snapshot(region);
    Explode(region);
    // The region was given 4-point loops, but its chains match kSquare and kHole, which repeat
    // their start vertex.
    EXPECT_EQ(MemberVertices(set), (std::vector{Down(kSquare), Down(kHole)}));
    EXPECT_EQ(Snapshot(region), before);
}

TEST_F(ExplodeGraphicsTest, DoubleLinesAndWallsGiveTheirSidesButNotTheirGaps) {
    // A two-segment path of width 1 with one opening between 5 and 8 along it.
    const kinds::DoubleLineSpec spec{
        .path = {{0, 0}, {20, 0}, {20, 10}}, .width = 1, .openings = {{.from = 5, .to = 8}}};
    for (GraphicId id : {kinds::AddDoubleLine(*drawing, spec), kinds::AddWall(*drawing, spec)}) {
        SCOPED_TRACE(Record(id)->typeName);
        std::vector<std::vector<VertexRecord>> sides;
        std::size_t gaps = 0;
        // Children are sorted by their Info value: gap children are counted, and every other child
        // contributes its first piece, all pen-down, as a side.
        for (GraphicId child : Record(id)->children) {
            const korvane::host::PropertyEntry* info = Record(child)->properties.Find("Info");
            if (info->Current().AsString() == kinds::kInfoGap) {
                ++gaps;
            } else {
                sides.push_back(PiecesOf(child, false).at(0));
            }
        }
        // Checking the children first means that the later equality shows the set takes both sides
        // and leaves out the gap.
        ASSERT_EQ(sides.size(), 2u);
        ASSERT_EQ(gaps, 1u);
        Explode(id);
        EXPECT_EQ(MemberVertices(set), sides);
        // Emptied so that the wall's pass compares only its own members.
        set.Clear();
    }
}

TEST_F(ExplodeGraphicsTest, OutlineTextGivesEachGlyphLoop) {
    const GraphicId outlined = kinds::AddTextOutline(*drawing, {.text = "B", .anchor = {0, 0}});
    const GraphicId plain = kinds::AddText(*drawing, {.text = "B", .anchor = {5, 0}});
    Explode(outlined);
    Explode(plain);
    // "B": its outline and its two counters.
    EXPECT_EQ(MemberVertices(set), PiecesOf(Child(outlined, 0), false));
    // A count of three means the plain text added nothing.
    EXPECT_EQ(set.Count(), 3);
}

TEST_F(ExplodeGraphicsTest, CurvesGoInAsTheyAreUnlessDrawnWide) {
    const std::vector<korvane::Point2> through = {{0, 0}, {5, 3}, {10, 0}};
    const GraphicId plain = kinds::AddCurve(*drawing, through, false);
    Explode(plain);
    EXPECT_THAT(Members(), ElementsAre("own " + std::to_string(plain)));
    set.Clear();

    // Open and wide: the chain around the line, one graphic, all pen-down.
    const GraphicId openWide = kinds::AddCurve(*drawing, through, false, {.cosmeticWidth = 0.5});
    // Closed and wide: the outer and the inner loop.
    const Piece square = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
    const GraphicId closedWide =
        kinds::AddPolyline(*drawing, {square}, true, {.cosmeticWidth = 0.5});
    Explode(openWide);
    Explode(closedWide);
    // The stroke of a wide curve is read from the first child of its second child.
    const GraphicId openStroke = Child(Child(openWide, 1), 0);
    const GraphicId closedStroke = Child(Child(closedWide, 1), 0);
    std::vector<VertexRecord> wholeOpen = VerticesOf(openStroke);
    // The open wide curve is expected as a single chain with every vertex pen-down.
    for (VertexRecord& v : wholeOpen) v.penDown = true;
    const auto closedPieces = PiecesOf(closedStroke, false);
    ASSERT_EQ(closedPieces.size(), 2u);
    EXPECT_EQ(MemberVertices(set), (std::vector{wholeOpen, closedPieces[0], closedPieces[1]}));
}

TEST_F(ExplodeGraphicsTest, OutlinesWithPropertiesFollowTheirInfo) {
    const Piece square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const GraphicId brush = kinds::AddIntProp(*drawing, square, true, {.info = "Brush_Cosmetic"});
    const GraphicId wideClosed =
        kinds::AddIntProp(*drawing, square, true, {.info = "Line_Width_Cosmetic", .width = 0.5});
    const GraphicId wideOpen =
        kinds::AddIntProp(*drawing, square, false, {.info = "Line_Width_Cosmetic", .width = 0.5});
    const GraphicId other = kinds::AddIntProp(*drawing, square, true, {.info = "Dashed"});
    for (GraphicId id : {brush, wideClosed, wideOpen, other}) Explode(id);

    // The fill's own outline; the wide closed outline's two loops; the wide
    // open outline's one chain; nothing for any other "Info".
    std::vector<std::vector<VertexRecord>> expected;
    std::vector<VertexRecord> own = VerticesOf(brush);
    for (VertexRecord& v : own) v.penDown = true;
    expected.push_back(own);
    for (const auto& piece : PiecesOf(Child(wideClosed, 0), false)) expected.push_back(piece);
    std::vector<VertexRecord> wholeOpen = VerticesOf(Child(wideOpen, 0));
    for (VertexRecord& v : wholeOpen) v.penDown = true;
    expected.push_back(wholeOpen);
    EXPECT_EQ(MemberVertices(set), expected);
    // One member for the fill, two for the wide closed outline and one for the wide open outline;
    // "Dashed" adds none.
    EXPECT_EQ(set.Count(), 4);
}

TEST_F(ExplodeGraphicsTest, PickListIsExplodedItemByItemAndClearingLeavesTheDrawingAsItWas) {
    const GraphicId plate = Outline({kSquare, kHole});
    const GraphicId circle = kinds::AddCircle(*drawing, kinds::Circle({20, 5}, 2));
    const GraphicSnapshot plateBefore = Snapshot(plate);
    // Store size taken before picking so the test can show that Clear removes everything added for
    // the set.
    const auto graphics = drawing->Store().Size();

    // Newest first: the circle, then the plate's two loops.
    ExplodeGraphics(*picking->PickRect(-1, -1, 30, 30), set);
    EXPECT_THAT(Members(), ElementsAre("own " + std::to_string(circle), "5", "5"));
    set.Clear();
    // After Clear, the store size, the top-level order and the plate's snapshot all match their
    // state before exploding.
    EXPECT_EQ(drawing->Store().Size(), graphics);
    EXPECT_THAT(drawing->Store().TopLevel(), ElementsAre(plate, circle));
    EXPECT_EQ(Snapshot(plate), plateBefore);
}

}  // namespace
}  // namespace vantric::testing
