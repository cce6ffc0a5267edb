// Beams of random spans, supports and loads, held to what every solution
// must satisfy whatever its formula: the reactions balance the loads, the
// beam meets its supports, deflection and rotation are continuous, and no
// value along the beam exceeds the extremes reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "host/world/analysis/beam_analysis.h"
#include "steel_beam.h"

namespace korvane::host::world::analysis {
namespace {

// Builds a pseudo-random beam from a seed: a length in [100, 500), two to seven supports at random
// positions and of random kinds, twelve random loads, and a random self-weight. Because every draw
// comes from a `std::mt19937` seeded with `seed`, a given seed reproduces its model, and a failing
// case can be rerun alone.
BeamModel RandomBeam(std::uint32_t seed) {
    std::mt19937 random(seed);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    // Returns an integer from 0 to count - 1 inclusive, so pick(2) is a coin toss and pick(3)
    // selects among three kinds.
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const double length = uniform(100, 500);
    std::vector<Support> supports;
    // 2 + pick(6) gives between 2 and 7 supports; two or more can land close together or on the
    // same side of a load.
    const int supportCount = 2 + pick(6);
    for (int k = 0; k < supportCount; ++k) {
        // pick(3) gives 0, 1 or 2, cast straight to the first three `SupportKind` values.
        const SupportKind kind = static_cast<SupportKind>(pick(3));
        // The first support is fixed against torsion so that torsion loads
        // have somewhere to go.
        Support support = testing::SupportAt(uniform(0, length), kind);
        // Supports after the first are fixed against torsion only half the time.
        support.torsionFixed = k == 0 || pick(2) == 0;
        supports.push_back(support);
    }
    std::vector<Load> loads;
    for (int k = 0; k < 12; ++k) {
        const Sense sense = pick(2) == 0 ? Sense::Clockwise : Sense::Counterclockwise;
        switch (pick(4)) {
            case 0:
                loads.push_back(Load::PointForce(uniform(0, length), uniform(-500, 2000)));
                break;
            case 1:
                // Start and end are drawn independently, so the end may lie left of the start.
                // Intensities in [-5, 20) may be negative or of opposite signs; `Applied` swaps
                // reversed ends before summing.
                loads.push_back(Load::Distributed(uniform(0, length), uniform(0, length),
                                                  uniform(-5, 20), uniform(-5, 20)));
                break;
            case 2:
                loads.push_back(Load::Moment(uniform(0, length), uniform(0, 5e4), sense));
                break;
            default:
                loads.push_back(Load::TorsionMoment(uniform(0, length), uniform(0, 5e4), sense));
                break;
        }
    }
    BeamModel model = testing::SteelBeam(length, supports, loads);
    // Self-weight in [0, 3) adds a uniform load over the whole length on top of the twelve loads.
    model.selfWeight = uniform(0, 3);
    return model;
}

// Resultants of the applied loads: downward force, counterclockwise moment
// about x = 0, torsion moment in the +x sense.
struct Resultants {
    double force = 0;
    double moment = 0;
    double torsion = 0;
};

// Sums the model's loads into one `Resultants`: downward force, counterclockwise moment about x =
// 0, and torsion in the +x sense. The result is independent of the solver, so it can check the
// reactions.
Resultants Applied(const BeamModel& model) {
    Resultants r;
    // For a linear load from (x1, q1) to (x2, q2), force is the mean intensity times length and
    // moment is minus ∫q·x dx. For example, x1 = 0, x2 = 6, q1 = q2 = 1 gives force 6 and moment
    // -(6/6)·(1·6 + 1·12) = -18, which equals -∫₀⁶x dx.
    auto trapezoid = [&r](double x1, double x2, double q1, double q2) {
        if (x2 < x1) {
            std::swap(x1, x2);
            std::swap(q1, q2);
        }
        r.force += (q1 + q2) / 2 * (x2 - x1);
        r.moment -= (x2 - x1) / 6 * (q1 * (2 * x1 + x2) + q2 * (x1 + 2 * x2));
    };
    trapezoid(0, model.length, model.selfWeight, model.selfWeight);
    for (const Load& load : model.loads) {
        // Turns the sense into a signed counterclockwise value: a clockwise moment of 100 gives
        // -100.
        const double ccw = load.sense == Sense::Counterclockwise ? load.value : -load.value;
        switch (load.kind) {
            case LoadKind::PointForce:
                r.force += load.value;
                r.moment -= load.value * load.position;
                break;
            case LoadKind::Distributed:
                trapezoid(load.position, load.endPosition, load.value, load.endValue);
                break;
            case LoadKind::Moment:
                r.moment += ccw;
                break;
            case LoadKind::TorsionMoment:
                // A counterclockwise torsion moment counts negative in the +x sense this struct
                // uses.
                r.torsion -= ccw;
                break;
        }
    }
    return r;
}

class RandomBeams : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomBeams, SatisfyEquilibriumSupportsContinuityAndTheirExtremes) {
    const BeamModel model = RandomBeam(GetParam());
    const BeamAnalysis analysis = AnalyzeBeam(model);
    ASSERT_TRUE(analysis.Solved()) << analysis.reason;
    const BeamResults& r = analysis.results;
    const double tight = 1e-9;

    const Resultants applied = Applied(model);
    Resultants held;
    // This sum serves only as a scale for the tolerances, so that beams with large loads get
    // proportionally wider margins.
    double loadScale = 0;  // sum of load magnitudes, for the tolerances
    for (const Load& load : model.loads) {
        loadScale += std::abs(load.value) + std::abs(load.endValue) * model.length;
    }
    for (std::size_t k = 0; k < model.supports.size(); ++k) {
        held.force += r.reactions[k].force;
        // Moment of each reaction force about x = 0, plus its reaction moment. With `applied` it
        // must sum to zero.
        held.moment += r.reactions[k].force * model.supports[k].position + r.reactions[k].moment;
        held.torsion += r.reactions[k].torsion;
    }
    EXPECT_NEAR(held.force, applied.force, tight * loadScale);
    EXPECT_NEAR(held.moment + applied.moment, 0, tight * loadScale * model.length);
    EXPECT_NEAR(held.torsion + applied.torsion, 0, tight * loadScale);

    const double deflectionScale = std::abs(r.deflection.value);
    // Rotation has no scale of its own, so it borrows one from the largest deflection over the
    // length, times 10.
    const double rotationScale = deflectionScale / model.length * 10;
    for (const Support& support : model.supports) {
        const BeamResponse at = r.At(support.position);
        EXPECT_NEAR(at.deflection, 0, tight * deflectionScale) << "at " << support.position;
        // Only a clamp holds rotation. Pins and rollers may turn freely at their support.
        if (support.kind == SupportKind::Clamp) {
            EXPECT_NEAR(at.rotation, 0, tight * rotationScale) << "at " << support.position;
        }
    }
    // At every interior segment boundary, each side evaluates its own piece at the shared end.
    // Deflection, rotation and twist must agree, though shear and moment may jump there.
    for (std::size_t k = 0; k + 1 < r.segments.size(); ++k) {
        const double x = r.segments[k].end;
        const BeamResponse left = r.segments[k].At(x);
        const BeamResponse right = r.segments[k + 1].At(x);
        EXPECT_NEAR(left.deflection, right.deflection, tight * deflectionScale) << "at " << x;
        EXPECT_NEAR(left.rotation, right.rotation, tight * rotationScale) << "at " << x;
        // The + 1e-300 keeps a tiny nonzero margin when no torque acts, so zero twist on both
        // sides still passes.
        EXPECT_NEAR(left.twist, right.twist,
                    tight * std::abs(r.torque.value) * model.length / testing::kGJ + 1e-300)
            << "at " << x;
    }

    // Dense sampling never beats the exact extremes.
    for (int k = 0; k <= 2000; ++k) {
        // 2001 evenly spaced points, both ends included.
        const double x = model.length * k / 2000;
        const BeamResponse at = r.At(x);
        // The factor (1 + tight) absorbs rounding, so a sample that equals the extreme is not
        // flagged.
        EXPECT_LE(std::abs(at.deflection), std::abs(r.deflection.value) * (1 + tight)) << x;
        EXPECT_LE(std::abs(at.moment), std::abs(r.moment.value) * (1 + tight)) << x;
        EXPECT_LE(std::abs(at.shear), std::abs(r.shear.value) * (1 + tight)) << x;
        EXPECT_LE(std::abs(at.torque), std::abs(r.torque.value) * (1 + tight)) << x;
    }
}

// Seeds 1 through 12, since the end of `Range` is excluded.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBeams, ::testing::Range<std::uint32_t>(1, 13));

}  // namespace
}  // namespace korvane::host::world::analysis
