/*
 * Builds 3-D affine maps as a row-major 3 x 4 matrix and applies them to drawing records.
 * Translation, Rotation and Scaling fill the linear part, then choose the translation column so
 * that the given centre stays fixed. ApplyToRecord maps each vertex and the reference point of a
 * record. For a circle, ellipse or arc it passes the geometry to MapCircle, which finds the
 * image's principal axes, ratio and arc angles in the drawing plane. It then rebuilds the record's
 * vertices from the mapped figure with CircleVertices.
 */
#include "affine_map.h"

#include <cmath>

#include "host_model/host_error.h"

namespace korvane::host {

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Vec2 {
    double x = 0;
    double y = 0;
};

double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
double Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
double Length(Vec2 a) {
    return std::hypot(a.x, a.y);
}
Vec2 Perp(Vec2 a) {
    return {-a.y, a.x};
}
Vec2 Scaled(Vec2 a, double s) {
    return {a.x * s, a.y * s};
}

// Angles wrapped into [0, 2π), so that arc angles stay comparable.
double Wrapped(double angle) {
    double a = std::fmod(angle, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a;
}

}  // namespace

// Indices 3, 7 and 11 are the last column of the three rows, which is the offset t. The linear
// part stays the identity.
AffineMap AffineMap::Translation(double dx, double dy, double dz) {
    AffineMap map;
    map.m_[3] = dx;
    map.m_[7] = dy;
    map.m_[11] = dz;
    return map;
}

AffineMap AffineMap::Rotation(double angle, const Point3& axis, const Point3& centre) {
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // The comparison is negated so that a NaN length, for which every comparison is false, is
    // rejected as well.
    if (!(length > 0.0)) {
        throw HostError("a rotation needs an axis with a direction, got (0, 0, 0)");
    }
    const double kx = axis.x / length;
    const double ky = axis.y / length;
    const double kz = axis.z / length;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    AffineMap map;
    // Rodrigues' rotation matrix.
    map.m_ = {t * kx * kx + c,      t * kx * ky - s * kz, t * kx * kz + s * ky, 0,
              t * kx * ky + s * kz, t * ky * ky + c,      t * ky * kz - s * kx, 0,
              t * kx * kz - s * ky, t * ky * kz + s * kx, t * kz * kz + c,      0};
    // The offset is centre − L·centre, so Apply(centre) = L·centre + centre − L·centre = centre.
    // The axis therefore passes through the centre.
    const Point3 turned = map.ApplyLinear(centre);
    map.m_[3] = centre.x - turned.x;
    map.m_[7] = centre.y - turned.y;
    map.m_[11] = centre.z - turned.z;
    return map;
}

// The same fixed-centre rule applies per axis. With sx = 2 and centre.x = 1 the offset is −1, so x
// = 1 maps to 2·1 − 1 = 1 and x = 3 maps to 5.
AffineMap AffineMap::Scaling(double sx, double sy, double sz, const Point3& centre) {
    AffineMap map;
    map.m_ = {sx, 0, 0,  centre.x - sx * centre.x, 0, sy, 0, centre.y - sy * centre.y,
              0,  0, sz, centre.z - sz * centre.z};
    return map;
}

// Applies only the 3 x 3 linear part, for directions and offsets that must not be translated.
Point3 AffineMap::ApplyLinear(const Point3& v) const {
    return {m_[0] * v.x + m_[1] * v.y + m_[2] * v.z, m_[4] * v.x + m_[5] * v.y + m_[6] * v.z,
            m_[8] * v.x + m_[9] * v.y + m_[10] * v.z};
}

Point3 AffineMap::Apply(const Point3& p) const {
    const Point3 v = ApplyLinear(p);
    return {v.x + m_[3], v.y + m_[7], v.z + m_[11]};
}

namespace {

VertexRecord Mapped(const VertexRecord& v, const AffineMap& map) {
    const Point3 p = map.Apply({v.x, v.y, v.z});
    return {p.x, p.y, p.z, v.penDown};
}

// Maps an in-plane direction with z = 0 and drops the z of the image.
Vec2 LinearXY(const AffineMap& map, Vec2 v) {
    const Point3 p = map.ApplyLinear({v.x, v.y, 0});
    return {p.x, p.y};
}

}  // namespace

CircleGeometry MapCircle(const CircleGeometry& circle, const AffineMap& map) {
    // a is the first semi-axis. b is a turned a quarter counter-clockwise and scaled by the ratio,
    // so the point at parameter t is centre + a·cos t + b·sin t.
    const Vec2 a{circle.axisPoint.x - circle.centre.x, circle.axisPoint.y - circle.centre.y};
    const Vec2 b = Scaled(Perp(a), circle.ratio);
    const Vec2 a2 = LinearXY(map, a);
    const Vec2 b2 = LinearXY(map, b);

    CircleGeometry result = circle;
    result.centre = map.Apply(circle.centre);
    const double la = Length(a2);
    const double lb = Length(b2);
    // A sweep of a full turn or more marks a closed figure, whose angles need no remapping.
    const bool full = circle.end - circle.start >= kTwoPi;
    // A negative cross product means the map reverses orientation in the plane.
    const bool mirrored = Cross(a2, b2) < 0;

    if (la == 0.0 && lb == 0.0) {
        // A zero-size figure stays one; nothing to orient.
        result.axisPoint = {result.centre.x, result.centre.y, result.centre.z};
        return result;
    }
    Vec2 axis;
    // Perpendicularity is tested against a tolerance relative to the axis lengths, so large and
    // small figures are judged alike.
    if (la > 0.0 && std::abs(Dot(a2, b2)) <= 1e-12 * la * std::max(lb, la)) {
        // The image axes stay perpendicular (moves, turns, even scales, and
        // uneven scales along the figure's own axes): the parameter of each
        // point is kept, or negated by a mirror.
        axis = a2;
        result.ratio = lb / la;
        // Example: an arc from 0 to π/2 under a mirror becomes start Wrapped(−π/2) = 3π/2 and end
        // 3π/2 + π/2 = 2π, with its sweep unchanged.
        if (mirrored && !full) {
            result.start = Wrapped(-circle.end);
            result.end = result.start + (circle.end - circle.start);
        }
    } else {
        // The image of the unit circle under M = [a2 b2] is an ellipse whose
        // first axis is the principal direction of M·Mᵀ.
        const double p = a2.x * a2.x + b2.x * b2.x;
        const double q = a2.x * a2.y + b2.x * b2.y;
        const double r = a2.y * a2.y + b2.y * b2.y;
        const double theta = 0.5 * std::atan2(2 * q, p - r);
        const Vec2 u{std::cos(theta), std::sin(theta)};
        const double mean = 0.5 * (p + r);
        const double spread = std::hypot(0.5 * (p - r), q);
        // Example for a shear with a2 = (1, 0) and b2 = (1, 1): p = 2, q = 1, r = 1, theta ≈
        // 0.554, mean = 1.5 and spread ≈ 1.118. So s1 ≈ 1.618, s2 ≈ 0.618 and the ratio ≈ 0.382.
        const double s1 = std::sqrt(mean + spread);
        // std::max keeps rounding from pushing mean − spread just below zero for a figure
        // flattened to a segment.
        const double s2 = std::sqrt(std::max(0.0, mean - spread));
        axis = Scaled(u, s1);
        result.ratio = s2 / s1;
        if (!full) {
            // Parameter of the image of the point at t: its coordinates on the
            // new axes, each divided by that axis' length.
            const auto parameter = [&](double t) {
                const Vec2 w{a2.x * std::cos(t) + b2.x * std::sin(t),
                             a2.y * std::cos(t) + b2.y * std::sin(t)};
                const double along = Dot(w, u) / s1;
                // A figure flattened to a segment has s2 = 0, so each of its points gets parameter
                // 0 or π along the axis.
                const double across = s2 > 0 ? Dot(w, Perp(u)) / s2 : 0.0;
                return std::atan2(across, along);
            };
            double start = parameter(circle.start);
            double end = parameter(circle.end);
            // A mirror reverses the running direction, so the ends are swapped to keep the arc
            // counter-clockwise.
            if (mirrored) std::swap(start, end);
            result.start = Wrapped(start);
            double sweep = Wrapped(end - start);
            // Ends that land on the same parameter are read as a full turn rather than as an empty
            // arc.
            if (sweep == 0.0) sweep = kTwoPi;
            result.end = result.start + sweep;
        }
    }
    // The axis point's height above the centre is mapped as an offset, so its z follows the mapped
    // centre. Its x and y come from the new in-plane axis.
    const Point3 axisOffset = map.ApplyLinear({0, 0, circle.axisPoint.z - circle.centre.z});
    result.axisPoint = {result.centre.x + axis.x, result.centre.y + axis.y,
                        result.centre.z + axisOffset.z};
    return result;
}

void ApplyToRecord(GraphicRecord& record, const AffineMap& map) {
    for (VertexRecord& v : record.vertices) v = Mapped(v, map);
    if (record.referencePoint) record.referencePoint = Mapped(*record.referencePoint, map);
    if (record.circle) {
        record.circle = MapCircle(*record.circle, map);
        // A mirror swaps an arc's ends: take them from the mapped figure.
        record.vertices = CircleVertices(record);
    }
}

std::vector<VertexRecord> CircleVertices(const GraphicRecord& record) {
    const CircleGeometry& circle = *record.circle;
    // The centre is always the first vertex. A closed figure that is not an "ARC" shows nothing
    // else.
    std::vector<VertexRecord> vertices{{circle.centre.x, circle.centre.y, circle.centre.z, true}};
    if (record.typeName != "ARC" && circle.end - circle.start >= kTwoPi) return vertices;
    const double ax = circle.axisPoint.x - circle.centre.x;
    const double ay = circle.axisPoint.y - circle.centre.y;
    for (const double t : {circle.start, circle.end}) {
        // The point at t is centre + a·cos t + ratio·(−ay, ax)·sin t. With centre (0, 0), a = (2,
        // 0), ratio 0.5 and t = π/2 this gives (0, 1). Both ends take the centre's z.
        vertices.push_back({circle.centre.x + ax * std::cos(t) - circle.ratio * ay * std::sin(t),
                            circle.centre.y + ay * std::cos(t) + circle.ratio * ax * std::sin(t),
                            circle.centre.z, true});
    }
    return vertices;
}

}  // namespace korvane::host
