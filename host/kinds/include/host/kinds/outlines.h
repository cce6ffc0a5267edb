#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"

namespace korvane::host::kinds {

// A straight line: a "GRAPHIC" (kind 11) with two vertices, not closed.
GraphicId AddLine(Drawing& drawing, Point2 from, Point2 to, const GraphicOptions& options = {});

// A vertex outline: a "GRAPHIC" (kind 11) whose pieces follow each other,
// the first vertex of each later piece with its pen-down flag clear (an
// outline with holes drawn as one graphic). When closed, each piece ends on
// its own first vertex (repeated unless the caller already did) and the
// graphic's closed flag is set. Every piece needs two points or more.
GraphicId AddOutline(Drawing& drawing, const std::vector<Piece>& pieces, bool closed,
                     const GraphicOptions& options = {});

// An empty group: a "GRAPHIC" of kind 7 without vertices. Its members are
// made by the other builders with the group as their owner.
GraphicId AddGroup(Drawing& drawing, const GraphicOptions& options = {});

// A "DATA" child of the owner: no vertices, only the given properties.
GraphicId AddData(Drawing& drawing, GraphicId owner,
                  const std::vector<std::pair<std::string, Variant>>& properties = {});

// A point: a "KRV30POINT" with one vertex.
GraphicId AddPoint(Drawing& drawing, Point2 at, const GraphicOptions& options = {});

}  // namespace korvane::host::kinds
