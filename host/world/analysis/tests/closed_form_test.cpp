// The standard beams against their textbook formulas: reactions, the largest
// moment and the largest deflection with their positions, to 1e-6 relative.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "host/world/analysis/beam_analysis.h"
#include "steel_beam.h"

namespace korvane::host::world::analysis {
namespace {

using testing::Clamp;
using testing::kEI;
using testing::Pin;
using testing::Roller;
using testing::SteelBeam;

constexpr double kRelative = 1e-6;
constexpr double L = 120;   // one span, inches
constexpr double P = 5000;  // pounds
constexpr double q = 40;    // pounds per inch
constexpr double C = 2e5;   // inch-pounds

struct ClosedForm {
    std::string name;
    double length = L;
    std::vector<Support> supports;
    std::vector<Load> loads;
    std::vector<double> forces;   // reaction force of each support
    std::vector<double> moments;  // reaction moment of each support
    Extreme moment;
    Extreme deflection;
};

void PrintTo(const ClosedForm& row, std::ostream* os) {
    *os << row.name;
}

// The root in (0, 1) of 20ξ³ - 24ξ² + 3 = 0: where an end span of three equal
// spans under a uniform load has zero slope, by Newton from the middle.
double ThreeSpanPeak() {
    double xi = 0.5;
    for (int k = 0; k < 50; ++k) {
        xi -= (20 * xi * xi * xi - 24 * xi * xi + 3) / (60 * xi * xi - 48 * xi);
    }
    return xi;
}

// End span of three: a simply supported span under q with the hogging moment
// qL²/10 at its inner end; downward deflection at x.
double ThreeSpanSag(double x) {
    const double m = q * L * L / 10;
    return q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * kEI) -
           m * x * (L * L - x * x) / (6 * L * kEI);
}

// Propped cantilever under q, measured from the propped end.
double ProppedSag(double x) {
    return q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * kEI);
}

std::vector<ClosedForm> Table() {
    const Load centre = Load::PointForce(L / 2, P);
    const Load uniform = Load::Distributed(0, L, q, q);
    const double proppedPeak = L * (1 + std::sqrt(33.0)) / 16;
    const double threeSpanPeak = ThreeSpanPeak() * L;
    return {
        {"SimplySupportedCentralLoad",
         L,
         {Pin(0), Roller(L)},
         {centre},
         {P / 2, P / 2},
         {0, 0},
         {L / 2, P * L / 4},
         {L / 2, -P * L * L * L / (48 * kEI)}},
        {"SimplySupportedUniformLoad",
         L,
         {Pin(0), Roller(L)},
         {uniform},
         {q * L / 2, q * L / 2},
         {0, 0},
         {L / 2, q * L * L / 8},
         {L / 2, -5 * q * L * L * L * L / (384 * kEI)}},
        {"CantileverEndLoad",
         L,
         {Clamp(0)},
         {Load::PointForce(L, P)},
         {P},
         {P * L},
         {0, -P * L},
         {L, -P * L * L * L / (3 * kEI)}},
        // The loads at a free end act on the overhang that ends there, on
        // either side of the support.
        {"CantileverEndMoment",
         L,
         {Clamp(0)},
         {Load::Moment(L, C, Sense::Clockwise)},
         {0},
         {C},
         {0, -C},
         {L, -C * L * L / (2 * kEI)}},
        {"MirroredCantileverEndLoad",
         L,
         {Clamp(L)},
         {Load::PointForce(0, P)},
         {P},
         {-P * L},
         {L, -P * L},
         {0, -P * L * L * L / (3 * kEI)}},
        {"CantileverUniformLoad",
         L,
         {Clamp(0)},
         {uniform},
         {q * L},
         {q * L * L / 2},
         {0, -q * L * L / 2},
         {L, -q * L * L * L * L / (8 * kEI)}},
        // |M| is PL/8 at both ends and the middle: the leftmost is given.
        {"FixedBothEndsCentralLoad",
         L,
         {Clamp(0), Clamp(L)},
         {centre},
         {P / 2, P / 2},
         {P * L / 8, -P * L / 8},
         {0, -P * L / 8},
         {L / 2, -P * L * L * L / (192 * kEI)}},
        {"FixedBothEndsUniformLoad",
         L,
         {Clamp(0), Clamp(L)},
         {uniform},
         {q * L / 2, q * L / 2},
         {q * L * L / 12, -q * L * L / 12},
         {0, -q * L * L / 12},
         {L / 2, -q * L * L * L * L / (384 * kEI)}},
        {"ProppedCantileverCentralLoad",
         L,
         {Clamp(0), Roller(L)},
         {centre},
         {11 * P / 16, 5 * P / 16},
         {3 * P * L / 16, 0},
         {0, -3 * P * L / 16},
         {L * (1 - 1 / std::sqrt(5.0)), -P * L * L * L / (48 * std::sqrt(5.0) * kEI)}},
        {"ProppedCantileverUniformLoad",
         L,
         {Clamp(0), Roller(L)},
         {uniform},
         {5 * q * L / 8, 3 * q * L / 8},
         {q * L * L / 8, 0},
         {0, -q * L * L / 8},
         {L - proppedPeak, -ProppedSag(proppedPeak)}},
        {"ThreeEqualSpansUniformLoad",
         3 * L,
         {Pin(0), Roller(L), Roller(2 * L), Roller(3 * L)},
         {Load::Distributed(0, 3 * L, q, q)},
         {0.4 * q * L, 1.1 * q * L, 1.1 * q * L, 0.4 * q * L},
         {0, 0, 0, 0},
         {L, -q * L * L / 10},
         {threeSpanPeak, -ThreeSpanSag(threeSpanPeak)}},
        // A clockwise moment at the left support sags the whole span.
        {"ClockwiseMomentAtSupport",
         L,
         {Pin(0), Roller(L)},
         {Load::Moment(0, C, Sense::Clockwise)},
         {-C / L, C / L},
         {0, 0},
         {0, C},
         {L * (1 - 1 / std::sqrt(3.0)), -C * L * L / (9 * std::sqrt(3.0) * kEI)}},
    };
}

class ClosedForms : public ::testing::TestWithParam<ClosedForm> {};

TEST_P(ClosedForms, MatchTheirFormulas) {
    const ClosedForm& row = GetParam();
    const BeamAnalysis analysis = AnalyzeBeam(SteelBeam(row.length, row.supports, row.loads));
    ASSERT_TRUE(analysis.Solved()) << analysis.reason;
    const BeamResults& r = analysis.results;

    // Reactions that are zero are held to the scale of the row's largest.
    double forceScale = 0;
    double momentScale = 0;
    for (const double f : row.forces) {
        forceScale = std::max(forceScale, std::abs(f));
    }
    for (const double m : row.moments) {
        momentScale = std::max(momentScale, std::abs(m));
    }
    momentScale = std::max(momentScale, forceScale * row.length);
    ASSERT_EQ(r.reactions.size(), row.forces.size());
    for (std::size_t k = 0; k < row.forces.size(); ++k) {
        EXPECT_NEAR(r.reactions[k].force, row.forces[k], kRelative * forceScale) << "support " << k;
        EXPECT_NEAR(r.reactions[k].moment, row.moments[k], kRelative * momentScale)
            << "support " << k;
    }
    EXPECT_NEAR(r.moment.value, row.moment.value, kRelative * std::abs(row.moment.value));
    EXPECT_NEAR(r.moment.position, row.moment.position, kRelative * row.length);
    EXPECT_NEAR(r.deflection.value, row.deflection.value,
                kRelative * std::abs(row.deflection.value));
    EXPECT_NEAR(r.deflection.position, row.deflection.position, kRelative * row.length);
    EXPECT_NEAR(r.bendingStress, std::abs(row.moment.value) / testing::kZ,
                kRelative * std::abs(row.moment.value) / testing::kZ);
}

INSTANTIATE_TEST_SUITE_P(StandardBeams, ClosedForms, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<ClosedForm>& row) {
                             return row.param.name;
                         });

}  // namespace
}  // namespace korvane::host::world::analysis
