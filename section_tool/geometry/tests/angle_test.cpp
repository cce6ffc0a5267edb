#include "vantric/geometry/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "vantric/geometry/geometry_error.h"

namespace vantric::geometry {
namespace {

TEST(AngleFromSinCos, GivesTheStoredConstantsOnTheAxes) {
    EXPECT_EQ(AngleFromSinCos(1, 0), 1.570796326795);
    EXPECT_EQ(AngleFromSinCos(-1, 0), 4.7123889803850005);
    EXPECT_EQ(AngleFromSinCos(0, -1), 3.14159265359);
    EXPECT_EQ(AngleFromSinCos(0, 1), 0);
    // A cosine below 0.0001 counts as straight up or down; s = 0 is down.
    EXPECT_EQ(AngleFromSinCos(0.5, 5e-5), HalfPi);
    EXPECT_EQ(AngleFromSinCos(-0.5, -5e-5), ThreeHalvesPi);
    EXPECT_EQ(AngleFromSinCos(0, 0), ThreeHalvesPi);
}

TEST(AngleFromSinCos, CoversAFullTurnInEveryQuadrant) {
    // The stored pi differs from the true one by about 2e-13.
    for (int degrees = 0; degrees < 360; degrees += 7) {
        const double a = degrees * std::numbers::pi / 180;
        EXPECT_NEAR(AngleFromSinCos(std::sin(a), std::cos(a)), a, 1e-12) << degrees;
    }
    // Just below a full turn, also where the sum rounds to TwoPi itself.
    for (const double sine : {-1e-9, -1e-17, -1e-300}) {
        const double justBelow = AngleFromSinCos(sine, 1);
        EXPECT_GT(justBelow, 6.28) << sine;
        EXPECT_LT(justBelow, TwoPi) << sine;
    }
}

TEST(AngleFromSinCos, RejectsNonFiniteInput) {
    EXPECT_THROW((void)AngleFromSinCos(std::numeric_limits<double>::quiet_NaN(), 1), GeometryError);
}

TEST(TurningAngle, MeasuresCounterClockwiseFromTheHeading) {
    const Point east{2, 0};
    const Point origin{5, 5};
    EXPECT_EQ(TurningAngle(east, origin, {5, 9}), HalfPi);
    EXPECT_EQ(TurningAngle(east, origin, {5, 1}), ThreeHalvesPi - TwoPi);  // right turn
    EXPECT_EQ(TurningAngle(east, origin, {9, 5}), 0);
    EXPECT_EQ(TurningAngle(east, origin, {1, 5}), Pi);  // straight back
    EXPECT_NEAR(TurningAngle({0, 3}, origin, {4, 6}), std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(TurningAngle(east, origin, {1, 5 - 1e-9}), -Pi, 1e-9);  // back, a hair right
}

TEST(TurningAngle, ShortDirectionsComeLast) {
    EXPECT_EQ(TurningAngle({1, 0}, {5, 5}, {5 + 0.5e-6, 5}), TwoPi);
    EXPECT_THROW((void)TurningAngle({0, 0}, {5, 5}, {6, 6}), GeometryError);
}

}  // namespace
}  // namespace vantric::geometry
