/*
 * Checks that outline text becomes a closed TEXT graphic in text mode 3, holding one GRAPHIC child
 * whose pen-up chains trace the glyphs. It also checks that GlyphOutlines turns the baseline by
 * the angle about the anchor, and that plain text stays open with no child. Bad text, height or
 * mode raise HostError.
 */
#include "host/kinds/text_outline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kinds_fixture.h"

namespace korvane::host::kinds::testing {
namespace {

using Texts = KindsFixture;

TEST_F(Texts, OutlineOfBHasItsBowlsAsChainsOfTheirOwn) {
    const GraphicPtr text =
        G(AddTextOutline(*drawing, {.text = "B", .anchor = {10, 20}, .height = 2}));
    EXPECT_EQ(text->TypeName(), "TEXT");
    EXPECT_EQ(text->Properties()->Item("TextMode")->Value(), Variant(std::int16_t{3}));
    EXPECT_EQ(text->Properties()->Item("Text")->Value(), Variant("B"));
    EXPECT_EQ(text->Closed(), kTrue);
    // The TEXT graphic keeps only the anchor as its vertex; the glyph geometry is in the child.
    ASSERT_EQ(Vertices(text).size(), 1u);
    EXPECT_EQ(Vertices(text)[0].x, 10);
    ASSERT_EQ(ChildCount(text), 1);

    const GraphicPtr outline = Child(text, 0);
    EXPECT_EQ(outline->TypeName(), "GRAPHIC");
    const std::vector<Piece> chains = SplitAtPenUp(outline);
    ASSERT_EQ(chains.size(), 3u);
    for (const Piece& chain : chains) EXPECT_TRUE(IsClosedChain(chain));
    // The outer outline encloses both bowls.
    std::vector<double> areas;
    for (const Piece& chain : chains) areas.push_back(std::abs(Area(chain)));
    std::sort(areas.begin(), areas.end());
    EXPECT_GT(areas[2], areas[0] + areas[1]);
    // Sitting on the baseline, below one em, right of the anchor.
    for (const VertexSeen& v : Vertices(outline)) {
        // Height 2 from anchor y 20 gives the band 20 to 22; the tolerance allows rounding on the
        // baseline.
        EXPECT_GE(v.y, 20 - 1e-9);
        EXPECT_LE(v.y, 22);
        EXPECT_GE(v.x, 10);
    }
}

TEST_F(Texts, GlyphsFollowEachOtherAlongATurnedBaseline) {
    const std::vector<Piece> across = GlyphOutlines({.text = "Bo", .anchor = {0, 0}, .height = 1});
    // Three chains for the "B", then two for the "o".
    ASSERT_EQ(across.size(), 5u);
    // The "o" comes after the "B" along the baseline.
    EXPECT_GT(across[3][0].x, across[0][0].x);

    const std::vector<Piece> up =
        GlyphOutlines({.text = "Bo", .anchor = {0, 0}, .height = 1, .angle = std::acos(-1.0) / 2});
    ASSERT_EQ(up.size(), across.size());
    for (std::size_t i = 0; i < up.size(); ++i) {
        for (std::size_t k = 0; k < up[i].size(); ++k) {
            EXPECT_NEAR(up[i][k].x, -across[i][k].y, 1e-12);
            EXPECT_NEAR(up[i][k].y, across[i][k].x, 1e-12);
        }
    }
}

TEST_F(Texts, PlainTextHasNoOutline) {
    const GraphicPtr text = G(AddText(*drawing, {.text = "Note", .anchor = {1, 2}}));
    EXPECT_EQ(text->TypeName(), "TEXT");
    EXPECT_EQ(text->Properties()->Item("TextMode")->Value(), Variant(std::int16_t{0}));
    EXPECT_EQ(text->Closed(), kFalse);
    EXPECT_EQ(ChildCount(text), 0);
    // AddText refuses the outline mode; outlines go through AddTextOutline.
    EXPECT_THROW(AddText(*drawing, {.text = "x"}, kTextModeOutline), HostError);
    // A lone space and a zero height each raise HostError.
    EXPECT_THROW(AddTextOutline(*drawing, {.text = " "}), HostError);
    EXPECT_THROW(AddTextOutline(*drawing, {.text = "B", .height = 0}), HostError);
}

}  // namespace
}  // namespace korvane::host::kinds::testing
