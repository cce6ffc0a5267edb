#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host_model/graphic.h"
#include "host_model/vertices.h"
#include "outline_source.h"
#include "platform/kit/dropped_failure.h"
#include "vantric/boundary_types.h"
#include "vantric/convert_graphic.h"
#include "vantric/geometry/angle.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/tolerance.h"
#include "vantric/section_tool_error.h"

namespace vantric {

using geometry::AngleFromSinCos;
using geometry::Contour;
using geometry::GeometryError;
using geometry::Point;

namespace {

// Vertices of a closed circle or ellipse: 60 segments, the last vertex on
// the first.
constexpr int kCircleSegments = 60;
// Segments of an arc per full turn of its span.
constexpr double kArcSegmentsPerTurn = 61;
// An arc's vertex count grows with its span. A span of more turns than this
// is no drawn arc but a broken definition, refused before anything is
// allocated for it.
constexpr double kMostArcTurns = 1000;

std::string Describe(korvane::IGraphic& graphic) {
    return graphic.TypeName() + " " + std::to_string(graphic.ID());
}

void RequireFinite(double value, const char* what, korvane::IGraphic& graphic) {
    if (!std::isfinite(value)) {
        throw GeometryError(std::string(what) + " of " + Describe(graphic) + " is not finite");
    }
}

// The vertices as the contour's points, the circle forgotten. Coordinates so
// large that their sum overflows leave nothing to compute with, and are
// refused here like coordinates that are not finite.
void SetVertices(Contour& contour, std::vector<Point> points, korvane::IGraphic& graphic) {
    double sumX = 0;
    double sumY = 0;
    for (const Point& p : points) {
        RequireFinite(p.x, "a vertex", graphic);
        RequireFinite(p.y, "a vertex", graphic);
        sumX += p.x;
        sumY += p.y;
    }
    RequireFinite(sumX, "the sum of the x coordinates", graphic);
    RequireFinite(sumY, "the sum of the y coordinates", graphic);
    contour.points = std::move(points);
    contour.circle.reset();
}

void CopyVertices(korvane::IGraphic& source, Contour& contour) {
    const korvane::VerticesPtr vertices = source.Vertices();
    const std::int32_t count = vertices->Count();
    std::vector<Point> points;
    for (std::int32_t i = 0; i < count; ++i) {
        const korvane::VertexPtr vertex = vertices->Item(i);
        points.push_back({vertex->X(), vertex->Y()});
    }
    SetVertices(contour, std::move(points), source);
}

// What circles, ellipses and arcs share: the centre, the first axis (its
// length r and angle a0) and the second axis r2 = r * ratio.
struct Axes {
    double cx = 0;
    double cy = 0;
    double r = 0;
    double r2 = 0;
    double a0 = 0;
};

std::vector<double> ReadDefinition(korvane::IGraphic& graphic) {
    std::vector<double> definition = graphic.CircleDefinition();
    if (definition.size() < 9) {
        throw SectionToolError("the circle definition of " + Describe(graphic) + " has " +
                               std::to_string(definition.size()) + " values instead of 9");
    }
    return definition;
}

Axes ReadAxes(korvane::IGraphic& graphic, const std::vector<double>& definition, double cx,
              double cy) {
    Axes axes;
    axes.cx = cx;
    axes.cy = cy;
    const double px = definition[3];
    const double py = definition[4];
    const double ratio = definition[6];
    axes.r = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    RequireFinite(axes.r, "the radius", graphic);
    RequireFinite(ratio, "the axis ratio", graphic);
    // The angle of the first axis divides by the radius, and a zero second
    // axis leaves no figure to bound.
    if (axes.r == 0) throw GeometryError(Describe(graphic) + " has a radius of 0");
    if (ratio == 0) throw GeometryError(Describe(graphic) + " has an axis ratio of 0");
    axes.r2 = axes.r * ratio;
    axes.a0 = AngleFromSinCos((py - cy) / axes.r, (px - cx) / axes.r);
    return axes;
}

// The point (r cos t, r2 sin t) of the axis-aligned figure, turned by the
// first axis angle about the centre.
Point TurnedPoint(const Axes& axes, double t) {
    const double lx = axes.r * std::cos(t);
    const double ly = axes.r2 * std::sin(t);
    const double rho = std::sqrt(lx * lx + ly * ly);
    const double phi = AngleFromSinCos(ly / rho, lx / rho) + axes.a0;
    return {axes.cx + rho * std::cos(phi), axes.cy + rho * std::sin(phi)};
}

// The point at parameter t: on a circle simply at angle t from the centre.
Point FigurePoint(const Axes& axes, double t) {
    if (axes.r != axes.r2) return TurnedPoint(axes, t);
    return {axes.cx + axes.r * std::cos(t), axes.cy + axes.r * std::sin(t)};
}

void SetPolygon(Contour& contour, std::vector<Point> points, const Axes& axes,
                korvane::IGraphic& graphic) {
    SetVertices(contour, std::move(points), graphic);
    contour.circle = geometry::Circle{{axes.cx, axes.cy}, axes.r};
}

void ConvertCircle(korvane::IGraphic& circle, Contour& contour) {
    const korvane::VertexPtr centre = circle.Vertices()->Item(0);
    const Axes axes = ReadAxes(circle, ReadDefinition(circle), centre->X(), centre->Y());
    std::vector<Point> points;
    for (int k = 0; k <= kCircleSegments; ++k) {
        points.push_back(FigurePoint(axes, k * 2 * geometry::Pi / kCircleSegments));
    }
    points.back() = points.front();
    SetPolygon(contour, std::move(points), axes, circle);
}

void ConvertArc(korvane::IGraphic& arc, Contour& contour) {
    const std::vector<double> definition = ReadDefinition(arc);
    double start = definition[7];
    const double end = definition[8];
    RequireFinite(start, "the start angle", arc);
    RequireFinite(end, "the end angle", arc);
    if (start > end) start -= geometry::TwoPi;
    const Axes axes = ReadAxes(arc, definition, definition[0], definition[1]);

    const double turns = std::abs(end - start) / geometry::TwoPi;
    if (turns > kMostArcTurns) {
        throw GeometryError(Describe(arc) + " spans " + std::to_string(turns) +
                            " turns, more than an arc can");
    }
    int m = static_cast<int>(turns * kArcSegmentsPerTurn);
    if (m == 0) m = 1;
    const double step = (end - start) / m;

    std::vector<Point> points;
    for (int k = 0; k <= m; ++k) {
        points.push_back(FigurePoint(axes, k * step + start + axes.a0));
    }
    if (std::abs(axes.r - axes.r2) < geometry::Epsilon) {
        // A circular arc ends exactly where the host says it does, so that
        // lines drawn to its end points meet it.
        const korvane::VerticesPtr vertices = arc.Vertices();
        const korvane::VertexPtr first = vertices->Item(1);
        const korvane::VertexPtr last = vertices->Item(2);
        points.front() = {first->X(), first->Y()};
        points.back() = {last->X(), last->Y()};
    }
    SetPolygon(contour, std::move(points), axes, arc);
}

// Fills the contour by the graphic's type; false when the type has no
// converter. Raises on every failure.
bool Convert(const korvane::GraphicPtr& graphic, Contour& contour) {
    const std::string type = graphic->TypeName();
    if (type == kTypeGraphic) {
        CopyVertices(*graphic, contour);
    } else if (type == kTypeCurve || type == kTypePolyline || type == kTypeText) {
        if (type == kTypeText && !IsOutlineText(*graphic)) return false;
        CopyVertices(*OutlineSource(graphic), contour);
    } else if (type == kTypeCircle) {
        ConvertCircle(*graphic, contour);
    } else if (type == kTypeArc) {
        ConvertArc(*graphic, contour);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool ConvertGraphic(const korvane::GraphicPtr& graphic, Contour& contour) {
    if (!graphic) return false;
    try {
        Contour made = contour;
        if (Convert(graphic, made)) contour = std::move(made);
        return true;
    } catch (...) {
        korvane::platform::RecordDroppedFailure("convert a graphic to a contour");
        return false;
    }
}

}  // namespace vantric
