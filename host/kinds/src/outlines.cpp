/*
 * Builds the plain kinds: lines and multi-piece outlines as "GRAPHIC" graphics, empty groups,
 * property-only "DATA" children and single points. Each one goes through Build, so options are
 * applied and a failure removes the graphic again.
 */
#include "host/kinds/outlines.h"

#include "graphic_writer.h"
#include "host/kinds/kind_error.h"
#include "host_model/graphics.h"

namespace korvane::host::kinds {

GraphicId AddLine(Drawing& drawing, Point2 from, Point2 to, const GraphicOptions& options) {
    // A line is an open outline made of one two-point piece.
    return AddOutline(drawing, {{from, to}}, false, options);
}

GraphicId AddOutline(Drawing& drawing, const std::vector<Piece>& pieces, bool closed,
                     const GraphicOptions& options) {
    if (pieces.empty()) throw KindError("an outline needs at least one piece");
    // Pieces are checked in order, so the first piece that is too short or not finite decides
    // which error is thrown.
    for (const Piece& piece : pieces) {
        if (piece.size() < 2) throw KindError("every piece of an outline needs two points or more");
        RequireFinite(piece, "an outline");
    }
    return Build(drawing, "GRAPHIC", options,
                 [&](GraphicId id) { WritePieces(drawing, id, pieces, closed); });
}

GraphicId AddGroup(Drawing& drawing, const GraphicOptions& options) {
    // Uses the "GRAPHIC" type name with the group kind code instead of the code KindCodeOf would
    // give; no vertices are written.
    return Build(drawing, kKindGroup, "GRAPHIC", options, [](GraphicId) {});
}

GraphicId AddData(Drawing& drawing, GraphicId owner,
                  const std::vector<std::pair<std::string, Variant>>& properties) {
    if (owner == kNoGraphic) throw KindError("a \"DATA\" graphic is the child of another graphic");
    GraphicOptions options;
    options.owner = owner;
    // Only owner and properties are set here; name and skip keep their GraphicOptions defaults.
    options.properties = properties;
    return Build(drawing, "DATA", options, [](GraphicId) {});
}

GraphicId AddPoint(Drawing& drawing, Point2 at, const GraphicOptions& options) {
    RequireFinite({at}, "a point");
    // A point is one piece with a single vertex, and WritePieces writes that vertex pen-down.
    return Build(drawing, "KRV30POINT", options,
                 [&](GraphicId id) { WritePieces(drawing, id, {{at}}, false); });
}

}  // namespace korvane::host::kinds
