/*
 * Tests the graphic and collection API of a HostFixture drawing: how IDs are handed out, how
 * graphics behave once deleted, kinds and their type names, bad adds and indices, deletion and
 * clearing of children, the selection set, layers and the active view, and per-graphic flags, name
 * and placement. Results are checked both through the returned objects and through the drawing's
 * store and selection, so the tests confirm that the API writes to the drawing itself.
 */
#include "host_model/graphics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "host_fixture.h"
#include "host_model/host_error.h"
#include "host_model/layer.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Graphics = HostFixture;

// IDs come from a counter that only grows: after 2 and then 3 are deleted the highest live ID is
// 1, yet the next line still gets 4.
TEST_F(Graphics, IdsStartAtOneSurviveDeletesAndAreNeverReused) {
    const GraphicPtr first = AddLine(0, 0, 1, 0);
    const GraphicPtr second = AddLine(0, 1, 1, 1);
    const GraphicPtr third = AddLine(0, 2, 1, 2);
    ASSERT_EQ(first->ID(), 1);
    ASSERT_EQ(second->ID(), 2);
    ASSERT_EQ(third->ID(), 3);

    second->Delete(-1);
    EXPECT_EQ(first->ID(), 1);
    EXPECT_EQ(third->ID(), 3);
    EXPECT_EQ(graphics->GraphicFromID(3)->Vertices()->Item(0)->Y(), 2.0);
    // A deleted ID and an ID never handed out both give nullptr instead of raising.
    EXPECT_EQ(graphics->GraphicFromID(2), nullptr);
    EXPECT_EQ(graphics->GraphicFromID(99), nullptr);

    third->Delete(-1);
    EXPECT_EQ(AddLine(0, 3, 1, 3)->ID(), 4);
}

// Handles taken before the delete (the vertex, the property and the child collection) raise too,
// and the message names the graphic by its ID, 1 here because it is the first graphic of a fresh
// drawing.
TEST_F(Graphics, EveryCallOnADeletedGraphicRaisesNamingIt) {
    const GraphicPtr line = AddLine(0, 0, 1, 0);
    const VertexPtr vertex = line->Vertices()->Item(0);
    const PropertyPtr property = line->Properties()->Item("PenColor");
    const GraphicsPtr children = line->Graphics();
    line->Delete(-1);

    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"ID", [&] { line->ID(); }},
        {"TypeName", [&] { line->TypeName(); }},
        {"Move", [&] { line->Move(1, 0, 0); }},
        {"Regen", [&] { line->Regen(); }},
        {"Highlight", [&] { line->Highlight(kTrue); }},
        {"Delete", [&] { line->Delete(-1); }},
        {"Vertices", [&] { line->Vertices(); }},
        {"Vertex.SetX", [&] { vertex->SetX(3); }},
        {"Property.SetValue", [&] { property->SetValue(Variant(255)); }},
        {"Graphics.Add", [&] { children->Add(kKindGraphic, ""); }},
    };
    // Each call must raise HostError; one that returns is reported by name and the loop goes on to
    // the next.
    for (const auto& [name, call] : calls) {
        try {
            call();
            ADD_FAILURE() << name << " on a deleted graphic succeeded";
        } catch (const HostError& e) {
            EXPECT_THAT(e.what(), HasSubstr("graphic 1 was deleted")) << name;
        }
    }
    // The repeated Delete raised without touching anything, and the drawing is left empty.
    EXPECT_EQ(graphics->Count(), 0);
}

TEST_F(Graphics, KindsGiveTypeNamesAndGroupsHoldChildren) {
    const GraphicPtr plain = graphics->Add(kKindGraphic, "");
    const GraphicPtr group = graphics->Add(kKindGroup, "");
    const GraphicPtr child = group->Graphics()->Add(kKindGraphic, "");
    EXPECT_EQ(plain->TypeName(), "GRAPHIC");
    // A group reports the same type name as a plain graphic, while a beam reports its component's
    // name.
    EXPECT_EQ(group->TypeName(), "GRAPHIC");
    EXPECT_EQ(AddBeam(0, 0, 1, 0)->TypeName(), kBeam);
    // A plain text starts without its anchor.
    const GraphicPtr text = graphics->Add(kKindText, "");
    EXPECT_EQ(text->TypeName(), "TEXT");
    EXPECT_EQ(text->Vertices()->Count(), 0);

    EXPECT_EQ(graphics->Count(), 4);  // the child is not top level
    EXPECT_EQ(group->Graphics()->Count(), 1);
    EXPECT_EQ(group->Graphics()->Parent()->ID(), group->ID());
    EXPECT_EQ(graphics->Parent(), nullptr);
    // GraphicFromID finds children, from any collection.
    EXPECT_EQ(graphics->GraphicFromID(child->ID())->ID(), child->ID());
    EXPECT_EQ(plain->Graphics()->GraphicFromID(group->ID())->ID(), group->ID());
}

// Kind 42 is no known kind, kKindNone needs a component name as AddBeam gives, and kKindCircle is
// refused by Add while AddCircle makes circles; Item counts from 0, so with one graphic only index
// 0 is valid.
TEST_F(Graphics, BadAddAndIndexRaise) {
    EXPECT_THROW(graphics->Add(42, ""), HostError);
    EXPECT_THROW(graphics->Add(kKindNone, ""), HostError);
    EXPECT_THROW(graphics->Add(kKindCircle, ""), HostError);
    AddLine(0, 0, 1, 0);
    EXPECT_THROW(graphics->Item(1), HostError);
    EXPECT_THROW(graphics->Item(-1), HostError);
    EXPECT_NO_THROW(graphics->Item(0));
}

// The IDs are group 1, child 2, grandchild 3 and other 4; deleting the group removes three records
// and leaves only other, which also stays the only selected graphic.
TEST_F(Graphics, DeleteTakesChildrenAndSelectionWithIt) {
    const GraphicPtr group = graphics->Add(kKindGroup, "");
    const GraphicPtr child = group->Graphics()->Add(kKindGraphic, "");
    const GraphicPtr grandchild = child->Graphics()->Add(kKindGraphic, "");
    const GraphicPtr other = AddLine(0, 0, 1, 0);
    drawing->Select(child->ID());
    drawing->Select(other->ID());

    group->Delete(-1);
    EXPECT_EQ(drawing->Store().Size(), 1u);
    EXPECT_EQ(graphics->GraphicFromID(3), nullptr);
    EXPECT_THROW(grandchild->Name(), HostError);
    EXPECT_THAT(drawing->SelectedIds(), ElementsAre(other->ID()));
}

TEST_F(Graphics, ClearWithKeepDataKeepsOnlyDataChildren) {
    const GraphicPtr owner = graphics->Add(kKindGraphic, "");
    owner->Graphics()->Add(kKindGraphic, "");
    // The DATA child is created through the drawing with owner as its parent, next to a plain
    // child and a circle.
    const GraphicId data = drawing->AddGraphicOfType(owner->ID(), 0, "DATA");
    owner->Graphics()->AddCircle(0, 0, 0, 1, 0, 0);

    // Only the DATA child survives the kClearKeepData clear; the clear with flag 0 below takes it
    // as well.
    owner->Graphics()->Clear(kClearKeepData);
    ASSERT_EQ(owner->Graphics()->Count(), 1);
    EXPECT_EQ(owner->Graphics()->Item(0)->ID(), data);
    EXPECT_EQ(owner->Graphics()->Item(0)->TypeName(), "DATA");

    owner->Graphics()->Clear(0);
    EXPECT_EQ(owner->Graphics()->Count(), 0);
}

TEST_F(Graphics, SelectionSetAddsRemovesAndClears) {
    const GraphicPtr a = AddLine(0, 0, 1, 0);
    const GraphicPtr b = AddLine(0, 1, 1, 1);
    const GraphicSetPtr selection = drawing->Selection();
    selection->Add(a);
    selection->Add(b);
    // Adding a graphic already in the set is ignored, so the count stays 2.
    selection->Add(a);
    ASSERT_EQ(selection->Count(), 2);

    // Removing item 0 as many times as the count empties it, oldest first.
    EXPECT_EQ(selection->Remove(0)->ID(), a->ID());
    // A fresh Selection() sees the removal, so the set works on the drawing's own selection rather
    // than on a snapshot.
    EXPECT_EQ(drawing->Selection()->Count(), 1);
    EXPECT_EQ(selection->Remove(0)->ID(), b->ID());
    EXPECT_EQ(drawing->Store().Size(), 2u);  // taken out of the selection, not deleted

    drawing->Select(a->ID());
    selection->Clear();
    EXPECT_TRUE(drawing->SelectedIds().empty());
    // Removing from an empty set raises instead of returning nullptr.
    EXPECT_THROW(selection->Remove(0), HostError);
}

TEST_F(Graphics, LayersAndView) {
    const GraphicPtr line = AddLine(0, 0, 1, 0);
    // A new drawing's active layer is named 0, and new graphics go onto whichever layer is active,
    // as the check on the second line shows.
    EXPECT_EQ(drawing->ActiveLayer()->Name(), "0");
    drawing->AddLayer("Marks");
    drawing->SetActiveLayer("Marks");
    line->SetLayer(drawing->ActiveLayer());
    EXPECT_EQ(drawing->Store().Find(line->ID())->layer, "Marks");
    EXPECT_EQ(drawing->Store().Find(AddLine(0, 1, 1, 1)->ID())->layer, "Marks");
    EXPECT_THROW(line->SetLayer(nullptr), HostError);
    EXPECT_THROW(drawing->SetActiveLayer("Nowhere"), HostError);

    // The fixture never opens a view, so ActiveView must raise with a message naming the missing
    // view.
    try {
        drawing->ActiveView();
        FAIL() << "ActiveView without a view succeeded";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("no active view"));
    }
}

TEST_F(Graphics, FlagsNameAndPlacementAreKept) {
    const GraphicPtr line = AddLine(0, 0, 1, 0);
    EXPECT_EQ(line->Skip(), kFalse);
    line->SetSkip(kTrue);
    line->SetName("Section");
    line->SetChildFlag(kTrue);
    Placement placement;
    // Setting one entry of the matrix is enough to make the placement differ from the identity
    // that a new graphic starts with.
    placement.m[3] = 5;
    line->SetPlacement(placement);

    EXPECT_EQ(line->Skip(), kTrue);  // -1, not 1
    EXPECT_EQ(line->Name(), "Section");
    EXPECT_TRUE(drawing->Store().Find(line->ID())->childFlag);
    EXPECT_EQ(line->GetPlacement(), placement);
    EXPECT_TRUE(AddLine(0, 0, 1, 1)->GetPlacement().IsIdentity());

    // A copy has a name and placement of its own: changing or clearing them
    // leaves the original's as they were.
    const GraphicPtr copy = drawing->Graphic(drawing->UserCopy({line->ID()}, 0, 0, 0).at(0));
    EXPECT_EQ(copy->Name(), "Section");
    EXPECT_EQ(copy->GetPlacement(), placement);
    copy->SetName("");
    copy->SetPlacement(Placement{});
    EXPECT_EQ(copy->Name(), "");
    EXPECT_TRUE(copy->GetPlacement().IsIdentity());
    EXPECT_EQ(line->Name(), "Section");
    EXPECT_EQ(line->GetPlacement(), placement);
}

}  // namespace
}  // namespace korvane::host::testing
