/*
 * Tests how graphics reach their regen methods, using the fake pier and beam methods of
 * HostFixture. The fake methods record calls in vectors such as regens and newGraphics and run the
 * callbacks a test installs, so each test checks both the recorded calls and the drawing's store.
 * The tests cover the announcement of a new graphic after its properties are declared, and the
 * data child that stays at index 0 through rebuilds and copies. They also cover RegenLocked and
 * counted host locks, the guard against re-entering a graphic's own regen, failures logged instead
 * of raised, and queries by type name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "host_model/host_error.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

using Regen = HostFixture;

TEST_F(Regen, NewGraphicIsAnnouncedOnceAfterItsPropertiesAreDeclared) {
    Variant typeSeen;
    // The callback reads a declared default and adds a vertex, so the method can already edit the
    // graphic while it is being announced.
    piers->onNewGraphic = [&](const GraphicPtr& graphic, bool) {
        typeSeen = graphic->Properties()->Item("PierType")->Value();
        graphic->Vertices()->Add(0, 0, 0, kTrue);
    };
    const GraphicPtr pier = graphics->Add(kKindGraphic, kPier);
    EXPECT_EQ(pier->TypeName(), kPier);
    // The flag is kFalse for a new graphic; a copy is announced with kTrue.
    EXPECT_THAT(piers->newGraphics, ElementsAre(Pair(pier->ID(), kFalse)));
    EXPECT_EQ(typeSeen, Variant(std::int16_t{1}));
    EXPECT_EQ(pier->Vertices()->Count(), 1);
}

// Every parametric graphic carries a data child at index 0 from before its
// method first hears of it: the method's rebuilds clear around it, and a
// copy carries its own.
TEST_F(Regen, ParametricGraphicCarriesItsDataChildFirst) {
    std::int32_t childrenSeen = -1;
    piers->onNewGraphic = [&](const GraphicPtr& graphic, bool) {
        childrenSeen = graphic->Graphics()->Count();
    };
    piers->onRegen = [](const GraphicPtr& graphic) {
        // Clearing with kClearKeepData spares the data child, so after two rebuilds there are
        // exactly two children: the data child and the latest child.
        graphic->Graphics()->Clear(kClearKeepData);
        graphic->Graphics()->Add(kKindGraphic, "")->Vertices()->Add(0, 0, 0, kTrue);
        graphic->RegenDone();
    };
    const GraphicPtr pier = AddPier(0, 0);
    // One child at announcement: the data child exists before the method first hears of the
    // graphic.
    EXPECT_EQ(childrenSeen, 1);
    pier->Regen();
    pier->Regen();
    ASSERT_EQ(pier->Graphics()->Count(), 2);
    const GraphicPtr data = pier->Graphics()->Item(0);
    EXPECT_EQ(data->TypeName(), "DATA");
    EXPECT_EQ(data->Vertices()->Count(), 0);
    // The data child has no vertices and is stored with kind kKindData.
    EXPECT_EQ(drawing->Store().Find(data->ID())->kind, kKindData);

    const GraphicId copy = drawing->UserCopy({pier->ID()}, 1, 0, 0).at(0);
    const std::vector<GraphicId>& copied = drawing->Store().Members(copy);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(drawing->Store().Find(copied[0])->typeName, "DATA");
    // The copy has its own data child with a new ID.
    EXPECT_NE(copied[0], data->ID());

    // Plain graphics get none.
    EXPECT_EQ(AddLine(0, 0, 1, 0)->Graphics()->Count(), 0);
    EXPECT_EQ(graphics->Add(kKindGroup, "")->Graphics()->Count(), 0);
}

TEST_F(Regen, RegenReachesTheMethodWhichSeesItselfUnlocked) {
    const GraphicPtr pier = AddPier(0, 0);
    EXPECT_EQ(pier->RegenLocked(), kFalse);
    pier->Regen();
    EXPECT_THAT(piers->regens, ElementsAre(pier->ID()));
    // A method that honours RegenLocked must still rebuild on an ordinary call.
    EXPECT_THAT(piers->lockedDuringRegen, ElementsAre(kFalse));
    EXPECT_EQ(pier->RegenLocked(), kFalse);
    // Rebuilding a pier never reaches the beam method.
    EXPECT_TRUE(beams->regens.empty());
    AddLine(0, 0, 1, 0)->Regen();  // a plain graphic has nothing to rebuild
}

TEST_F(Regen, NestedRegenOfTheSameGraphicIsNotReentered) {
    const GraphicPtr beam = AddBeam(0, 0, 10, 0);
    const GraphicPtr pier = AddPier(0, 0);
    piers->onRegen = [&](const GraphicPtr& graphic) {
        graphic->Regen();  // skipped: it is being rebuilt
        beam->Regen();     // another graphic is rebuilt
        graphic->RegenDone();
    };
    pier->Regen();
    EXPECT_THAT(piers->regens, ElementsAre(pier->ID()));
    EXPECT_THAT(beams->regens, ElementsAre(beam->ID()));
    // The nested call on the pier ran nothing, so RegenDone was counted once.
    EXPECT_EQ(drawing->Store().Find(pier->ID())->regenDoneCount, 1);
}

TEST_F(Regen, HostLockKeepsTheMethodAwayUntilReleased) {
    const GraphicPtr pier = AddPier(0, 0);
    drawing->LockRegen(pier->ID());
    // Locks are counted: two locks need two unlocks, so the regen after the first unlock is still
    // skipped.
    drawing->LockRegen(pier->ID());
    EXPECT_EQ(pier->RegenLocked(), kTrue);
    pier->Regen();
    drawing->UnlockRegen(pier->ID());
    pier->Regen();
    EXPECT_TRUE(piers->regens.empty());
    drawing->UnlockRegen(pier->ID());
    pier->Regen();
    EXPECT_THAT(piers->regens, ElementsAre(pier->ID()));
    // An unlock with no lock held raises.
    EXPECT_THROW(drawing->UnlockRegen(pier->ID()), HostError);
}

TEST_F(Regen, FailingRegenIsLoggedNotRaised) {
    piers->failRegenWith = "PierSize cannot be read";
    const GraphicPtr pier = AddPier(0, 0);
    EXPECT_NO_THROW(pier->Regen());
    ASSERT_EQ(application->Errors().Entries().size(), 1u);
    EXPECT_EQ(application->Errors().Entries()[0].source, kPier);
    EXPECT_THAT(application->Errors().Entries()[0].description,
                HasSubstr("PierSize cannot be read"));
    // The failure is logged with the pier's type as its source, and the graphic is left unlocked.
    EXPECT_EQ(pier->RegenLocked(), kFalse);
}

TEST_F(Regen, FailingPropertyInfoLeavesAGraphicWithoutDeclarations) {
    piers->failPropertyInfoWith = "no table";
    const GraphicPtr pier = AddPier(0, 0);
    // Without property info the graphic has no declarations, and the failure is logged once.
    EXPECT_EQ(pier->Properties()->Count(), 0);
    EXPECT_EQ(application->Errors().Entries().size(), 1u);
}

TEST_F(Regen, QueryByTypeNameFindsTheGraphicsOfThatMethod) {
    const GraphicPtr beam = AddBeam(0, 0, 10, 0);
    const GraphicPtr pier = AddPier(0, 0);
    const GraphicPtr other = AddPier(5, 0);
    AddLine(0, 0, 1, 1);
    // Members of the collection only: a pier inside a group is not found.
    graphics->Add(kKindGroup, "")->Graphics()->Add(kKindGraphic, kPier);

    const GraphicSetPtr found = graphics->Query("Type=Test_Pier");
    // Found in the order the piers were added.
    ASSERT_EQ(found->Count(), 2);
    EXPECT_EQ(found->Item(0)->ID(), pier->ID());
    EXPECT_EQ(found->Item(1)->ID(), other->ID());
    EXPECT_EQ(graphics->Query("Type=Test_Beam")->Item(0)->ID(), beam->ID());
    EXPECT_EQ(graphics->Query("Type=Pier.Deflection")->Count(), 0);
    // Clearing a query set deletes nothing.
    found->Clear();
    EXPECT_EQ(found->Count(), 0);
    // Five graphics remain: the beam, two piers, the line and the group.
    EXPECT_EQ(graphics->Count(), 5);
    // A query keyed by anything but Type raises.
    EXPECT_THROW(graphics->Query("Kind=Test_Pier"), HostError);
}

}  // namespace
}  // namespace korvane::host::testing
