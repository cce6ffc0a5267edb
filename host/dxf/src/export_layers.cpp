/*
 * Chooses the export layer for graphics the tools made. ToolLayerOf tries the regen prog-id table
 * first, then the graphic's name, then the shape of a centroid mark, and returns none when nothing
 * matches. ToolLayers gives the fixed list of these layer names.
 */
#include "export_layers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace korvane::host::dxf {

namespace {

struct RegenLayer {
    std::string_view progId;
    std::string_view layer;
};
// Each prog id maps to exactly one layer, and the first match in the table wins.
constexpr std::array<RegenLayer, 3> kRegenLayers{{
    {"Beam.Deflection", "Beams"},
    {"Pier.Deflection", "Piers"},
    {"Force.Deflection", "Loads"},
}};

// The section tool names its fills so, and marks each centroid with a group
// of one point: a one-vertex graphic with a "$POINTSIZE".
constexpr std::string_view kSectionName = "Section";

// A centroid mark has children and no vertices of its own. Every child must be found in the store
// and be a leaf with one vertex and a "$POINTSIZE".
bool IsCentroidMark(const GraphicStore& store, const GraphicRecord& graphic) {
    if (graphic.children.empty() || !graphic.vertices.empty()) return false;
    return std::all_of(graphic.children.begin(), graphic.children.end(), [&](GraphicId id) {
        const GraphicRecord* child = store.Find(id);
        return child && child->vertices.size() == 1 && child->children.empty() &&
               child->properties.Find("$POINTSIZE") != nullptr;
    });
}

}  // namespace

const std::vector<std::string>& ToolLayers() {
    static const std::vector<std::string> kLayers = {"Sections", "Centroids", "Beams", "Piers",
                                                     "Loads"};
    return kLayers;
}

std::optional<std::string> ToolLayerOf(const GraphicStore& store, const GraphicRecord& graphic) {
    for (const RegenLayer& regen : kRegenLayers) {
        if (graphic.RegenProgId() == regen.progId) return std::string(regen.layer);
    }
    // The regen check runs first, so a graphic named "Section" that also has a listed regen prog
    // id goes to that regen layer.
    if (graphic.Name() == kSectionName) return "Sections";
    if (IsCentroidMark(store, graphic)) return "Centroids";
    return std::nullopt;
}

}  // namespace korvane::host::dxf
