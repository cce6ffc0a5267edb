#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"

// How the builders put a graphic together through the host: the record is
// made host-side (any type name), everything else goes through the object
// model as a component would write it.

namespace korvane::host::kinds {

// A new, empty graphic of the type under the owner.
GraphicId NewGraphic(Drawing& drawing, GraphicId owner, const std::string& typeName);

// Makes a graphic of the type (with its KindCodeOf code, or the given kind)
// under options.owner, lets fill give it its vertices and children, then
// applies the options. A failure on the way deletes the graphic again, so
// that no half-made graphic stays in the drawing.
GraphicId Build(Drawing& drawing, const std::string& typeName, const GraphicOptions& options,
                const std::function<void(GraphicId)>& fill);
GraphicId Build(Drawing& drawing, std::int32_t kind, const std::string& typeName,
                const GraphicOptions& options, const std::function<void(GraphicId)>& fill);

// Appends the pieces as vertices (z 0): the first vertex of every piece
// after the first with its pen-down flag clear. When closed, each piece is
// ended on its own first vertex and the closed flag is set before any vertex
// is written: the host closes a figure by returning to vertex 0, which would
// join the last piece of a figure with holes to the first.
void WritePieces(Drawing& drawing, GraphicId id, const std::vector<Piece>& pieces, bool closed);

// A structural child of a graphic: a "GRAPHIC" (kind 11) marked with the
// child flag, holding the pieces; AddInfoChild also writes its "Info".
GraphicId AddChild(Drawing& drawing, GraphicId owner, const std::vector<Piece>& pieces,
                   bool closed);
GraphicId AddInfoChild(Drawing& drawing, GraphicId owner, const std::string& info,
                       const std::vector<Piece>& pieces, bool closed);

void SetProperty(Drawing& drawing, GraphicId id, const std::string& name, const Variant& value);

// Name, skip flag and properties, in that order.
void ApplyOptions(Drawing& drawing, GraphicId id, const GraphicOptions& options);

// Raises KindError naming what when a value is not finite.
void RequireFinite(const std::vector<Point2>& points, const char* what);
void RequireFinite(double value, const char* what);

}  // namespace korvane::host::kinds
