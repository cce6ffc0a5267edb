// Models the analysis cannot solve come back refused with a reason that names
// the fault, and with no results: never a NaN, never a partial answer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "host/world/analysis/beam_analysis.h"
#include "steel_beam.h"

namespace korvane::host::world::analysis {
namespace {

using testing::Clamp;
using ::testing::HasSubstr;
using testing::Pin;
using testing::Roller;
using testing::SteelBeam;
using testing::TorsionFree;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One refusal case: `spoil` breaks one thing in `SoundBeam`, and the analysis must return `status`
// with a reason containing `reason` as a substring.
struct Refused {
    std::string name;
    std::function<void(BeamModel&)> spoil;  // applied to a sound two-span beam
    AnalysisStatus status;
    std::string reason;  // a part of the reason
};

// Lets gtest print a failing row by its name rather than as raw bytes.
void PrintTo(const Refused& row, std::ostream* os) {
    *os << row.name;
}

// Two spans of 50 on a pin and two rollers, with one load of every kind.
BeamModel SoundBeam() {
    return SteelBeam(100, {Pin(0), Roller(50), Roller(100)},
                     {Load::PointForce(25, 1000), Load::Distributed(40, 90, 10, 30),
                      Load::Moment(75, 5e4, Sense::Clockwise),
                      Load::TorsionMoment(60, 2e4, Sense::Counterclockwise)});
}

// Each row changes one thing in the sound beam, so the reason checked can come only from that
// change.
std::vector<Refused> Table() {
    using S = AnalysisStatus;
    const S mechanism = S::Mechanism;
    const S invalid = S::InvalidModel;
    return {
        {"NoSupports", [](BeamModel& m) { m.supports.clear(); }, mechanism, "no supports"},
        {"SinglePin", [](BeamModel& m) { m.supports = {Pin(30)}; }, mechanism,
         "its one support (x = 30) is a pin or roller"},
        {"SingleRoller", [](BeamModel& m) { m.supports = {Roller(100)}; }, mechanism,
         "its one support (x = 100) is a pin or roller"},
        {"SupportsAllAtOnePoint",
         [](BeamModel& m) {
             // Two supports at one point only stop vertical movement there, so the beam can still
             // rotate about it.
             m.supports = {Pin(40), Roller(40)};
         },
         mechanism, "all its supports sit at one point (x = 40)"},
        {"SupportsWithinTheTolerance",
         [](BeamModel& m) {
             // Supports 1e-8 apart count as one point. `BeamsThatBarelyHoldAreSolved` accepts
             // supports 1e-6 apart, so the tolerance lies between those two gaps.
             m.supports = {Pin(40), Roller(40 + 1e-8)};
         },
         mechanism, "all its supports sit at one point"},
        {"TorsionWithEverySupportFree",
         [](BeamModel& m) {
             // `SoundBeam` carries a torsion moment, so freeing every support leaves that moment
             // unresisted.
             for (Support& s : m.supports) {
                 s = TorsionFree(s);
             }
         },
         mechanism, "no support holds it against torsion"},
        {"ZeroLength", [](BeamModel& m) { m.length = 0; }, invalid,
         "length must be greater than zero; it is 0"},
        {"NegativeLength", [](BeamModel& m) { m.length = -100; }, invalid,
         "length must be greater than zero; it is -100"},
        {"ZeroE", [](BeamModel& m) { m.E = 0; }, invalid, "E·Jz must be greater than zero"},
        {"NegativeJz", [](BeamModel& m) { m.Jz = -2; }, invalid, "Jz is -2"},
        {"StiffnessOverflows",
         [](BeamModel& m) {
             // Each factor is finite, but their product, 1e400, overflows a double.
             m.E = 1e200;
             m.Jz = 1e200;
         },
         invalid, "E·Jz is too large or too small"},
        {"ZeroZ", [](BeamModel& m) { m.Z = 0; }, invalid, "section modulus Z"},
        {"ZeroGWithTorsion", [](BeamModel& m) { m.G = 0; }, invalid,
         "G·Jp must be greater than zero where a torsion moment acts"},
        {"NegativeZpWithTorsion", [](BeamModel& m) { m.Zp = -1; }, invalid,
         "Zp must be greater than zero where a torsion moment acts"},
        {"LoadBeyondTheEnd", [](BeamModel& m) { m.loads[0].position = 100.001; }, invalid,
         "Load 1 lies off the beam, at 100.001"},
        {"LoadBeforeTheStart", [](BeamModel& m) { m.loads[0].position = -1; }, invalid,
         "Load 1 lies off the beam, at -1"},
        {"DistributedLoadEndingOffTheBeam", [](BeamModel& m) { m.loads[1].endPosition = 120; },
         invalid, "Load 2 ends off the beam, at 120"},
        {"SupportOffTheBeam", [](BeamModel& m) { m.supports[2].position = 101; }, invalid,
         "Support 3 lies off the beam, at 101"},
        {"NaNE", [](BeamModel& m) { m.E = kNaN; }, invalid, "E is not a finite number"},
        {"InfiniteLoadValue", [](BeamModel& m) { m.loads[2].value = kInfinity; }, invalid,
         "Load 3's value is not a finite number"},
        {"NaNEndValue", [](BeamModel& m) { m.loads[1].endValue = kNaN; }, invalid,
         "Load 2's end value is not a finite number"},
        {"NaNSupportPosition", [](BeamModel& m) { m.supports[0].position = kNaN; }, invalid,
         "Support 1's position is not a finite number"},
        // Members that carry a name are refused by it.
        {"NamedSupportOffTheBeam",
         [](BeamModel& m) {
             m.supports[2].position = 101;
             // When a support has a name, the reason uses it in place of the positional "Support
             // 3".
             m.supports[2].name = "Pier 17";
         },
         invalid, "Pier 17 lies off the beam, at 101"},
        {"NamedLoadNotFinite",
         [](BeamModel& m) {
             m.loads[1].endValue = kNaN;
             m.loads[1].name = "Load 23";
         },
         invalid, "Load 23's end value is not a finite number"},
        {"NaNSelfWeight", [](BeamModel& m) { m.selfWeight = kNaN; }, invalid,
         "self-weight is not a finite number"},
        // Finite input whose deflections overflow a double.
        {"ResultsOverflow",
         [](BeamModel& m) {
             // E·Jz = 1e-305 is a finite, normal double, but the deflections, which divide the
             // loads by it, overflow.
             m.E = 1e-300;
             m.Jz = 1e-5;
         },
         invalid, "too large to represent"},
        {"StiffnessUnderflows",
         [](BeamModel& m) {
             // E·Jz = 1e-310 is below the smallest normal double, so the stiffness itself is
             // refused as too small.
             m.E = 1e-300;
             m.Jz = 1e-10;
         },
         invalid, "E·Jz is too large or too small"},
    };
}

class Refusals : public ::testing::TestWithParam<Refused> {};

TEST_P(Refusals, NameTheFaultAndGiveNoResults) {
    BeamModel model = SoundBeam();
    // Asserts the unspoiled beam solves, so any refusal below comes from the spoil alone.
    ASSERT_TRUE(AnalyzeBeam(model).Solved());
    GetParam().spoil(model);
    const BeamAnalysis analysis = AnalyzeBeam(model);
    EXPECT_EQ(analysis.status, GetParam().status);
    EXPECT_THAT(analysis.reason, HasSubstr(GetParam().reason));
    // A refusal must leave no segments and no reactions, not even partial ones.
    EXPECT_TRUE(analysis.results.segments.empty());
    EXPECT_TRUE(analysis.results.reactions.empty());
}

INSTANTIATE_TEST_SUITE_P(Models, Refusals, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<Refused>& row) {
                             return row.param.name;
                         });

// What is refused only under a load is solved without it: torsion properties
// matter only where torsion acts, and a torsion moment of 0 is none.
TEST(Refusals, TorsionPropertiesAreNeededOnlyUnderTorsion) {
    // G = 0, Zp = 0 and all supports torsion-free would each be refused under the torsion load, as
    // rows of `Table` show.
    BeamModel model = SoundBeam();
    model.G = 0;
    model.Zp = 0;
    for (Support& s : model.supports) {
        s = TorsionFree(s);
    }
    // The last load of `SoundBeam` is its torsion moment. Setting it to 0 removes the only
    // torsion, so the faults above no longer matter.
    model.loads.back().value = 0;
    const BeamAnalysis analysis = AnalyzeBeam(model);
    ASSERT_TRUE(analysis.Solved()) << analysis.reason;
    EXPECT_EQ(analysis.results.torsionStress, 0);
    EXPECT_EQ(analysis.results.torque.value, 0);
}

// Only the beam's rigid motion is refused: one clamp holds a beam alone, two
// supports a hair over the tolerance apart hold it, and a support or load
// within the tolerance off an end sits on the end.
TEST(Refusals, BeamsThatBarelyHoldAreSolved) {
    // A single clamp at midspan carrying two cantilevers; two supports 1e-6 apart, just over the
    // coincidence tolerance; and supports and a load 5e-8 past the beam's ends, close enough to
    // count as on the ends.
    const std::vector<BeamModel> models = {
        SteelBeam(100, {Clamp(50)}, {Load::PointForce(0, 10), Load::PointForce(100, 10)}),
        SteelBeam(100, {Pin(40), Roller(40 + 1e-6)}, {Load::PointForce(100, 10)}),
        SteelBeam(100, {Pin(-5e-8), Roller(100 + 5e-8)}, {Load::PointForce(100 + 5e-8, 10)}),
    };
    // Each model must solve; the reason is printed if one does not.
    for (const BeamModel& model : models) {
        const BeamAnalysis analysis = AnalyzeBeam(model);
        EXPECT_TRUE(analysis.Solved()) << analysis.reason;
    }
}

}  // namespace
}  // namespace korvane::host::world::analysis
