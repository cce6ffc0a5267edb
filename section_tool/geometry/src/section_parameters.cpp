#include "vantric/geometry/section_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "checked_arithmetic.h"
#include "vantric/geometry/angle.h"
#include "vantric/geometry/box.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// A centroid coordinate smaller than this is 0, so that a figure centred on
// the origin reports exactly 0 despite strip residues. In world units for a
// figure of unit size or more; a smaller figure scales it by its extent,
// since the moments are then taken about the point shown and an absolute
// offset would outweigh the moments of a figure that small.
constexpr double CentroidCutoff = 0.0001;
// Below this ratio of |Jxyc| to the mean of Jxc and Jyc the product of inertia
// is strip residue of a symmetric figure and becomes 0.
constexpr double ProductCutoff = 0.001;
// Jxyc and Jxc - Jyc below this size leave the principal angle undetermined.
// In world units to the fourth for moments of 1 or more; smaller moments
// scale it by the size of their mean, or every small figure's angle
// would be 0.
constexpr double AngleCutoff = 0.001;

// The larger of the width and the height of every entry's vertices.
double FigureExtent(std::span<const ContourEntry> entries) {
    std::optional<Box> box;
    for (const ContourEntry& entry : entries) {
        const std::optional<Box> own = Bounds(*entry.contour);
        if (own) box = box ? box->United(*own) : *own;
    }
    return box ? std::max(box->maxX - box->minX, box->maxY - box->minY) : 0;
}

// Largest |y - yc| and |x - xc| over every vertex of every entry.
struct ExtremeFibres {
    double ymax = 0;
    double xmax = 0;
};

ExtremeFibres FindExtremeFibres(std::span<const ContourEntry> entries, double xc, double yc) {
    ExtremeFibres fibres;
    for (const ContourEntry& entry : entries) {
        for (const Point& p : entry.contour->points) {
            fibres.ymax = std::max(fibres.ymax, std::abs(p.y - yc));
            fibres.xmax = std::max(fibres.xmax, std::abs(p.x - xc));
        }
    }
    return fibres;
}

// Largest distance of a vertex from the line through (x1, y1) with direction
// (c, s).
double FarthestFromAxis(std::span<const ContourEntry> entries, double x1, double y1, double s,
                        double c) {
    double farthest = 0;
    for (const ContourEntry& entry : entries) {
        for (const Point& p : entry.contour->points) {
            farthest = std::max(farthest, std::abs((p.y - y1) * c - (p.x - x1) * s));
        }
    }
    return farthest;
}

double PrincipalAngle(double jxc, double jyc, double jxyc, double cutoff) {
    if (std::abs(jxyc) <= cutoff) {
        return 0;
    }
    if (std::abs(jxc - jyc) > cutoff) {
        return -std::atan(CheckedDivide(2 * jxyc, jxc - jyc, "the principal angle")) / 2;
    }
    // Jxc = Jyc with a product of inertia (an equal-leg angle): the principal
    // axes lie at 45 degrees. The limit of the formula above picks the axis of
    // the larger moment.
    return jxyc > 0 ? -Pi / 4 : Pi / 4;
}

// The integrals about another origin, by the parallel-axis theorem.
ContourIntegrals MovedTo(const ContourIntegrals& c, Point origin) {
    if (c.origin == origin) return c;
    const double dx = c.origin.x - origin.x;
    const double dy = c.origin.y - origin.y;
    ContourIntegrals moved = c;
    moved.Xc = c.Xc + dx;
    moved.Yc = c.Yc + dy;
    moved.Ixx = c.Ixx + dy * (2 * c.Area * c.Yc + c.Area * dy);
    moved.Iyy = c.Iyy + dx * (2 * c.Area * c.Xc + c.Area * dx);
    moved.Ixy = c.Ixy + dx * c.Area * c.Yc + dy * c.Area * c.Xc + c.Area * dx * dy;
    moved.origin = origin;
    return moved;
}

}  // namespace

SectionParameters CombineContours(std::span<const ContourEntry> entries, const UserAxis& axis) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].contour == nullptr) {
            throw GeometryError("contour entry " + std::to_string(k) + " has no contour");
        }
    }
    // Everything is summed about the first entry's origin, which lies near
    // the figure: the centroidal moments then come from sums of the figure's
    // own size, not from small differences of huge numbers.
    const Point origin = entries.empty() ? Point{} : entries.front().integrals.origin;
    double area = 0;
    double outerArea = 0;
    double momentX = 0;  // sum of Area * Xc
    double momentY = 0;  // sum of Area * Yc
    double ixx = 0;
    double iyy = 0;
    double ixy = 0;
    for (const ContourEntry& entry : entries) {
        const ContourIntegrals c = MovedTo(entry.integrals, origin);
        if (entry.outer) {
            area += c.Area;
            outerArea += c.Area;
            momentX += c.Area * c.Xc;
            momentY += c.Area * c.Yc;
            ixx += c.Ixx;
            iyy += c.Iyy;
            ixy += c.Ixy;
        } else {
            area -= c.Area;
            momentX -= c.Area * c.Xc;
            momentY -= c.Area * c.Yc;
            ixx -= c.Ixx;
            iyy -= c.Iyy;
            ixy -= c.Ixy;
        }
    }
    RequireFinite(area, "the net area");
    if (area == 0) {
        throw GeometryError("the figure has zero net area");
    }

    SectionParameters p;
    p.Area = area;
    p.OuterArea = outerArea;
    const double xl = CheckedDivide(momentX, area, "the centroid");  // about the origin
    const double yl = CheckedDivide(momentY, area, "the centroid");
    p.xc = origin.x + xl;
    p.yc = origin.y + yl;
    p.Jxc = ixx - yl * (area * yl);
    p.Jyc = iyy - xl * (area * xl);
    p.Jxyc = ixy - area * xl * yl;
    // A centroid coordinate shown as 0 lies that far off the true one; the
    // moments are taken about the point shown.
    const double ex = p.xc;
    const double ey = p.yc;
    const double centroidCutoff = CentroidCutoff * std::min(1.0, FigureExtent(entries));
    const bool xCut = std::abs(p.xc) < centroidCutoff;
    const bool yCut = std::abs(p.yc) < centroidCutoff;
    if (xCut) {
        p.xc = 0;
        p.Jyc += ex * (area * ex);
    }
    if (yCut) {
        p.yc = 0;
        p.Jxc += ey * (area * ey);
    }
    if (xCut && yCut) p.Jxyc += area * ex * ey;
    RequireFinite(p.Jxc, "Jxc");
    RequireFinite(p.Jyc, "Jyc");
    RequireFinite(p.Jxyc, "Jxyc");
    const double meanMoment = (p.Jxc + p.Jyc) / 2;
    if (CheckedDivide(std::abs(p.Jxyc), meanMoment, "Jxyc relative to Jxc and Jyc") <
        ProductCutoff) {
        p.Jxyc = 0;
    }
    p.Angle =
        PrincipalAngle(p.Jxc, p.Jyc, p.Jxyc, AngleCutoff * std::min(1.0, std::abs(meanMoment)));

    const ExtremeFibres fibres = FindExtremeFibres(entries, p.xc, p.yc);
    RequireFinite(fibres.ymax, "the extreme fibre distance");
    RequireFinite(fibres.xmax, "the extreme fibre distance");
    if (fibres.ymax == 0 || fibres.xmax == 0) {
        throw GeometryError("the figure's extreme fibre distance is zero");
    }
    p.Zxc = CheckedDivide(p.Jxc, fibres.ymax, "Zxc");
    p.Zyc = CheckedDivide(p.Jyc, fibres.xmax, "Zyc");
    p.HolesArea = outerArea - area;
    p.Jp = p.Jxc + p.Jyc;
    p.kx = std::sqrt(CheckedDivide(p.Jxc, area, "kx"));
    p.ky = std::sqrt(CheckedDivide(p.Jyc, area, "ky"));
    RequireFinite(p.kx, "kx (negative Jxc / Area)");
    RequireFinite(p.ky, "ky (negative Jyc / Area)");
    // The extreme distances are taken back from the moduli, as they always
    // have been; the result may differ from ymax and xmax in the last bit.
    const double ymaxBack = CheckedDivide(p.Jxc, p.Zxc, "Zpc");
    const double xmaxBack = CheckedDivide(p.Jyc, p.Zyc, "Zpc");
    p.Zpc = CheckedDivide(p.Jp, std::sqrt(ymaxBack * ymaxBack + xmaxBack * xmaxBack), "Zpc");

    const double dx = axis.x2 - axis.x1;
    const double dy = axis.y2 - axis.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    RequireFinite(length, "the user axis length");
    if (length > Epsilon) {
        const double s = dy / length;
        const double c = dx / length;
        const double d = (p.yc - axis.y1) * c - (p.xc - axis.x1) * s;
        p.Jaxis = c * c * p.Jxc + s * s * p.Jyc - 2 * c * s * p.Jxyc + area * (d * d);
        RequireFinite(p.Jaxis, "Jaxis");
        const double farthest = FarthestFromAxis(entries, axis.x1, axis.y1, s, c);
        RequireFinite(farthest, "the farthest distance from the user axis");
        if (farthest == 0) {
            throw GeometryError("every vertex lies on the user axis, so Zaxis is undefined");
        }
        p.Zaxis = CheckedDivide(p.Jaxis, farthest, "Zaxis");
    }
    for (const double value : {p.Area, p.OuterArea, p.HolesArea, p.xc, p.yc, p.Jxc, p.Jyc, p.Jxyc,
                               p.Jp, p.Zxc, p.Zyc, p.Zpc, p.kx, p.ky, p.Angle, p.Jaxis, p.Zaxis}) {
        RequireFinite(value, "the section parameters");
    }
    return p;
}

IntegratedSection IntegrateSection(std::span<const Contour> contours, std::int32_t outerIndex,
                                   const UserAxis& axis) {
    if (outerIndex < 0 || static_cast<std::size_t>(outerIndex) >= contours.size()) {
        throw GeometryError("outer contour index " + std::to_string(outerIndex) +
                            " lies outside a list of " + std::to_string(contours.size()) +
                            " contours");
    }
    // The local origin of every contour of the figure: the outer contour's
    // first vertex.
    const std::vector<Point>& outer = contours[static_cast<std::size_t>(outerIndex)].points;
    const Point origin = outer.empty() ? Point{} : outer.front();
    IntegratedSection section;
    section.integrals.reserve(contours.size());
    std::vector<ContourEntry> entries;
    entries.reserve(contours.size());
    for (std::size_t i = 0; i < contours.size(); ++i) {
        section.integrals.push_back(IntegrateContour(contours[i], origin));
        entries.push_back(
            {&contours[i], section.integrals.back(), i == static_cast<std::size_t>(outerIndex)});
    }
    section.parameters = CombineContours(entries, axis);
    return section;
}

SectionParameters ComputeSectionParameters(std::span<const Contour> contours,
                                           std::int32_t outerIndex, const UserAxis& axis) {
    return IntegrateSection(contours, outerIndex, axis).parameters;
}

}  // namespace vantric::geometry
