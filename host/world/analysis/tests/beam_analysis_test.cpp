// Loads and supports beyond the standard beams: linear distributed loads,
// torsion, self-weight, loads and supports close together, coincident
// supports, and reading the results along the beam.

#include "host/world/analysis/beam_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/world/analysis/model_codes.h"
#include "steel_beam.h"

namespace korvane::host::world::analysis {
namespace {

using testing::Clamp;
using testing::kEI;
using testing::kGJ;
using testing::kZp;
using testing::Pin;
using testing::Roller;
using testing::SteelBeam;
using testing::TorsionFree;

constexpr double kRelative = 1e-6;
constexpr double L = 120;

BeamResults Solved(const BeamModel& model) {
    BeamAnalysis analysis = AnalyzeBeam(model);
    EXPECT_TRUE(analysis.Solved()) << analysis.reason;
    return analysis.results;
}

// A load rising linearly from 0 at the left support to q0 at the right one,
// however it is written.
TEST(LinearDistributedLoad, TriangleOnASimpleSpanMatchesItsFormulas) {
    const double q0 = 60;
    struct Spelling {
        std::string name;
        std::vector<Load> loads;
    };
    const std::vector<Spelling> spellings = {
        {"left to right", {Load::Distributed(0, L, 0, q0)}},
        {"right to left", {Load::Distributed(L, 0, q0, 0)}},
        {"in two pieces",
         {Load::Distributed(0, L / 3, 0, q0 / 3), Load::Distributed(L / 3, L, q0 / 3, q0)}},
    };
    // Deflection q0·x·(7L⁴ - 10L²x² + 3x⁴)/(360·L·EI), flattest where
    // 15ξ⁴ - 30ξ² + 7 = 0; moment q0·x·(L² - x²)/(6L), largest at L/√3.
    const double peak = L * std::sqrt(1 - std::sqrt(480.0) / 30);
    const double sag = q0 * peak *
                       (7 * std::pow(L, 4) - 10 * L * L * peak * peak + 3 * std::pow(peak, 4)) /
                       (360 * L * kEI);
    for (const Spelling& spelling : spellings) {
        SCOPED_TRACE(spelling.name);
        const BeamResults r = Solved(SteelBeam(L, {Pin(0), Roller(L)}, spelling.loads));
        EXPECT_NEAR(r.reactions[0].force, q0 * L / 6, kRelative * q0 * L);
        EXPECT_NEAR(r.reactions[1].force, q0 * L / 3, kRelative * q0 * L);
        EXPECT_NEAR(r.moment.position, L / std::sqrt(3.0), kRelative * L);
        EXPECT_NEAR(r.moment.value, q0 * L * L / (9 * std::sqrt(3.0)), kRelative * q0 * L * L);
        EXPECT_NEAR(r.deflection.position, peak, kRelative * L);
        EXPECT_NEAR(r.deflection.value, -sag, kRelative * sag);
        EXPECT_NEAR(r.shear.position, L, kRelative * L);
        EXPECT_NEAR(r.shear.value, -q0 * L / 3, kRelative * q0 * L);
    }
}

// A trapezoid over part of a span is a uniform part plus a triangle.
TEST(LinearDistributedLoad, PartialTrapezoidIsTheSumOfItsParts) {
    const std::vector<Support> supports = {Clamp(0), Roller(70), Roller(L)};
    const BeamResults trapezoid =
        Solved(SteelBeam(L, supports, {Load::Distributed(25, 95, 30, 80)}));
    const BeamResults uniform = Solved(SteelBeam(L, supports, {Load::Distributed(25, 95, 30, 30)}));
    const BeamResults triangle = Solved(SteelBeam(L, supports, {Load::Distributed(95, 25, 50, 0)}));
    for (const double x : {0.0, 10.0, 25.0, 40.0, 70.0, 94.0, 95.0, 110.0, L}) {
        SCOPED_TRACE(x);
        const BeamResponse sum{uniform.At(x).shear + triangle.At(x).shear,
                               uniform.At(x).moment + triangle.At(x).moment,
                               uniform.At(x).rotation + triangle.At(x).rotation,
                               uniform.At(x).deflection + triangle.At(x).deflection};
        const BeamResponse got = trapezoid.At(x);
        EXPECT_NEAR(got.shear, sum.shear, 1e-9 * 80 * L);
        EXPECT_NEAR(got.moment, sum.moment, 1e-9 * 80 * L * L);
        EXPECT_NEAR(got.deflection, sum.deflection, 1e-9 * 80 * std::pow(L, 4) / kEI);
    }
}

struct TorsionCase {
    std::string name;
    std::vector<Support> supports;
    Sense sense;
    double leftReaction;  // +x sense
    double rightReaction;
    Extreme torque;
    double twistAtLoad;
};

// A torsion moment T at a = 30 on a beam of 120: between two supports fixed
// against torsion it splits in proportion to the far distances; with the left
// support free all of it goes to the right one.
TEST(Torsion, MomentGoesToTheSupportsFixedAgainstIt) {
    const double T = 8000;
    const double a = 30;
    const double b = L - a;
    const std::vector<TorsionCase> cases = {
        {"bothFixed",
         {Pin(0), Roller(L)},
         Sense::Clockwise,
         -T * b / L,
         -T * a / L,
         {0, T * b / L},
         T * b / L * a / kGJ},
        {"counterclockwise",
         {Pin(0), Roller(L)},
         Sense::Counterclockwise,
         T * b / L,
         T * a / L,
         {0, -T * b / L},
         -T * b / L * a / kGJ},
        {"leftFree",
         {TorsionFree(Pin(0)), Roller(L)},
         Sense::Clockwise,
         0,
         -T,
         {a, -T},
         T * b / kGJ},
    };
    for (const TorsionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BeamResults r =
            Solved(SteelBeam(L, c.supports, {Load::TorsionMoment(a, T, c.sense)}));
        EXPECT_NEAR(r.reactions[0].torsion, c.leftReaction, kRelative * T);
        EXPECT_NEAR(r.reactions[1].torsion, c.rightReaction, kRelative * T);
        EXPECT_NEAR(r.torque.position, c.torque.position, kRelative * L);
        EXPECT_NEAR(r.torque.value, c.torque.value, kRelative * T);
        EXPECT_NEAR(r.torsionStress, std::abs(c.torque.value) / kZp, kRelative * T / kZp);
        EXPECT_NEAR(r.At(a).twist, c.twistAtLoad, kRelative * std::abs(c.twistAtLoad));
        EXPECT_EQ(r.At(L).twist, 0);
        // Torsion does not bend the beam.
        EXPECT_EQ(r.moment.value, 0);
        EXPECT_EQ(r.reactions[0].force, 0);
    }
}

// Density × area acts as a uniform load over the whole beam, overhangs too,
// and adds to the other loads.
TEST(SelfWeight, ActsAsAUniformLoadThatAddsToTheOthers) {
    const double w = 0.283 * 7.5;
    const double P = 1500;
    BeamModel model = SteelBeam(L, {Pin(0), Roller(L)}, {Load::PointForce(L / 2, P)});
    model.selfWeight = w;
    const BeamResults r = Solved(model);
    const double sag = 5 * w * std::pow(L, 4) / (384 * kEI) + P * std::pow(L, 3) / (48 * kEI);
    EXPECT_NEAR(r.reactions[0].force, w * L / 2 + P / 2, kRelative * P);
    EXPECT_NEAR(r.reactions[1].force, w * L / 2 + P / 2, kRelative * P);
    EXPECT_NEAR(r.deflection.value, -sag, kRelative * sag);
    EXPECT_NEAR(r.moment.value, w * L * L / 8 + P * L / 4, kRelative * P * L);

    // A cantilever under its own weight alone.
    BeamModel cantilever = SteelBeam(L, {Clamp(0)}, {});
    cantilever.selfWeight = w;
    const BeamResults c = Solved(cantilever);
    EXPECT_NEAR(c.reactions[0].force, w * L, kRelative * w * L);
    EXPECT_NEAR(c.deflection.value, -w * std::pow(L, 4) / (8 * kEI),
                kRelative * w * std::pow(L, 4) / (8 * kEI));
}

// A load a small fraction of the span from a support or the beam's end keeps
// full precision: the results hold to 1e-6 however short the piece between.
TEST(ShortPieces, LoadsNearSupportsAndShortOverhangsKeepTheirPrecision) {
    const double P = 2000;
    for (const double fraction : {1e-2, 1e-4, 1e-6}) {
        SCOPED_TRACE(fraction);
        // Propped cantilever, load at a from the clamp and b from the prop.
        const double b = fraction * L;
        const double a = L - b;
        const BeamResults propped =
            Solved(SteelBeam(L, {Clamp(0), Roller(L)}, {Load::PointForce(a, P)}));
        const double prop = P * a * a * (3 * L - a) / (2 * L * L * L);
        const double underLoad = P * a * a * a * b * b * (3 * L + b) / (12 * kEI * L * L * L);
        EXPECT_NEAR(propped.reactions[1].force, prop, kRelative * prop);
        EXPECT_NEAR(propped.At(a).deflection, -underLoad, kRelative * underLoad);

        // Simple span with a short overhang c, load at its tip.
        const double c = fraction * L;
        const double span = L - c;
        const BeamResults overhang =
            Solved(SteelBeam(L, {Pin(0), Roller(span)}, {Load::PointForce(L, P)}));
        const double tip = P * c * c * (span + c) / (3 * kEI);
        EXPECT_NEAR(overhang.reactions[0].force, -P * c / span, kRelative * P * c / span);
        EXPECT_NEAR(overhang.reactions[1].force, P * L / span, kRelative * P);
        EXPECT_NEAR(overhang.At(L).deflection, -tip, kRelative * tip);
    }
}

// Supports at one point share its reactions: two pins a half, and of a clamp
// and a pin the clamp alone takes the moment.
TEST(CoincidentSupports, ShareTheReactionOfTheirPoint) {
    const double P = 1000;
    const BeamResults pins =
        Solved(SteelBeam(L, {Pin(0), Pin(0), Roller(L)}, {Load::PointForce(L / 2, P)}));
    EXPECT_NEAR(pins.reactions[0].force, P / 4, kRelative * P);
    EXPECT_NEAR(pins.reactions[1].force, P / 4, kRelative * P);
    EXPECT_NEAR(pins.reactions[2].force, P / 2, kRelative * P);

    const BeamResults clamp = Solved(SteelBeam(L, {Pin(0), Clamp(0)}, {Load::PointForce(L, P)}));
    EXPECT_NEAR(clamp.reactions[0].force + clamp.reactions[1].force, P, kRelative * P);
    EXPECT_EQ(clamp.reactions[0].moment, 0);
    EXPECT_NEAR(clamp.reactions[1].moment, P * L, kRelative * P * L);
}

// Along the beam, a jump is read on its right except at the beam's end.
TEST(Results, AreReadJustRightOfAJumpAndOnlyOnTheBeam) {
    const double P = 1000;
    const BeamResults r = Solved(SteelBeam(L, {Pin(0), Roller(L)}, {Load::PointForce(L / 2, P)}));
    EXPECT_NEAR(r.At(0).shear, P / 2, kRelative * P);
    EXPECT_NEAR(r.At(L / 2).shear, -P / 2, kRelative * P);
    EXPECT_NEAR(r.At(L).shear, -P / 2, kRelative * P);
    EXPECT_NEAR(r.At(L / 4).moment, P * L / 8, kRelative * P * L);
    EXPECT_NEAR(r.At(L).deflection, 0, 1e-12);
    EXPECT_THROW(r.At(L * (1 + 1e-9)), std::out_of_range);
    EXPECT_THROW(r.At(-1), std::out_of_range);
    EXPECT_THROW(r.At(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(BeamResults{}.At(0), std::out_of_range);
}

// The stored codes: type 2 is no load type, and only 1 and -1 give a sense.
TEST(ModelCodes, ReadTheStoredCodesAndNothingElse) {
    EXPECT_EQ(SupportKindFromPierType(0), SupportKind::Pin);
    EXPECT_EQ(SupportKindFromPierType(1), SupportKind::Roller);
    EXPECT_EQ(SupportKindFromPierType(2), SupportKind::Clamp);
    EXPECT_EQ(SupportKindFromPierType(3), std::nullopt);
    EXPECT_EQ(LoadKindFromLoadType(0), LoadKind::PointForce);
    EXPECT_EQ(LoadKindFromLoadType(1), LoadKind::Distributed);
    EXPECT_EQ(LoadKindFromLoadType(2), std::nullopt);
    EXPECT_EQ(LoadKindFromLoadType(3), LoadKind::Moment);
    EXPECT_EQ(LoadKindFromLoadType(4), LoadKind::TorsionMoment);
    EXPECT_EQ(SenseFromClockWise(1), Sense::Clockwise);
    EXPECT_EQ(SenseFromClockWise(-1), Sense::Counterclockwise);
    EXPECT_EQ(SenseFromClockWise(0), std::nullopt);
    EXPECT_TRUE(TorsionFixedFromTorsionFree(0));
    EXPECT_FALSE(TorsionFixedFromTorsionFree(1));
}

}  // namespace
}  // namespace korvane::host::world::analysis
