#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "host_fixture.h"
#include "host_model/host_error.h"
#include "host_model/ties.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

using Ties = HostFixture;

TEST_F(Ties, AddMakesBothTiesAndTheServerRecordsAreKeptExactly) {
    const GraphicPtr beam = AddBeam(0, 0, 10, 0);
    const GraphicPtr pier = AddPier(5, 0);
    const TiePtr tie = Tie(beam, pier);

    EXPECT_THAT(server->added, ElementsAre(Pair(beam->ID(), pier->ID())));
    EXPECT_EQ(tie->Subject()->ID(), beam->ID());
    EXPECT_EQ(tie->Subordinate()->ID(), pier->ID());
    const TiesPtr ties = drawing->Ties();
    EXPECT_EQ(ties->Count(), 2);
    const TiePtr reverse = ties->Item(pier->ID(), beam->ID());
    EXPECT_EQ(reverse->Subject()->ID(), pier->ID());

    // The forward tie holds a record, the reverse one a one-element list.
    ASSERT_EQ(tie->ParameterCount(), 1);
    EXPECT_EQ(tie->Parameter(0)->Value(), Variant(FakeTieServer::TieRecordValue(0.5)));
    EXPECT_EQ(reverse->Parameter(0)->Value(),
              Variant(std::vector<Variant>{FakeTieServer::TieRecordValue(0.5)}));
    EXPECT_EQ(drawing->TieTable().All()[0].parameters[0].name, kTieServer);
}

TEST_F(Ties, AddParameterReplacesAParameterOfTheSameName) {
    const TiePtr tie = Tie(AddBeam(0, 0, 10, 0), AddPier(5, 0));
    const TieParameterPtr parameter =
        tie->AddParameter(kTieServer, 1.0, FakeTieServer::TieRecordValue(0.75));
    EXPECT_EQ(tie->ParameterCount(), 1);
    EXPECT_EQ(tie->Parameter(0)->Value().AsRecord().Field("xLoc").AsDouble(), 0.75);

    tie->AddParameter("Other", 0.5, Variant(std::int16_t{3}));
    EXPECT_EQ(tie->ParameterCount(), 2);
    parameter->SetValue(FakeTieServer::TieRecordValue(0.25));
    EXPECT_EQ(tie->Parameter(0)->Value(), Variant(FakeTieServer::TieRecordValue(0.25)));
    EXPECT_EQ(tie->Parameter(1)->Value(), Variant(std::int16_t{3}));
    EXPECT_THROW(tie->Parameter(2), HostError);
}

TEST_F(Ties, ServerErrorInAddTieLeavesNoTieAndRaisesItsDescription) {
    const GraphicPtr a = AddBeam(0, 0, 10, 0);
    const GraphicPtr b = AddBeam(0, 5, 10, 5);
    server->failAddWith = "graphics 1 and 2 are not a beam with a pier or load";
    try {
        Tie(a, b);
        FAIL() << "Ties.Add succeeded although AddTie failed";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("not a beam with a pier or load"));
    }
    EXPECT_EQ(drawing->Ties()->Count(), 0);
    EXPECT_THROW(drawing->Ties()->Item(1, 2), HostError);
    EXPECT_THROW(drawing->Ties()->Item(2, 1), HostError);
    ASSERT_EQ(application->Errors().Entries().size(), 1u);
    EXPECT_THAT(application->Errors().Entries()[0].description, HasSubstr("not a beam"));

    // A false result without a failure is an error too.
    server->failAddWith.clear();
    server->refuseAddQuietly = true;
    EXPECT_THROW(Tie(a, b), HostError);
    EXPECT_EQ(drawing->Ties()->Count(), 0);

    server->refuseAddQuietly = false;
    EXPECT_NO_THROW(Tie(a, b));
    EXPECT_EQ(drawing->Ties()->Count(), 2);
}

TEST_F(Ties, APairIsTiedOnceAndNeverToItself) {
    const GraphicPtr beam = AddBeam(0, 0, 10, 0);
    const GraphicPtr pier = AddPier(5, 0);
    Tie(beam, pier);
    EXPECT_THROW(Tie(beam, pier), HostError);
    EXPECT_THROW(Tie(pier, beam), HostError);
    EXPECT_THROW(Tie(beam, beam), HostError);
    EXPECT_THROW(Tie(beam, nullptr), HostError);
    EXPECT_EQ(server->added.size(), 1u);
}

// A beam with two piers, each tied to it.
class TieUpdates : public HostFixture {
  protected:
    TieUpdates() {
        Tie(beam, first);
        Tie(beam, second);
    }

    GraphicPtr beam = AddBeam(0, 0, 10, 0);
    GraphicPtr first = AddPier(2, 0);
    GraphicPtr second = AddPier(8, 0);
};

TEST_F(TieUpdates, MovingTheSubjectCallsUpdateTieOncePerTieItIsSubjectOf) {
    drawing->UserMove(beam->ID(), 0, 1, 0);
    EXPECT_THAT(server->updated,
                ElementsAre(Pair(beam->ID(), first->ID()), Pair(beam->ID(), second->ID())));

    server->updated.clear();
    drawing->UserMoveVertex(first->ID(), 0, 3, 4);
    EXPECT_THAT(server->updated, ElementsAre(Pair(first->ID(), beam->ID())));
    EXPECT_EQ(first->Vertices()->Item(0)->X(), 3.0);

    server->updated.clear();
    drawing->UserSetProperty(second->ID(), "PierSize", Variant(1.0));
    EXPECT_THAT(server->updated, ElementsAre(Pair(second->ID(), beam->ID())));
}

// A graphic the user edits by hand is rebuilt once its ties are updated,
// unless a tie server rebuilt it: the beam whose property is set here has
// servers that only hear of it.
TEST_F(TieUpdates, GraphicEditedByHandIsRebuiltAfterItsTies) {
    std::vector<std::string> calls;
    server->onUpdate = [&](const DrawingPtr&, std::int32_t subject, std::int32_t) {
        calls.push_back("update " + std::to_string(subject));
    };
    beams->onRegen = [&](const GraphicPtr& graphic) {
        calls.push_back("regen " + std::to_string(graphic->ID()));
        graphic->RegenDone();
    };
    piers->onRegen = beams->onRegen;
    const std::string beamId = std::to_string(beam->ID());
    const std::string pierId = std::to_string(first->ID());

    drawing->UserSetProperty(beam->ID(), "BeamLength", Variant(12.0));
    EXPECT_THAT(calls, ElementsAre("update " + beamId, "update " + beamId, "regen " + beamId));
    calls.clear();
    drawing->UserMoveVertex(beam->ID(), 1, 12, 0);
    EXPECT_THAT(calls, ElementsAre("update " + beamId, "update " + beamId, "regen " + beamId));
    calls.clear();
    drawing->UserMoveVertex(first->ID(), 0, 3, 0);
    EXPECT_THAT(calls, ElementsAre("update " + pierId, "regen " + pierId));

    // Moving a graphic whole changes nothing it is drawn from; a plain
    // graphic has nothing to rebuild.
    calls.clear();
    drawing->UserMove(beam->ID(), 0, 1, 0);
    EXPECT_THAT(calls, ElementsAre("update " + beamId, "update " + beamId));
    const GraphicPtr line = AddLine(0, 0, 1, 0);
    EXPECT_NO_THROW(drawing->UserSetProperty(line->ID(), "PenColor", Variant(255)));

    // A graphic its tie server rebuilt is not rebuilt twice.
    calls.clear();
    server->onUpdate = [&](const DrawingPtr& d, std::int32_t subject, std::int32_t) {
        d->Graphics()->GraphicFromID(subject)->Regen();
    };
    drawing->UserMoveVertex(first->ID(), 0, 4, 0);
    EXPECT_THAT(calls, ElementsAre("regen " + pierId));
}

// What a component wrote for the user (a property page written back) is not
// seen as a change; the host marks the graphic itself.
TEST_F(TieUpdates, GraphicMarkedByTheHostUpdatesItsTiesAtTheFlush) {
    server->onUpdate = [&](const DrawingPtr&, std::int32_t, std::int32_t) {
        // A write inside the server's call marks nothing.
        Write(beam, "BeamLength", Variant(9.0));
    };
    drawing->MarkTieUpdate(first->ID());
    drawing->MarkTieUpdate(first->ID());
    drawing->MarkTieUpdate(AddLine(0, 0, 1, 0)->ID());  // the subject of no tie
    EXPECT_THAT(drawing->PendingTieUpdates(), ElementsAre(first->ID()));
    drawing->FlushTieUpdates();
    EXPECT_THAT(server->updated, ElementsAre(Pair(first->ID(), beam->ID())));
    EXPECT_THAT(drawing->PendingTieUpdates(), IsEmpty());
}

TEST_F(TieUpdates, ChangesAreCollectedUntilTheFlushAndReportedOnce) {
    // As a tool does it: several changes, then the tool host flushes.
    beam->Move(1, 0, 0);
    beam->Vertices()->Item(1)->SetX(12);
    Write(beam, "BeamLength", Variant(12.0));
    first->Move(0, 1, 0);
    AddLine(0, 0, 1, 1)->Move(1, 1, 0);  // not tied: not tracked
    EXPECT_THAT(drawing->PendingTieUpdates(), ElementsAre(beam->ID(), first->ID()));
    EXPECT_THAT(server->updated, IsEmpty());

    drawing->FlushTieUpdates();
    EXPECT_THAT(server->updated,
                ElementsAre(Pair(beam->ID(), first->ID()), Pair(beam->ID(), second->ID()),
                            Pair(first->ID(), beam->ID())));
    drawing->FlushTieUpdates();
    EXPECT_EQ(server->updated.size(), 3u);
}

TEST_F(TieUpdates, ChangesThatServerAndRegenMethodsMakeAreNotTracked) {
    // The server puts the pier back on the beam and regenerates both ends;
    // the pier's regen method moves its own reference point, the beam's
    // writes a property. None of it comes back as an update.
    server->onUpdate = [](const DrawingPtr& d, std::int32_t sbj, std::int32_t sbd) {
        const GraphicPtr subject = d->Graphics()->GraphicFromID(sbj);
        const GraphicPtr subordinate = d->Graphics()->GraphicFromID(sbd);
        subject->Vertices()->Item(0)->SetY(0);
        subject->Properties()->Item("XLocPier")->SetValue(Variant(0.3));
        subject->Regen();
        subordinate->Regen();
    };
    piers->onRegen = [](const GraphicPtr& rebuilt) { rebuilt->ReferencePoint(kTrue)->SetX(1); };
    beams->onRegen = [](const GraphicPtr& rebuilt) {
        rebuilt->Properties()->Item("Parameter")->SetValue(Variant(std::int16_t{1}));
        rebuilt->Move(0, 0, 0);
    };

    drawing->UserMoveVertex(first->ID(), 0, 3, 2);
    EXPECT_THAT(server->updated, ElementsAre(Pair(first->ID(), beam->ID())));
    EXPECT_THAT(drawing->PendingTieUpdates(), IsEmpty());
    EXPECT_EQ(first->Vertices()->Item(0)->Y(), 0.0);
    EXPECT_EQ(piers->regens.size(), 1u);
    EXPECT_EQ(beams->regens.size(), 1u);
}

TEST_F(TieUpdates, DeleteCallsDeleteTieOncePerPairAfterTheGraphicIsGone) {
    const GraphicId firstId = first->ID();
    first->Delete(-1);
    ASSERT_EQ(server->deleted.size(), 1u);
    const DeleteNotice& notice = server->deleted[0];
    EXPECT_EQ(notice.subject, beam->ID());
    EXPECT_EQ(notice.subordinate, firstId);
    EXPECT_EQ(notice.graphic, beam->ID());  // the end that is left
    EXPECT_TRUE(notice.subjectExists);
    EXPECT_FALSE(notice.subordinateExists);
    EXPECT_FALSE(notice.tieExists);
    EXPECT_EQ(drawing->Ties()->Count(), 2);

    // Deleting the beam ends its remaining pair; the pier is what is left.
    beam->Delete(-1);
    ASSERT_EQ(server->deleted.size(), 2u);
    EXPECT_EQ(server->deleted[1].graphic, second->ID());
    EXPECT_EQ(drawing->Ties()->Count(), 0);
    EXPECT_THAT(server->updated, IsEmpty());
}

TEST_F(TieUpdates, DeletingBothEndsAtOnceGivesNoSurvivor) {
    const GraphicPtr group = graphics->Add(kKindGroup, "");
    const GraphicPtr inner = group->Graphics()->Add(kKindGraphic, kBeam);
    const GraphicPtr pier = group->Graphics()->Add(kKindGraphic, kPier);
    Tie(inner, pier);
    group->Delete(-1);
    ASSERT_EQ(server->deleted.size(), 1u);
    EXPECT_EQ(server->deleted[0].graphic, 0);
    EXPECT_EQ(drawing->Ties()->Count(), 4);
}

TEST_F(TieUpdates, CopyingBothEndsCallsCopyTieAndTheServerMakesTheTie) {
    const std::vector<GraphicId> copies = drawing->UserCopy({beam->ID(), first->ID()}, 0, 5, 0);
    ASSERT_EQ(copies.size(), 2u);
    const GraphicId beamCopy = copies[0];
    const GraphicId pierCopy = copies[1];
    EXPECT_GT(beamCopy, second->ID());
    EXPECT_EQ(drawing->Graphic(pierCopy)->Vertices()->Item(0)->Y(), 5.0);
    EXPECT_EQ(Read(drawing->Graphic(pierCopy), "PierSize"), Variant(0.3));

    EXPECT_THAT(piers->newGraphics.back(), Pair(pierCopy, kTrue));
    EXPECT_THAT(piers->copiedGraphics, ElementsAre(Pair(pierCopy, first->ID())));
    EXPECT_THAT(beams->copiedGraphics, ElementsAre(Pair(beamCopy, beam->ID())));
    EXPECT_THAT(server->copied, ElementsAre(std::array<std::int32_t, 4>{beam->ID(), first->ID(),
                                                                        beamCopy, pierCopy}));
    const TiePtr copied = drawing->Ties()->Item(beamCopy, pierCopy);
    EXPECT_EQ(copied->Parameter(0)->Value(), Variant(FakeTieServer::TieRecordValue(0.5)));
    EXPECT_EQ(drawing->Ties()->Count(), 6);

    // Only one end copied: no tie for the copy.
    drawing->UserCopy({second->ID()}, 1, 0, 0);
    EXPECT_EQ(server->copied.size(), 1u);
    EXPECT_EQ(drawing->Ties()->Count(), 6);
}

TEST_F(TieUpdates, CopyTieErrorIsRecordedAndTheCopiesStay) {
    server->failCopyWith = "the source tie has no record";
    std::vector<GraphicId> copies;
    // Each parametric graphic counts with its data child.
    ASSERT_NO_THROW(copies = drawing->UserCopy({beam->ID(), second->ID()}, 0, 0, 0));
    EXPECT_EQ(drawing->Store().Size(), 10u);
    EXPECT_EQ(drawing->Ties()->Count(), 4);
    ASSERT_EQ(application->Errors().Entries().size(), 1u);
    EXPECT_THAT(application->Errors().Entries()[0].description,
                HasSubstr("the source tie has no record"));

    // The copy is one undo step.
    EXPECT_EQ(drawing->Undo(), "Copy");
    EXPECT_EQ(drawing->Store().Size(), 6u);
}

}  // namespace
}  // namespace korvane::host::testing
