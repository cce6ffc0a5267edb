#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_model_fixture.h"
#include "host_model/host_error.h"
#include "host_model/ties.h"

namespace tessil::testing {
namespace {

using korvane::Variant;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class CopiedBeam : public BeamModel {
  protected:
    CopiedBeam() {
        Tie(beam, pier);
        Tie(load, beam);
    }

    // Copies the beam, the pier and the load 20 up; returns the copies.
    std::vector<GraphicPtr> CopyAll() {
        std::vector<GraphicPtr> copies;
        for (const auto id : drawing->UserCopy({beam->ID(), pier->ID(), load->ID()}, 0, 20, 0)) {
            copies.push_back(graphics->GraphicFromID(id));
        }
        return copies;
    }

    GraphicPtr beam = AddBeam({0, 0}, {10, 0});
    GraphicPtr pier = AddPier({2.5, 0});
    GraphicPtr load = AddLoad({5, 0}, {5, 1});
};

TEST_F(CopiedBeam, CopiesAreTiedWithTheSourceRecordAndKeptOnTheirOwnBeam) {
    // The source's record differs from what the copies' geometry gives, so
    // that the copied one can be told apart.
    const Variant pierRecord = ToVariant({0.3, 10.0});
    const Variant loadRecord = Variant(std::vector<Variant>{ToVariant({0.6, 10.0})});
    drawing->Ties()->Item(beam->ID(), pier->ID())->Parameter(0)->SetValue(pierRecord);
    drawing->Ties()->Item(load->ID(), beam->ID())->Parameter(0)->SetValue(loadRecord);

    const std::vector<GraphicPtr> copies = CopyAll();
    const GraphicPtr& beamCopy = copies[0];
    const GraphicPtr& pierCopy = copies[1];
    const GraphicPtr& loadCopy = copies[2];

    // The new ties run as the source's did and carry its value whole.
    EXPECT_EQ(StoredValue(beamCopy, pierCopy), pierRecord);
    EXPECT_EQ(StoredValue(loadCopy, beamCopy), loadRecord);
    // The reverse ties hold what the copies' own tie gave.
    EXPECT_EQ(Record(pierCopy, beamCopy), (GrTieData{0.25, 50.0}));
    EXPECT_EQ(Record(beamCopy, loadCopy), (GrTieData{0.5, 50.0}));
    EXPECT_EQ(drawing->Ties()->Count(), 8);
    EXPECT_THAT(application->Errors().Entries(), IsEmpty());

    // A copied pier dragged goes back onto the copied beam.
    drawing->UserMoveVertex(pierCopy->ID(), 0, 7, 25);
    ExpectNear(At(pierCopy, 0), {7, 20}, "copied pier");
    ExpectNear(At(pier, 0), {2.5, 0}, "source pier");

    // Undoing the copy removes the copies and their ties; the source stays.
    EXPECT_EQ(drawing->Undo(), "Copy");
    EXPECT_EQ(drawing->Ties()->Count(), 4);
    EXPECT_EQ(Record(beam, pier), TieRecordFrom(pierRecord));
    EXPECT_THAT(Dropped(), IsEmpty());
    EXPECT_THAT(application->Errors().Entries(), IsEmpty());
}

TEST_F(CopiedBeam, ASourceWithoutARecordIsReportedAndTheCopiesStayUntied) {
    drawing->Ties()->Item(beam->ID(), pier->ID())->Parameter(0)->SetValue(Variant("lost"));
    const std::vector<GraphicPtr> copies = CopyAll();

    EXPECT_THROW(drawing->Ties()->Item(copies[0]->ID(), copies[1]->ID()), korvane::HostError);
    EXPECT_NO_THROW(drawing->Ties()->Item(copies[2]->ID(), copies[0]->ID()));
    ASSERT_EQ(application->Errors().Entries().size(), 1u);
    EXPECT_THAT(application->Errors().Entries()[0].description,
                HasSubstr("the tie parameter holds a value of type string"));
}

}  // namespace
}  // namespace tessil::testing
