/*
 * Builds dimension and placeholder graphics, each as a single piece of given points with no
 * children. Dimensions take their type name and allowed point count from ShapeOf and are always
 * written open. Placeholders accept only the type names in PlaceholderTypeNames, and the caller
 * chooses whether the footprint is closed.
 */
#include "host/kinds/placeholders.h"

#include <algorithm>

#include "graphic_writer.h"
#include "host/kinds/kind_codes.h"
#include "host/kinds/kind_error.h"

namespace korvane::host::kinds {

namespace {

// Each shape pairs a dimension type name with the number of points that dimension accepts.
struct DimensionShape {
    const char* typeName;
    std::size_t minPoints;
    // 0: any number from minPoints on.
    std::size_t maxPoints;
};

DimensionShape ShapeOf(DimensionKind kind) {
    switch (kind) {
        case DimensionKind::Linear:
            return {"KRV25DimLin", 3, 3};
        case DimensionKind::Datum:
            return {"KRV25DimDat", 2, 2};
        case DimensionKind::Angular:
            return {"KRV25DimAng", 4, 4};
        case DimensionKind::Radial:
            return {"KRV25DimRad", 2, 2};
        case DimensionKind::Diameter:
            return {"KRV25DimDia", 2, 2};
        case DimensionKind::Leader:
            return {"KRV25DimLead", 2, 0};
    }
    // Reached only for a value outside the listed enumerators, such as an integer cast to
    // DimensionKind.
    throw KindError("unknown dimension kind");
}

}  // namespace

std::string DimensionTypeName(DimensionKind kind) {
    return ShapeOf(kind).typeName;
}

GraphicId AddDimension(Drawing& drawing, DimensionKind kind, const std::vector<Point2>& points,
                       const GraphicOptions& options) {
    const DimensionShape shape = ShapeOf(kind);
    RequireFinite(points, shape.typeName);
    // Example: Leader with 5 points fits because its maximum is 0, while Linear with 2 points
    // fails with 'a "KRV25DimLin" takes 3 points, got 2'.
    const bool fits = points.size() >= shape.minPoints &&
                      (shape.maxPoints == 0 || points.size() <= shape.maxPoints);
    if (!fits) {
        throw KindError(std::string("a \"") + shape.typeName + "\" takes " +
                        std::to_string(shape.minPoints) +
                        (shape.maxPoints == 0 ? " points or more" : " points") + ", got " +
                        std::to_string(points.size()));
    }
    return Build(drawing, shape.typeName, options,
                 [&](GraphicId id) { WritePieces(drawing, id, {points}, false); });
}

GraphicId AddPlaceholder(Drawing& drawing, const std::string& typeName, const Piece& footprint,
                         bool closed, const GraphicOptions& options) {
    const std::vector<std::string>& names = PlaceholderTypeNames();
    // Matching is exact, so a name that is in the kind table but not in the list, such as
    // "GRAPHIC", is rejected.
    if (std::find(names.begin(), names.end(), typeName) == names.end()) {
        throw KindError("\"" + typeName + "\" is not a placeholder type");
    }
    // The type name itself is used as the subject of the finiteness error message.
    RequireFinite(footprint, typeName.c_str());
    if (footprint.size() < 2) throw KindError("a placeholder needs two points or more");
    return Build(drawing, typeName, options,
                 [&](GraphicId id) { WritePieces(drawing, id, {footprint}, closed); });
}

}  // namespace korvane::host::kinds
