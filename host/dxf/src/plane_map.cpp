/*
 * Builds translation, rotation and scaling maps of the plane and composes them into one matrix
 * with an offset.
 */
#include "plane_map.h"

#include <cmath>
#include <numbers>

namespace korvane::host::dxf {

PlaneMap PlaneMap::Translation(Point2 by) {
    return {1, 0, 0, 1, by.x, by.y};
}

PlaneMap PlaneMap::RotationDegrees(double degrees) {
    double c = 0;
    double s = 0;
    const double quarters = degrees / 90;
    if (quarters == std::round(quarters)) {
        // 0, 1, 0, -1 for cos, and sin a quarter behind.
        const auto q = static_cast<long long>(std::fmod(std::fmod(quarters, 4) + 4, 4));
        constexpr double kCos[] = {1, 0, -1, 0};
        c = kCos[q];
        s = kCos[(q + 3) % 4];
    } else {
        const double radians = degrees * std::numbers::pi / 180;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    return {c, -s, s, c, 0, 0};
}

PlaneMap PlaneMap::Scaling(double sx, double sy) {
    return {sx, 0, 0, sy, 0, 0};
}

PlaneMap PlaneMap::operator*(const PlaneMap& inner) const {
    // The linear part is the matrix product; the offset is the inner map's offset carried through
    // this map, plus this map's own.
    return {xx * inner.xx + xy * inner.yx,      xx * inner.xy + xy * inner.yy,
            yx * inner.xx + yy * inner.yx,      yx * inner.xy + yy * inner.yy,
            xx * inner.dx + xy * inner.dy + dx, yx * inner.dx + yy * inner.dy + dy};
}

}  // namespace korvane::host::dxf
