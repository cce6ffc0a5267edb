/*
 * Tests the drawing's undo records. A closed record is undone as one step that deletes its
 * graphics and the ties between them. Steps are undone newest first, and a step that is still open
 * is never undone. Graphics deleted after they were recorded are passed over. The fake server's
 * delete notices show how the ties went.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "host_model/drawing.h"
#include "host_model/host_error.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::UnorderedElementsAre;

using Undo = HostFixture;

TEST_F(Undo, OneUndoRemovesAWholeStepWithItsTies) {
    const GraphicPtr kept = AddLine(0, 0, 1, 1);
    const GraphicPtr beam = AddBeam(0, 0, 10, 0);
    const GraphicPtr start = AddPier(0, 0);
    const GraphicPtr end = AddPier(10, 0);
    Tie(beam, start);
    Tie(beam, end);
    // The record is opened after the graphics exist. Only the graphics added to it are undone, so
    // kept survives.
    const UndoRecordPtr step = drawing->AddUndoRecord("Add Beam");
    for (const GraphicPtr& g : {beam, start, end}) step->AddGraphic(g);
    step->Close();
    // The IDs are taken before the undo, because the graphics are gone afterwards.
    const GraphicId startId = start->ID();
    const GraphicId endId = end->ID();

    EXPECT_EQ(drawing->Undo(), "Add Beam");
    EXPECT_THAT(drawing->Store().TopLevel(), ElementsAre(kept->ID()));
    EXPECT_EQ(drawing->Ties()->Count(), 0);
    // Each pair went through the ordinary delete: one DeleteTie each.
    EXPECT_THAT(server->deleted, UnorderedElementsAre(Field(&DeleteNotice::subordinate, startId),
                                                      Field(&DeleteNotice::subordinate, endId)));
    // Once the only closed step is used, Undo gives no name.
    EXPECT_EQ(drawing->Undo(), std::nullopt);
}

TEST_F(Undo, OnlyClosedStepsAreUndoneNewestFirst) {
    const UndoRecordPtr first = drawing->AddUndoRecord("Add Pier");
    first->AddGraphic(AddPier(0, 0));
    first->Close();
    // This step is left open. Undo passes over it, so its line survives and the drawing ends with
    // one graphic.
    const UndoRecordPtr open = drawing->AddUndoRecord("Add Load");
    open->AddGraphic(AddLine(0, 0, 1, 0));
    const UndoRecordPtr second = drawing->AddUndoRecord("Add Pier");
    const GraphicPtr pier = AddPier(1, 0);
    second->AddGraphic(pier);
    second->Close();
    const GraphicId pierId = pier->ID();

    EXPECT_EQ(drawing->Undo(), "Add Pier");
    EXPECT_EQ(graphics->GraphicFromID(pierId), nullptr);
    EXPECT_EQ(drawing->Undo(), "Add Pier");
    EXPECT_EQ(drawing->Undo(), std::nullopt);  // the open step stays
    EXPECT_EQ(graphics->Count(), 1);

    // A closed record takes no more graphics, and an open record refuses null.
    EXPECT_THROW(second->AddGraphic(AddLine(0, 0, 2, 2)), HostError);
    EXPECT_THROW(open->AddGraphic(nullptr), HostError);
}

TEST_F(Undo, GraphicsDeletedMeanwhileAreSkipped) {
    const UndoRecordPtr step = drawing->AddUndoRecord("Add Beam");
    const GraphicPtr beam = AddBeam(0, 0, 10, 0);
    const GraphicPtr pier = AddPier(0, 0);
    step->AddGraphic(beam);
    step->AddGraphic(pier);
    step->Close();
    // The pier is deleted before the undo. Undo still gives the step's name and removes the beam,
    // which leaves the store empty.
    pier->Delete(-1);
    EXPECT_EQ(drawing->Undo(), "Add Beam");
    EXPECT_EQ(drawing->Store().Size(), 0u);
}

}  // namespace
}  // namespace korvane::host::testing
