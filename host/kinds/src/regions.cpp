/*
 * Builds a region graphic from an outer loop and its holes. Every loop is checked and closed by
 * Loop before Build runs, so a bad hole throws before Build is called. The graphic's own vertices
 * and its fill child trace only the outer loop; the boundary child carries every loop.
 */
#include "host/kinds/regions.h"

#include "graphic_writer.h"
#include "host/kinds/info_values.h"
#include "host/kinds/kind_error.h"
#include "path_geometry.h"

namespace korvane::host::kinds {

namespace {

Piece Loop(const Piece& piece, const char* what) {
    RequireFinite(piece, what);
    Piece loop = Simplified(piece, true);
    // The count is taken after Simplified, so repeated points cannot make up the three.
    if (loop.size() < 3)
        throw KindError(std::string(what) + " needs three distinct points or more");
    loop.push_back(loop.front());
    return loop;
}

}  // namespace

GraphicId AddRegion(Drawing& drawing, const Piece& outer, const std::vector<Piece>& holes,
                    const GraphicOptions& options) {
    std::vector<Piece> boundary = {Loop(outer, "a region's outer loop")};
    for (const Piece& hole : holes) boundary.push_back(Loop(hole, "a region's hole"));
    return Build(drawing, "KRV70Region", options, [&](GraphicId id) {
        WritePieces(drawing, id, {boundary.front()}, true);
        AddInfoChild(drawing, id, kInfoFill, {boundary.front()}, true);
        if (boundary.size() > 1) boundary.push_back({boundary.front().front()});
        AddInfoChild(drawing, id, kInfoBoundary, boundary, true);
    });
}

}  // namespace korvane::host::kinds
