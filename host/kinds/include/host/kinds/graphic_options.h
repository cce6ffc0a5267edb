#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/model/graphic_record.h"
#include "host_model/geometry_types.h"
#include "host_model/variant.h"

namespace korvane::host::kinds {

// One connected chain of vertices. In a graphic of several pieces, the
// first vertex of every piece after the first has its pen-down flag clear.
using Piece = std::vector<Point2>;

// What every builder takes besides the geometry. The builder applies them
// through the object model after the graphic's structure is complete, so a
// reader sees the same graphic as if a user had named and styled it.
struct GraphicOptions {
    // The collection the graphic goes into: the drawing's top level, or the
    // children of a group.
    GraphicId owner = kNoGraphic;
    // Graphic.Name; empty leaves the host's default.
    std::string name{};
    // Graphic.Skip: true keeps the graphic out of boundary searches.
    bool skip = false;
    // Written in this order with the types the values carry.
    std::vector<std::pair<std::string, Variant>> properties{};
};

}  // namespace korvane::host::kinds
