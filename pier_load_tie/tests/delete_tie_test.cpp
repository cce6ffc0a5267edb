/*
 * Checks that removing a pier or load from a beam makes the beam rebuild and redraw. A beam tied
 * as subject to two piers and one load is built by BeamWithMembers. Each DeleteCase row deletes
 * parts in order and expects FakeModelMethod::regens and DrawnGraphics::drawn to each hold the
 * beam's ID once per expected redraw. In the held case, a user property set on the beam comes
 * first and its counters are cleared before the deletions. Deleting the beam itself expects none.
 * A separate test undoes an "Add Pier" step and expects its pier and tie gone and the beam rebuilt
 * once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_model_fixture.h"
#include "host_model/drawing.h"
#include "host_model/properties.h"
#include "host_model/ties.h"

namespace tessil::testing {
namespace {

using korvane::Variant;
using ::testing::IsEmpty;

// A beam carrying two piers and one load.
class BeamWithMembers : public BeamModel {
  protected:
    BeamWithMembers() {
        // The beam is the subject of every tie.
        for (const GraphicPtr& member : {first, second, load}) Tie(beam, member);
    }

    GraphicPtr beam = AddBeam({0, 0}, {10, 0});
    GraphicPtr first = AddPier({0, 0});
    GraphicPtr second = AddPier({10, 0});
    GraphicPtr load = AddLoad({5, 0}, {5, 1});
};

enum class Part { Beam, FirstPier, SecondPier, Load };

struct DeleteCase {
    const char* name;
    // When true, the beam's "Parameter" property is set by the user before the deletions.
    bool held;
    std::vector<Part> deleted;
    // How many times the beam must be rebuilt and drawn, which is also the length of the expected
    // ID lists.
    int beamRedraws;
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class DeletedMember : public BeamWithMembers, public ::testing::WithParamInterface<DeleteCase> {
  protected:
    GraphicPtr Graphic(Part part) {
        switch (part) {
            case Part::Beam:
                return beam;
            case Part::FirstPier:
                return first;
            case Part::SecondPier:
                return second;
            case Part::Load:
                return load;
        }
        return nullptr;
    }
};

TEST_P(DeletedMember, RedrawsTheBeamWheneverItsPierOrLoadIsGone) {
    const DeleteCase& c = GetParam();
    if (c.held) {
        // The host rebuilds the beam whose property the user set.
        drawing->UserSetProperty(beam->ID(), "Parameter", Variant(korvane::kTrue));
        // Cleared after the property set, so only what the deletions cause is counted.
        beams->regens.clear();
        draws.drawn.clear();
    }
    for (Part part : c.deleted) drawing->UserDelete(Graphic(part)->ID());

    // Every expected entry is 1, the beam's ID as the first graphic the fixture adds.
    const std::vector<std::int32_t> redrawn(static_cast<std::size_t>(c.beamRedraws), 1);
    EXPECT_EQ(beams->regens, redrawn);
    EXPECT_EQ(draws.drawn, redrawn);
    EXPECT_THAT(Dropped(), IsEmpty());
    EXPECT_THAT(application->Errors().Entries(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Delete, DeletedMember,
    ::testing::Values(DeleteCase{"PierWithOthersLeft", false, {Part::FirstPier}, 1},
                      DeleteCase{"LoadWithPiersLeft", false, {Part::Load}, 1},
                      // No pier at all is left after the second, no load after the load:
                      // the beam must still lose them.
                      DeleteCase{"EveryPier", false, {Part::FirstPier, Part::SecondPier}, 2},
                      DeleteCase{"LastLoadAfterEveryPier",
                                 false,
                                 {Part::FirstPier, Part::SecondPier, Part::Load},
                                 3},
                      DeleteCase{"HeldBeam", true, {Part::FirstPier, Part::Load}, 0},
                      // The beam itself: nothing left to redraw, its members stay.
                      DeleteCase{"TheBeam", false, {Part::Beam}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BeamModel, UndoingAPlacedPierRedrawsItsBeam) {
    const GraphicPtr beam = AddBeam({0, 0}, {10, 0});
    const korvane::UndoRecordPtr step = drawing->AddUndoRecord("Add Pier");
    const GraphicPtr pier = AddPier({4, 0});
    // The pier joins the undo step before the tie is made, so undoing the step removes the pier
    // and its tie together.
    step->AddGraphic(pier);
    Tie(beam, pier);
    step->Close();

    const std::int32_t pierId = pier->ID();
    EXPECT_EQ(drawing->Undo(), "Add Pier");
    EXPECT_EQ(graphics->GraphicFromID(pierId), nullptr);
    EXPECT_EQ(drawing->Ties()->Count(), 0);
    // Exactly one beam rebuild, caused by the undo.
    EXPECT_EQ(beams->regens, std::vector<std::int32_t>{beam->ID()});
}

}  // namespace
}  // namespace tessil::testing
