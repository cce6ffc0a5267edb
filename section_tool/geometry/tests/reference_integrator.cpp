/*
 * Integrates closed polygons by horizontal and vertical strips, using the midpoint rule in each
 * strip. IntegrateContour runs Pass twice. Rows, with y levels and x crossings, give the area, the
 * y moment, Ixx and Ixy. Columns give the x moment and Iyy. ComputeSectionParameters moves every
 * contour to a local origin and integrates each one, adds the outer and subtracts the rest, shifts
 * the sums to the centroid, and derives the reported values with cut-offs applied. Any overflow,
 * zero division or unusable contour throws GeometryError through Fail.
 */
#include "reference_integrator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "vantric/geometry/angle.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/strip_integral.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry::reference {
namespace {

void Fail(const std::string& what) {
    throw GeometryError(what);
}

// A NaN counts as overflow here just as an infinity does.
void Finite(double value, const char* what) {
    if (!std::isfinite(value)) {
        Fail(std::string("overflow in ") + what);
    }
}

// Only an exact zero is refused here. A tiny denominator passes, and the finiteness check catches
// the quotient if it overflows.
double Divide(double numerator, double denominator, const char* what) {
    if (denominator == 0) {
        Fail(std::string("division by zero in ") + what);
    }
    const double quotient = numerator / denominator;
    Finite(quotient, what);
    return quotient;
}

// Ascending by selection sort: for each position from the last down to 1,
// the largest value of positions 0 to j (the first one found on ties) is
// swapped into position j.
void SelectionSort(std::vector<double>& values) {
    // An empty or one-element vector skips the loop, since j starts at size - 1, which is below 1.
    for (std::int32_t j = static_cast<std::int32_t>(values.size()) - 1; j >= 1; --j) {
        std::int32_t largestAt = 0;
        double largest = values[0];
        for (std::int32_t k = 1; k <= j; ++k) {
            if (values[static_cast<std::size_t>(k)] > largest) {
                largest = values[static_cast<std::size_t>(k)];
                largestAt = k;
            }
        }
        std::swap(values[static_cast<std::size_t>(largestAt)], values[static_cast<std::size_t>(j)]);
    }
}

// In the rows pass (u = y), moment is the integral of y dA and second the integral of y^2 dA. In
// the columns pass (u = x) they are the integrals of x dA and x^2 dA. area and product (the
// integral of x y dA) come from the rows pass only.
struct Sums {
    double area = 0;
    double moment = 0;
    double second = 0;
    double product = 0;
    // The crossing count of each strip times its height, summed over strips. It scales the
    // rounding noise in the zero-area test.
    double crossingSpan = 0;
};

// One pass: u is the level axis, v the other one. The vertical pass also
// skips edges whose u values agree within Epsilon, and measures no area.
Sums Pass(const std::vector<double>& u, const std::vector<double>& v, std::int32_t n, double maxU,
          double minU, bool vertical) {
    auto at = [](const std::vector<double>& a, std::int32_t i) {
        return a[static_cast<std::size_t>(i)];
    };
    // A vertex u value within Epsilon of one already kept is dropped, so the first one found is
    // kept. The survivors become the sorted vertex levels.
    std::vector<double> distinct;
    distinct.push_back(at(u, 0));
    for (std::int32_t i = 1; i < n; ++i) {
        bool differs = true;
        for (const double kept : distinct) {
            if (std::abs(at(u, i) - kept) < Epsilon) {
                differs = false;
                break;
            }
        }
        if (differs) {
            distinct.push_back(at(u, i));
        }
    }
    SelectionSort(distinct);

    // The target strip height. Levels between two vertex values are cut h apart.
    const double h = (maxU - minU) / StripCount;
    std::vector<double> levels;
    levels.push_back(distinct[0]);
    // A gap shorter than h becomes one strip. A longer gap is cut every h and its last cut moved
    // onto b, so its final strip is at least h and less than 2h high. Example: a = 0, b = 2.5 and
    // h = 1 give cuts at 1 and 2, with the 2 moved to 2.5, so the strips are 1 and 1.5 high.
    for (std::size_t i = 1; i < distinct.size(); ++i) {
        const double a = distinct[i - 1];
        const double b = distinct[i];
        if (h > b - a) {
            levels.push_back(b);
        } else {
            const std::size_t before = levels.size();
            std::int64_t j = 1;
            while (a + static_cast<double>(j) * h <= b) {
                levels.push_back(a + static_cast<double>(j) * h);
                ++j;
            }
            if (levels.size() > before) {
                levels.back() = b;
            } else {
                levels.push_back(b);
            }
        }
    }

    Sums sums;
    std::vector<double> crossings;
    for (std::size_t s = 0; s + 1 < levels.size(); ++s) {
        const double u0 = levels[s];
        const double u1 = levels[s + 1];
        const double du = u1 - u0;
        const double um = (u0 + u1) / 2;
        crossings.clear();
        // Visits each edge from vertex i to i + 1. Since the contour is closed, the last edge
        // returns to the first vertex.
        for (std::int32_t i = 0; i <= n - 2; ++i) {
            const double ua = at(u, i);
            const double ub = at(u, i + 1);
            const double va = at(v, i);
            const double vb = at(v, i + 1);
            // Edges wholly above or wholly below the midline by more than Epsilon miss it. An edge
            // that starts on the midline is skipped, while one that ends on it contributes its
            // end, so a vertex on the midline is counted once, from its incoming edge.
            if (ua > um + Epsilon && ub > um + Epsilon) continue;
            if (ua < um - Epsilon && ub < um - Epsilon) continue;
            if (std::abs(ua - um) < Epsilon) continue;
            if (std::abs(ub - um) < Epsilon) {
                crossings.push_back(vb);
                continue;
            }
            // In the columns pass, an edge whose ends share x within Epsilon runs along the strip
            // and gives no crossing.
            if (vertical && std::abs(ub - ua) < Epsilon) continue;
            if (ub - ua == 0) Fail("division by zero at a strip crossing");
            // Linear interpolation along the edge to u = um.
            const double c = va + (vb - va) * (um - ua) / (ub - ua);
            Finite(c, "a strip crossing");
            crossings.push_back(c);
        }
        // The sorted crossings pair off as (0, 1), (2, 3) and so on, each pair an inside span.
        // Sorting makes every width non-negative, so the result is the same whichever way the
        // contour winds. An odd last crossing is left unpaired.
        SelectionSort(crossings);
        sums.crossingSpan = sums.crossingSpan + static_cast<double>(crossings.size()) * du;
        double inside = 0;
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const double w = crossings[k + 1] - crossings[k];
            inside = inside + w;
            // w * du is the strip's area within the pair, and um, standing in for u across the
            // strip, is its lever arm.
            sums.moment = sums.moment + w * du * um;
            if (!vertical) {
                // The integral of x over the pair is w times the pair's midpoint, so this term is
                // exact in x and uses the midpoint rule in y.
                sums.product = sums.product + w * du * ((crossings[k] + crossings[k + 1]) / 2) * um;
            }
        }
        if (!vertical) {
            sums.area = sums.area + inside * du;
        }
        // um^2 stands in for u^2 across the strip. For a strip of constant width w the exact value
        // is larger by w * du^3 / 12.
        sums.second = sums.second + um * (inside * du * um);
    }
    return sums;
}

}  // namespace

ContourIntegrals IntegrateContour(const Contour& contour) {
    const auto n = static_cast<std::int32_t>(contour.points.size());
    std::vector<double> xs;
    std::vector<double> ys;
    for (const Point& p : contour.points) {
        Finite(p.x, "a vertex");
        Finite(p.y, "a vertex");
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    // A single vertex cannot close a loop.
    if (n < 2) {
        Fail("zero-area contour");
    }
    if (!IsClosed(contour)) {
        Fail("open contour");
    }
    double maxX = xs[0];
    double maxY = ys[0];
    double minX = xs[0];
    double minY = ys[0];
    for (std::int32_t i = 0; i < n; ++i) {
        const double x = xs[static_cast<std::size_t>(i)];
        const double y = ys[static_cast<std::size_t>(i)];
        if (x > maxX) maxX = x;
        if (y > maxY) maxY = y;
        if (x < minX) minX = x;
        if (y < minY) minY = y;
    }
    const double width = maxX - minX;
    const double height = maxY - minY;
    // A positive extent below MinimumContourExtent in either direction is refused. A zero extent
    // passes here and fails below as a zero area.
    if ((width > 0 && width < MinimumContourExtent) ||
        (height > 0 && height < MinimumContourExtent)) {
        Fail("too small a contour");
    }
    // Rows take y as levels and x as crossings, and columns take the reverse.
    const Sums rows = Pass(ys, xs, n, maxY, minY, false);
    const Sums columns = Pass(xs, ys, n, maxX, minX, true);
    Finite(rows.area, "area");
    Finite(rows.moment, "moment");
    Finite(rows.second, "Ixx");
    Finite(rows.product, "Ixy");
    Finite(columns.moment, "moment");
    Finite(columns.second, "Iyy");
    // An area within the crossings' rounding noise counts as none.
    const double largest = std::max(std::abs(minX), std::abs(maxX));
    // Example: a 10 by 5 rectangle from the origin has two crossings per row, so crossingSpan is 2
    // * 5 = 10 and largest is 10. The threshold is then 1600 * 2^-53, about 1.8e-13, far below its
    // area of 50. An out-and-back loop has paired crossings of zero width, sums to about zero, and
    // is refused.
    if (rows.area <= 16 * largest * std::ldexp(1.0, -53) * rows.crossingSpan) {
        Fail("zero-area contour");
    }
    ContourIntegrals result;
    result.Area = rows.area;
    // Xc comes from the columns pass and Yc from the rows pass. Ixx, Iyy and Ixy stay about the
    // contour's own coordinate origin.
    result.Xc = Divide(columns.moment, rows.area, "Xc");
    result.Yc = Divide(rows.moment, rows.area, "Yc");
    result.Ixx = rows.second;
    result.Iyy = columns.second;
    result.Ixy = rows.product;
    return result;
}

SectionParameters ComputeSectionParameters(std::span<const Contour> contours,
                                           std::int32_t outerIndex, const UserAxis& axis) {
    const auto lastIndex = static_cast<std::int32_t>(contours.size()) - 1;
    if (outerIndex < 0 || outerIndex > lastIndex) {
        Fail("contour index out of range");
    }
    // Every contour is integrated moved by minus the outer contour's first
    // vertex, the local origin.
    const Contour& outer = contours[static_cast<std::size_t>(outerIndex)];
    // An empty outer leaves the origin at 0, and integrating that contour then throws, because it
    // has fewer than 2 vertices.
    const double ox = outer.points.empty() ? 0.0 : outer.points[0].x;
    const double oy = outer.points.empty() ? 0.0 : outer.points[0].y;
    std::vector<ContourIntegrals> integrals;
    for (std::int32_t i = 0; i <= lastIndex; ++i) {
        // The moved copy carries only the points, with no circle attached.
        Contour moved;
        for (const Point& v : contours[static_cast<std::size_t>(i)].points) {
            moved.points.push_back({v.x - ox, v.y - oy});
        }
        // The qualified name selects this file's integrator.
        integrals.push_back(reference::IntegrateContour(moved));
    }
    double area = 0;
    double outerArea = 0;
    double sumAx = 0;
    double sumAy = 0;
    double sumIxx = 0;
    double sumIyy = 0;
    double sumIxy = 0;
    for (std::int32_t i = 0; i <= lastIndex; ++i) {
        const ContourIntegrals& c = integrals[static_cast<std::size_t>(i)];
        // Only contour outerIndex is added. Every other contour is subtracted.
        if (i == outerIndex) {
            outerArea = c.Area;
            area = area + c.Area;
            sumAx = sumAx + c.Area * c.Xc;
            sumAy = sumAy + c.Area * c.Yc;
            sumIxx = sumIxx + c.Ixx;
            sumIyy = sumIyy + c.Iyy;
            sumIxy = sumIxy + c.Ixy;
        } else {
            area = area - c.Area;
            sumAx = sumAx - c.Area * c.Xc;
            sumAy = sumAy - c.Area * c.Yc;
            sumIxx = sumIxx - c.Ixx;
            sumIyy = sumIyy - c.Iyy;
            sumIxy = sumIxy - c.Ixy;
        }
    }
    SectionParameters p;
    p.Area = area;
    p.OuterArea = outerArea;
    // The centroid about the local origin, then in the drawing.
    const double localX = Divide(sumAx, area, "xc");
    const double localY = Divide(sumAy, area, "yc");
    p.xc = ox + localX;
    p.yc = oy + localY;
    // Parallel-axis shift from the local origin to the centroid, J = I - A * d^2, with d the
    // centroid's local coordinate.
    p.Jxc = sumIxx - localY * (area * localY);
    p.Jyc = sumIyy - localX * (area * localX);
    p.Jxyc = sumIxy - area * localX * localY;
    // A coordinate cut to 0: the moments about the point shown, that far off
    // the centroid.
    // The cut-off is 0.0001 for figures of unit extent or more, scaled by
    // the extent below.
    double minX = contours[0].points.empty() ? 0.0 : contours[0].points[0].x;
    double maxX = minX;
    double minY = contours[0].points.empty() ? 0.0 : contours[0].points[0].y;
    double maxY = minY;
    for (const Contour& c : contours) {
        for (const Point& v : c.points) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
    }
    // Example: a figure 200 across gets a cut-off of 0.0001, and one 0.5 across gets 0.00005.
    const double cutoff = 0.0001 * std::min(1.0, std::max(maxX - minX, maxY - minY));
    const double trueX = p.xc;
    const double trueY = p.yc;
    if (std::abs(trueX) < cutoff) {
        p.xc = 0;
        p.Jyc = p.Jyc + trueX * (area * trueX);
    }
    if (std::abs(trueY) < cutoff) {
        p.yc = 0;
        p.Jxc = p.Jxc + trueY * (area * trueY);
    }
    // The product moment changes only when both coordinates are cut. With one coordinate kept, the
    // offset along it is zero, so A * dx * dy vanishes.
    if (std::abs(trueX) < cutoff && std::abs(trueY) < cutoff) {
        p.Jxyc = p.Jxyc + area * trueX * trueY;
    }
    // Drops a product moment below a thousandth of the mean axis moment. Divide throws if Jxc +
    // Jyc is zero.
    if (Divide(std::abs(p.Jxyc), (p.Jxc + p.Jyc) / 2, "Jxyc cut-off") < 0.001) {
        p.Jxyc = 0;
    }
    // 0.001 for moments of 1 or more, scaled by their mean below.
    const double angleCutoff = 0.001 * std::min(1.0, std::abs(p.Jxc + p.Jyc) / 2);
    // Example: Jxc = 3, Jyc = 1 and Jxyc = 1 give -atan(2 / 2) / 2 = -Pi / 8. atan keeps the angle
    // within -Pi / 4 to Pi / 4. When the axis moments are nearly equal but a product moment
    // remains, the branch below gives plus or minus Pi / 4, opposite in sign to Jxyc.
    if (std::abs(p.Jxyc) > angleCutoff && std::abs(p.Jxc - p.Jyc) > angleCutoff) {
        p.Angle = -std::atan(2 * p.Jxyc / (p.Jxc - p.Jyc)) / 2;
    } else if (std::abs(p.Jxyc) > angleCutoff) {
        p.Angle = p.Jxyc > 0 ? -Pi / 4 : Pi / 4;
    } else {
        p.Angle = 0;
    }
    // Measures the largest vertex distances from the reported centroid, which is 0 along any axis
    // whose coordinate was cut.
    double ymax = 0;
    double xmax = 0;
    for (std::int32_t i = 0; i <= lastIndex; ++i) {
        for (const Point& v : contours[static_cast<std::size_t>(i)].points) {
            const double dy = std::abs(v.y - p.yc);
            const double dx = std::abs(v.x - p.xc);
            if (dy > ymax) ymax = dy;
            if (dx > xmax) xmax = dx;
        }
    }
    // Divide throws when every vertex lies on the centroid's axis.
    p.Zxc = Divide(p.Jxc, ymax, "Zxc");
    p.Zyc = Divide(p.Jyc, xmax, "Zyc");
    p.HolesArea = p.OuterArea - p.Area;
    p.Jp = p.Jxc + p.Jyc;
    // A negative moment gives NaN from sqrt, which Finite catches below.
    p.kx = std::sqrt(Divide(p.Jxc, area, "kx"));
    p.ky = std::sqrt(Divide(p.Jyc, area, "ky"));
    Finite(p.kx, "kx");
    Finite(p.ky, "ky");
    // Jxc / Zxc gives back ymax and Jyc / Zyc gives back xmax, up to rounding, so Zpc is Jp over
    // the distance to the corner (xmax, ymax).
    const double ymaxBack = Divide(p.Jxc, p.Zxc, "Zpc");
    const double xmaxBack = Divide(p.Jyc, p.Zyc, "Zpc");
    p.Zpc = Divide(p.Jp, std::sqrt(ymaxBack * ymaxBack + xmaxBack * xmaxBack), "Zpc");

    const double length = std::sqrt((axis.x2 - axis.x1) * (axis.x2 - axis.x1) +
                                    (axis.y2 - axis.y1) * (axis.y2 - axis.y1));
    // A user axis shorter than Epsilon leaves Jaxis and Zaxis untouched.
    if (length > Epsilon) {
        const double s = (axis.y2 - axis.y1) / length;
        const double c = (axis.x2 - axis.x1) / length;
        const double d = (p.yc - axis.y1) * c - (p.xc - axis.x1) * s;
        // Gives the moment about a line through the centroid in direction (c, s), plus A * d^2 for
        // the axis's distance d. Example: the axis from (0, 0) to (1, 0) has c = 1, s = 0 and d =
        // yc, and gives Jxc + A * yc^2.
        p.Jaxis = c * c * p.Jxc + s * s * p.Jyc - 2 * c * s * p.Jxyc + area * (d * d);
        double farthest = 0;
        for (std::int32_t i = 0; i <= lastIndex; ++i) {
            for (const Point& v : contours[static_cast<std::size_t>(i)].points) {
                // Perpendicular distance of the vertex from the axis line.
                const double distance = std::abs((v.y - axis.y1) * c - (v.x - axis.x1) * s);
                if (distance > farthest) farthest = distance;
            }
        }
        p.Zaxis = Divide(p.Jaxis, farthest, "Zaxis");
    }
    // Every reported value, derived ones included, must be finite.
    for (const double value : {p.Area, p.OuterArea, p.HolesArea, p.xc, p.yc, p.Jxc, p.Jyc, p.Jxyc,
                               p.Jp, p.Zxc, p.Zyc, p.Zpc, p.kx, p.ky, p.Angle, p.Jaxis, p.Zaxis}) {
        Finite(value, "the section parameters");
    }
    return p;
}

}  // namespace vantric::geometry::reference
