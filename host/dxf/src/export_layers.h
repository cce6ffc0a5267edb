#pragma once

#include <optional>
#include <string>

#include "host/model/graphic_store.h"

namespace korvane::host::dxf {

// The layer that a top-level graphic the tools made goes on in an export,
// with everything below it, named after what it is: "Beams", "Piers" and
// "Loads" for graphics of the beam, pier and load regen methods, "Sections"
// for section fills, "Centroids" for the groups that mark their centroids.
// Empty for any other graphic, which keeps its own layer.
std::optional<std::string> ToolLayerOf(const GraphicStore& store, const GraphicRecord& graphic);

// The tool layers, in the order an export lists them.
const std::vector<std::string>& ToolLayers();

}  // namespace korvane::host::dxf
