/*
 * Tests that tying a pier or load to a beam through the PierLoad server stores the member's
 * position as a fraction along the beam. AddTie builds each AddCase row's beam and member and ties
 * them with either one as subject. It then checks the member's position property, the records on
 * both tie directions and the parameter name, and that the member point did not move. RefusedTie
 * pairs graphics of the Made kinds that must not tie. Each pair must throw a HostError carrying
 * its reason, leave no tie, and leave a pier's preset XLocPier of 0.7 untouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "beam_model_fixture.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/ties.h"

namespace tessil::testing {
namespace {

using korvane::Variant;
using ::testing::HasSubstr;

// Every case ties one member to the beam from (2, 1) to (10, 7): length 10,
// fingerprint |2 + 1 + 10 + 7| = 20, direction (0.8, 0.6), left normal
// (-0.6, 0.8).
struct AddCase {
    const char* name;
    Role member;
    // When true the beam is the tie's subject and the member its subordinate; the fraction must
    // come out the same in both orders.
    bool beamIsSubject;
    Point2 point;
    // Empty lets AddBeam write the measured length 10; a value replaces BeamLength and so becomes
    // the divisor.
    std::optional<double> beamLength;
    // Expected fraction: (point - (2, 1)) dotted with (0.8, 0.6), over BeamLength. For (4, 2.5): 2
    // * 0.8 + 1.5 * 0.6 = 2.5, and 2.5 / 10 = 0.25.
    double xLoc;
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class AddTie : public BeamModel, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddTie, RecordsTheFractionOnTheMemberAndOnBothTies) {
    const AddCase& c = GetParam();
    const GraphicPtr beam = AddBeam({2, 1}, {10, 7}, c.beamLength);
    // The load's tail sits one unit from its point along the beam's left normal (-0.6, 0.8); its
    // point is vertex 1.
    const GraphicPtr member = c.member == Role::Pier
                                  ? AddPier(c.point)
                                  : AddLoad(c.point, {c.point.x - 0.6, c.point.y + 0.8});
    const GraphicPtr subject = c.beamIsSubject ? beam : member;
    const GraphicPtr subordinate = c.beamIsSubject ? member : beam;
    Tie(subject, subordinate);

    EXPECT_DOUBLE_EQ(Number(member, PositionProperty(c.member)), c.xLoc);
    // Walks the tie from subject to subordinate and back; both directions must hold the same
    // fraction and fingerprint.
    for (const auto& [a, b] : {std::pair{subject, subordinate}, std::pair{subordinate, subject}}) {
        const GrTieData record = Record(a, b);
        EXPECT_DOUBLE_EQ(record.xLoc, c.xLoc);
        EXPECT_DOUBLE_EQ(record.BeamXYSum, 20.0);
    }
    // The single tie's first parameter carries the server's ProgID as its name.
    EXPECT_EQ(drawing->TieTable().All()[0].parameters[0].name, PierLoad::kProgId);
    // Nothing was moved: a point off the beam stays where it is until it is
    // dragged.
    ExpectNear(At(member, c.member == Role::Pier ? 0 : 1), c.point, "member point");
    EXPECT_THAT(Dropped(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ties, AddTie,
    ::testing::Values(AddCase{"PierOnBeam", Role::Pier, true, {4, 2.5}, {}, 0.25},
                      AddCase{"BeamOnPier", Role::Pier, false, {4, 2.5}, {}, 0.25},
                      AddCase{"LoadOnBeam", Role::Load, true, {6, 4}, {}, 0.5},
                      AddCase{"BeamOnLoad", Role::Load, false, {6, 4}, {}, 0.5},
                      // Positions are not clamped when the tie is made.
                      AddCase{"PierBeyondTheEnd", Role::Pier, true, {14, 10}, {}, 1.5},
                      AddCase{"PierBeforeTheStart", Role::Pier, false, {0.4, -0.2}, {}, -0.2},
                      // Only the distance along the beam counts.
                      AddCase{"PierBesideTheBeam", Role::Pier, true, {3, 8}, {}, 0.5},
                      // The property is the length, not the measured one:
                      // t = 3 * 0.3 + 4 * 0.4 = 2.5, and 2.5 / 20.
                      AddCase{"BeamLengthPropertyCounts", Role::Pier, true, {6, 4}, 20.0, 0.125}),
    [](const auto& row) { return std::string(row.param.name); });

// What each end of a refused pair is made as.
enum class Made { Beam, BeamOfLengthZero, Pier, Load, PlainGraphic };

struct RefusedCase {
    const char* name;
    Made a;
    Made b;
    const char* problem;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedTie : public BeamModel, public ::testing::WithParamInterface<RefusedCase> {
  protected:
    // Builds a fresh graphic of the given kind; a pier gets XLocPier 0.7 first, so a refused tie
    // that wrote a fraction would show.
    GraphicPtr Make(Made made) {
        switch (made) {
            case Made::Beam:
                return AddBeam({0, 0}, {10, 0});
            case Made::BeamOfLengthZero:
                return AddBeam({0, 0}, {10, 0}, 0.0);
            case Made::Pier: {
                const GraphicPtr pier = AddPier({5, 0});
                Write(pier, "XLocPier", Variant(0.7));
                return pier;
            }
            case Made::Load:
                return AddLoad({5, 0}, {5, 1});
            case Made::PlainGraphic:
                // A graphic with no type name, the case whose expected message contains (GRAPHIC).
                return graphics->Add(korvane::kKindGraphic, "");
        }
        // Only reached for a value outside the enum.
        return nullptr;
    }
};

TEST_P(RefusedTie, FailsWithItsReasonAndLeavesNoTieAndNoPosition) {
    const GraphicPtr a = Make(GetParam().a);
    const GraphicPtr b = Make(GetParam().b);
    try {
        Tie(a, b);
        // Reaching this line means the pair was accepted, which fails the test.
        FAIL() << "Ties.Add accepted " << GetParam().name;
    } catch (const korvane::HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().problem));
    }
    // No tie may remain after a refusal, and a pier's XLocPier must still be 0.7.
    EXPECT_EQ(drawing->Ties()->Count(), 0);
    for (const GraphicPtr& g : {a, b}) {
        if (RoleOf(*g) == Role::Pier) {
            EXPECT_EQ(Number(g, "XLocPier"), 0.7);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ties, RefusedTie,
    ::testing::Values(
        RefusedCase{"PierAndLoad", Made::Pier, Made::Load, "are not a beam with a pier or a load"},
        RefusedCase{"TwoBeams", Made::Beam, Made::Beam, "are not a beam with a pier or a load"},
        RefusedCase{"BeamAndPlainGraphic", Made::Beam, Made::PlainGraphic,
                    "(GRAPHIC) are not a beam with a pier or a load"},
        RefusedCase{"BeamOfLengthZero", Made::BeamOfLengthZero, Made::Pier,
                    "has a BeamLength of 0"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tessil::testing
