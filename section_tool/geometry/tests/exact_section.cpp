#include "exact_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "vantric/geometry/angle.h"
#include "vantric/geometry/strip_integral.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry::exact {
namespace {

using Real = long double;

// Area integrals of one contour about a local origin, by Green's theorem,
// made positive whatever the direction in which the contour runs.
struct PolygonIntegrals {
    Real area = 0;
    Real qx = 0;  // integral of x dA
    Real qy = 0;  // integral of y dA
    Real ixx = 0;
    Real iyy = 0;
    Real ixy = 0;
};

PolygonIntegrals Green(const Contour& c, Real ox, Real oy) {
    PolygonIntegrals p;
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
        const Real x0 = c.points[i].x - ox;
        const Real y0 = c.points[i].y - oy;
        const Real x1 = c.points[i + 1].x - ox;
        const Real y1 = c.points[i + 1].y - oy;
        const Real cross = x0 * y1 - x1 * y0;
        p.area += cross / 2;
        p.qx += (x0 + x1) * cross / 6;
        p.qy += (y0 + y1) * cross / 6;
        p.ixx += (y0 * y0 + y0 * y1 + y1 * y1) * cross / 12;
        p.iyy += (x0 * x0 + x0 * x1 + x1 * x1) * cross / 12;
        p.ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cross / 24;
    }
    if (p.area < 0) {
        p = {-p.area, -p.qx, -p.qy, -p.ixx, -p.iyy, -p.ixy};
    }
    return p;
}

// Edge sums of one contour that bound the midpoint rule's error, and the
// area that rounding of the crossings can add or lose in each pass.
struct EdgeSums {
    double sx = 0;  // sum of |dx| over edges that are not horizontal
    double sy = 0;  // sum of |dy| over edges that are not vertical
    double qx = 0;  // sum of dx^2 / |dy| over edges that are not horizontal
    double roundedRows = 0;
    double roundedColumns = 0;
};

// A crossing interpolated on a slanted edge is off by at most u |c| + 5 u |dx|
// (u = 2^-53), c its coordinate about the local origin: one rounding of the
// sum, five of the increment. The edge meets the middle lines of the strips
// over its own height plus at most two strips.
EdgeSums SumEdges(const Contour& c, double hx, double hy, double mx, double my) {
    const double u = std::ldexp(1.0, -53);
    EdgeSums e;
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
        const double dx = std::abs(c.points[i + 1].x - c.points[i].x);
        const double dy = std::abs(c.points[i + 1].y - c.points[i].y);
        if (dy > 0) {
            e.sx += dx;
            e.qx += dx * dx / dy;
        }
        if (dx > 0) {
            e.sy += dy;
        }
        if (dx > 0 && dy > 0) {
            e.roundedRows += (u * mx + 5 * u * dx) * (dy + 4 * hy);
            e.roundedColumns += (u * my + 5 * u * dy) * (dx + 4 * hx);
        }
    }
    return e;
}

// The largest distance of a vertex coordinate (x when `along` is &Point::x)
// from `from`.
double MaxDistance(const Contour& c, double Point::*along, double from) {
    double largest = 0;
    for (const Point& p : c.points) {
        largest = std::max(largest, std::abs(p.*along - from));
    }
    return largest;
}

// Which side of a cut-off the computed value falls on, when the bound
// decides it.
enum class Side { Below, Above, Undecided };

Side SideOf(double value, double tolerance, double cutoff) {
    if (value + tolerance < cutoff) {
        return Side::Below;
    }
    if (value - tolerance >= cutoff) {
        return Side::Above;
    }
    return Side::Undecided;
}

}  // namespace

ExpectedSection Expect(std::span<const Contour> contours, std::size_t outer, const UserAxis& axis) {
    std::vector<bool> flags(contours.size(), false);
    flags[outer] = true;
    return Expect(contours, flags, axis);
}

ExpectedSection Expect(std::span<const Contour> contours, const std::vector<bool>& outer,
                       const UserAxis& axis) {
    // The engine's local origin: the first vertex of the first outer contour.
    std::size_t first = 0;
    while (first + 1 < contours.size() && !outer[first]) ++first;
    const double ox = contours[first].points[0].x;
    const double oy = contours[first].points[0].y;
    Real area = 0;
    Real outerArea = 0;
    Real qx = 0;
    Real qy = 0;
    Real ixx = 0;
    Real iyy = 0;
    Real ixy = 0;
    for (std::size_t k = 0; k < contours.size(); ++k) {
        const PolygonIntegrals p = Green(contours[k], ox, oy);
        const Real sign = outer[k] ? 1 : -1;
        area += sign * p.area;
        qx += sign * p.qx;
        qy += sign * p.qy;
        ixx += sign * p.ixx;
        iyy += sign * p.iyy;
        ixy += sign * p.ixy;
        if (outer[k]) {
            outerArea += p.area;
        }
    }
    const Real cx = qx / area;
    const Real cy = qy / area;
    const double xc = static_cast<double>(ox + cx);
    const double yc = static_cast<double>(oy + cy);
    // The height of the centroid above the local origin.
    const double lyc = std::abs(static_cast<double>(cy));
    const double u = std::ldexp(1.0, -53);
    const double jxc = static_cast<double>(ixx - area * cy * cy);
    const double jyc = static_cast<double>(iyy - area * cx * cx);
    const double jxy = static_cast<double>(ixy - area * cx * cy);
    const double a = static_cast<double>(area);

    // Strip and rounding bounds, contour by contour (see the header).
    double tA = 0;
    double txc = 0;
    double tyc = 0;
    double tJxc = 0;
    double tJyc = 0;
    double tJxy = 0;
    for (const Contour& c : contours) {
        const PolygonIntegrals p = Green(c, 0, 0);
        const double ac = static_cast<double>(p.area);
        const Box box = *Bounds(c);
        const double width = box.maxX - box.minX;
        const double height = box.maxY - box.minY;
        const double hx = width / StripCount;
        const double hy = height / StripCount;
        const double mx = MaxDistance(c, &Point::x, ox);
        const double my = MaxDistance(c, &Point::y, oy);
        const EdgeSums e = SumEdges(c, hx, hy, mx, my);
        const double hx2 = 4 * hx * hx;  // (2h)^2
        const double hy2 = 4 * hy * hy;
        const double xfar = MaxDistance(c, &Point::x, xc);
        const double yfar = MaxDistance(c, &Point::y, yc);
        const double rho = (StripCount + static_cast<double>(c.points.size()) + 16) * u;
        // A rounded crossing moves area e.rounded* to the crossing: its moment
        // arm about the centroid is at most the farthest vertex distance; the
        // product of inertia also sees |yc|, since its two passes disagree.
        tA += 4 * rho * ac + e.roundedRows;
        tyc += (hy2 / 12 * e.sx + 4 * rho * ac * my + e.roundedRows * yfar) / std::abs(a);
        txc += (hx2 / 12 * e.sy + 4 * rho * ac * mx + e.roundedColumns * xfar) / std::abs(a);
        tJxc += hy2 / 24 * (2 * ac + 4 * yfar * e.sx) + 4 * rho * ac * my * my +
                e.roundedRows * yfar * yfar;
        tJyc += hx2 / 24 * (2 * ac + 4 * xfar * e.sy) + 4 * rho * ac * mx * mx +
                e.roundedColumns * xfar * xfar;
        tJxy += hy2 / 24 * ((lyc + yfar) * e.qx + 2 * xfar * e.sx) + lyc * hx2 / 12 * e.sy +
                4 * rho * ac * mx * my + e.roundedRows * (yfar + lyc) * xfar +
                e.roundedColumns * lyc * xfar;
    }

    ExpectedSection r;
    SectionParameters& v = r.value;
    SectionParameters& t = r.tolerance;
    v.Area = a;
    t.Area = tA;
    v.OuterArea = static_cast<double>(outerArea);
    t.OuterArea = tA;
    v.HolesArea = static_cast<double>(outerArea - area);
    t.HolesArea = 2 * tA;
    // A centroid coordinate below 0.0001 (times the figure's extent, when
    // below 1) becomes 0, and then the moment about the other axis keeps
    // A * coordinate^2. When the bound straddles the cut-off either outcome
    // is accepted.
    std::optional<Box> figureBox;
    for (const Contour& c : contours) {
        figureBox = figureBox ? figureBox->United(*Bounds(c)) : *Bounds(c);
    }
    const double centroidCutoff =
        0.0001 * std::min(1.0, std::max(figureBox->maxX - figureBox->minX,
                                        figureBox->maxY - figureBox->minY));
    v.Jxc = jxc;
    t.Jxc = tJxc;
    v.Jyc = jyc;
    t.Jyc = tJyc;
    // The centroid in drawing coordinates is the local one moved back by the
    // origin: one more rounding of its own size.
    txc += 2 * u * std::abs(xc);
    tyc += 2 * u * std::abs(yc);
    v.xc = xc;
    t.xc = txc;
    if (const Side side = SideOf(std::abs(xc), txc, centroidCutoff); side != Side::Above) {
        v.xc = side == Side::Below ? 0 : xc;
        t.xc = side == Side::Below ? 0 : txc + std::abs(xc);
        t.Jyc += a * std::pow(std::abs(xc) + txc, 2);
    }
    v.yc = yc;
    t.yc = tyc;
    if (const Side side = SideOf(std::abs(yc), tyc, centroidCutoff); side != Side::Above) {
        v.yc = side == Side::Below ? 0 : yc;
        t.yc = side == Side::Below ? 0 : tyc + std::abs(yc);
        t.Jxc += a * std::pow(std::abs(yc) + tyc, 2);
    }
    // A product of inertia below 0.001 of the mean moment becomes 0. Far from
    // the origin the rounding bound may straddle that line: the product and
    // the angle are then undetermined, and only the bound is checked.
    const double mean = (jxc + jyc) / 2;
    const double tMean = (tJxc + tJyc) / 2;
    const Side product =
        SideOf(std::abs(jxy) / mean, (tJxy + std::abs(jxy) * tMean / mean) / mean, 0.001);
    v.Jxyc = product == Side::Below ? 0 : jxy;
    t.Jxyc = product == Side::Below ? 0 : tJxy + (product == Side::Undecided ? std::abs(jxy) : 0);

    if (product == Side::Undecided) {
        v.Angle = 0;
        t.Angle = Pi / 4;
    } else if (v.Jxyc == 0) {
        v.Angle = 0;
        t.Angle = 0;
    } else {
        const double delta = jxc - jyc;
        // Moments below 1 scale the 0.001 by their mean.
        v.Angle = std::abs(delta) > 0.001 * std::min(1.0, std::abs(mean))
                      ? -std::atan(2 * v.Jxyc / delta) / 2
                      : (v.Jxyc > 0 ? -Pi / 4 : Pi / 4);
        t.Angle = 2 * (std::abs(delta) * tJxy + std::abs(v.Jxyc) * (tJxc + tJyc)) /
                  (delta * delta + 4 * v.Jxyc * v.Jxyc);
    }

    double ymax = 0;
    double xmax = 0;
    for (const Contour& c : contours) {
        ymax = std::max(ymax, MaxDistance(c, &Point::y, v.yc));
        xmax = std::max(xmax, MaxDistance(c, &Point::x, v.xc));
    }
    v.Zxc = jxc / ymax;
    t.Zxc = 2 * (tJxc / ymax + std::abs(jxc) * t.yc / (ymax * ymax));
    v.Zyc = jyc / xmax;
    t.Zyc = 2 * (tJyc / xmax + std::abs(jyc) * t.xc / (xmax * xmax));
    v.Jp = jxc + jyc;
    t.Jp = tJxc + tJyc;
    v.kx = std::sqrt(jxc / a);
    t.kx = 2 * (tJxc / (2 * std::sqrt(jxc * a)) + v.kx * tA / (2 * a));
    v.ky = std::sqrt(jyc / a);
    t.ky = 2 * (tJyc / (2 * std::sqrt(jyc * a)) + v.ky * tA / (2 * a));
    const double reach = std::sqrt(ymax * ymax + xmax * xmax);
    v.Zpc = v.Jp / reach;
    t.Zpc = 2 * (t.Jp / reach + v.Jp * (t.xc + t.yc) / (reach * reach));

    const double dx = axis.x2 - axis.x1;
    const double dy = axis.y2 - axis.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > Epsilon) {
        const double s = dy / length;
        const double c = dx / length;
        const double d = (v.yc - axis.y1) * c - (v.xc - axis.x1) * s;
        v.Jaxis = c * c * jxc + s * s * jyc - 2 * c * s * v.Jxyc + a * d * d;
        t.Jaxis = 2 * (c * c * tJxc + s * s * tJyc + 2 * std::abs(c * s) * t.Jxyc + tA * d * d +
                       2 * std::abs(a * d) * (std::abs(c) * t.yc + std::abs(s) * t.xc));
        double farthest = 0;
        for (const Contour& contour : contours) {
            for (const Point& p : contour.points) {
                const double distance = (p.y - axis.y1) * c - (p.x - axis.x1) * s;
                farthest = std::max(farthest, std::abs(distance));
            }
        }
        v.Zaxis = v.Jaxis / farthest;
        t.Zaxis = t.Jaxis / farthest;
    }
    return r;
}

void ExpectWithinTolerance(const SectionParameters& actual, const ExpectedSection& expected) {
    const SectionParameters& v = expected.value;
    const SectionParameters& t = expected.tolerance;
    EXPECT_NEAR(actual.Area, v.Area, t.Area) << "Area";
    EXPECT_NEAR(actual.OuterArea, v.OuterArea, t.OuterArea) << "OuterArea";
    EXPECT_NEAR(actual.HolesArea, v.HolesArea, t.HolesArea) << "HolesArea";
    EXPECT_NEAR(actual.xc, v.xc, t.xc) << "xc";
    EXPECT_NEAR(actual.yc, v.yc, t.yc) << "yc";
    EXPECT_NEAR(actual.Jxc, v.Jxc, t.Jxc) << "Jxc";
    EXPECT_NEAR(actual.Jyc, v.Jyc, t.Jyc) << "Jyc";
    EXPECT_NEAR(actual.Jxyc, v.Jxyc, t.Jxyc) << "Jxyc";
    EXPECT_NEAR(actual.Jp, v.Jp, t.Jp) << "Jp";
    EXPECT_NEAR(actual.Zxc, v.Zxc, t.Zxc) << "Zxc";
    EXPECT_NEAR(actual.Zyc, v.Zyc, t.Zyc) << "Zyc";
    EXPECT_NEAR(actual.Zpc, v.Zpc, t.Zpc) << "Zpc";
    EXPECT_NEAR(actual.kx, v.kx, t.kx) << "kx";
    EXPECT_NEAR(actual.ky, v.ky, t.ky) << "ky";
    EXPECT_NEAR(actual.Jaxis, v.Jaxis, t.Jaxis) << "Jaxis";
    EXPECT_NEAR(actual.Zaxis, v.Zaxis, t.Zaxis) << "Zaxis";
    const double quarter = Pi / 2;
    const double turn = std::remainder(actual.Angle - v.Angle, quarter);
    EXPECT_LE(std::abs(turn), t.Angle) << "Angle " << actual.Angle << " vs " << v.Angle;
}

}  // namespace vantric::geometry::exact
