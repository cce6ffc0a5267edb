/*
 * Holds the helpers every builder uses to put a graphic into the drawing. Build creates the
 * record, hands its id to a fill callback, then applies name, skip flag and properties, and
 * removes the graphic again if any of these steps throws. WritePieces turns point lists into the
 * graphic's vertex list. AddChild and AddInfoChild hang child-flagged "GRAPHIC" graphics under an
 * owner. The RequireFinite overloads are the shared input checks that raise KindError.
 */
#include "graphic_writer.h"

#include <cmath>

#include "host/kinds/kind_codes.h"
#include "host/kinds/kind_error.h"
#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"

namespace korvane::host::kinds {

// KindCodeOf throws KindError when the type name has no entry in the kind table.
GraphicId NewGraphic(Drawing& drawing, GraphicId owner, const std::string& typeName) {
    return drawing.AddGraphicOfType(owner, KindCodeOf(typeName), typeName);
}

GraphicId Build(Drawing& drawing, const std::string& typeName, const GraphicOptions& options,
                const std::function<void(GraphicId)>& fill) {
    // The kind code is looked up before anything is created, so an unknown type name leaves the
    // drawing untouched.
    return Build(drawing, KindCodeOf(typeName), typeName, options, fill);
}

GraphicId Build(Drawing& drawing, std::int32_t kind, const std::string& typeName,
                const GraphicOptions& options, const std::function<void(GraphicId)>& fill) {
    const GraphicId id = drawing.AddGraphicOfType(options.owner, kind, typeName);
    // The options are applied inside the try block, so a failing property assignment also removes
    // the graphic.
    try {
        fill(id);
        ApplyOptions(drawing, id, options);
    } catch (...) {
        drawing.Graphic(id)->Delete(-1);
        // After the cleanup, the original exception is rethrown so the caller sees its real cause.
        throw;
    }
    return id;
}

void WritePieces(Drawing& drawing, GraphicId id, const std::vector<Piece>& pieces, bool closed) {
    const GraphicPtr graphic = drawing.Graphic(id);
    if (closed) graphic->SetClosed(kTrue);
    // A closed piece ends where it starts.
    const auto closing = [closed](const Piece& piece) {
        return closed && !piece.empty() && piece.back() != piece.front();
    };
    // Vertices already on the graphic are counted as well, so the reservation covers the whole
    // list after this call. Example: two closed pieces of three distinct points on an empty
    // graphic reserve 3 + 1 + 3 + 1 = 8.
    std::size_t count = drawing.Store().Find(id)->vertices.size();
    for (const Piece& piece : pieces) count += piece.size() + (closing(piece) ? 1 : 0);
    drawing.ReserveVertices(id, count);
    const VerticesPtr vertices = graphic->Vertices();
    bool first = true;
    for (const Piece& piece : pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            // The first vertex of each piece after the first is pen-up, which starts a separate
            // figure; every other vertex is pen-down.
            const bool penDown = first || i > 0;
            vertices->Add(piece[i].x, piece[i].y, 0, ToBool16(penDown));
        }
        // The added vertex repeats the piece's first point with pen down, which draws the piece's
        // last edge.
        if (closing(piece)) vertices->Add(piece.front().x, piece.front().y, 0, kTrue);
        first = false;
    }
}

GraphicId AddChild(Drawing& drawing, GraphicId owner, const std::vector<Piece>& pieces,
                   bool closed) {
    const GraphicId child = NewGraphic(drawing, owner, "GRAPHIC");
    WritePieces(drawing, child, pieces, closed);
    drawing.Graphic(child)->SetChildFlag(kTrue);
    return child;
}

GraphicId AddInfoChild(Drawing& drawing, GraphicId owner, const std::string& info,
                       const std::vector<Piece>& pieces, bool closed) {
    const GraphicId child = AddChild(drawing, owner, pieces, closed);
    SetProperty(drawing, child, "Info", Variant(info));
    return child;
}

void SetProperty(Drawing& drawing, GraphicId id, const std::string& name, const Variant& value) {
    drawing.Graphic(id)->Properties()->Item(name)->SetValue(value);
}

void ApplyOptions(Drawing& drawing, GraphicId id, const GraphicOptions& options) {
    const GraphicPtr graphic = drawing.Graphic(id);
    // An empty name leaves the graphic's current name unchanged.
    if (!options.name.empty()) graphic->SetName(options.name);
    // A false skip option does nothing; it does not clear a skip flag that is already set.
    if (options.skip) graphic->SetSkip(kTrue);
    for (const auto& [name, value] : options.properties) {
        graphic->Properties()->Item(name)->SetValue(value);
    }
}

void RequireFinite(const std::vector<Point2>& points, const char* what) {
    for (const Point2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            throw KindError(std::string(what) + " needs finite coordinates");
        }
    }
}

void RequireFinite(double value, const char* what) {
    if (!std::isfinite(value)) throw KindError(std::string(what) + " needs a finite number");
}

}  // namespace korvane::host::kinds
