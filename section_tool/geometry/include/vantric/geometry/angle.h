#pragma once

#include "vantric/geometry/point.h"

namespace vantric::geometry {

// The rounded values of pi and its multiples that the tool has always used.
// Angles stored in and compared with earlier results depend on them bit for
// bit, so they are kept instead of the library's pi.
inline constexpr double Pi = 3.14159265359;
inline constexpr double TwoPi = 6.28318530718;
inline constexpr double HalfPi = 1.570796326795;
inline constexpr double ThreeHalvesPi = 4.7123889803850005;

// The angle whose sine is s and cosine is c, in [0, TwoPi). When |c| is below
// 0.0001 the angle is HalfPi for s > 0 and ThreeHalvesPi otherwise. Throws
// GeometryError when s or c is not finite.
double AngleFromSinCos(double s, double c);

// The counter-clockwise angle from the heading to the direction from `from`
// to `to`, in (-Pi, Pi]: negative for a right turn, near Pi or -Pi for going
// back. A direction shorter than Epsilon gets TwoPi, larger than any real
// turn. Throws GeometryError when the heading has zero length or a value is
// not finite.
double TurningAngle(Point heading, Point from, Point to);

}  // namespace vantric::geometry
