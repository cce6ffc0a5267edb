#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/model/drawing.h"

namespace korvane::host::dxf {

// What an import made of a DXF file.
struct ImportResult {
    // The top-level graphics made, in the order of the file's entities.
    std::vector<GraphicId> graphics;
    // The graphic each model-space entity became, by the entity's handle as
    // the file writes it (hexadecimal, upper case). A block reference
    // becomes a group; the entities inside blocks have no handle of their
    // own here.
    std::map<std::string, GraphicId> graphicByHandle;
    // The top-level graphics of each layer, in file order (see
    // GraphicOnLayer).
    std::map<std::string, std::vector<GraphicId>> graphicsByLayer;
    // Entities not imported, by entity type: types no graphic kind stands
    // for (3D solids, images, dimensions, ...), paper-space entities, and
    // entities whose data cannot make a graphic (each of those also has a
    // warning).
    std::map<std::string, std::int32_t> skipped;
    // What the import could not keep as the file has it, one sentence each.
    std::vector<std::string> warnings;
    // The drawing's "LinearUnitName" as the import set it from the file's
    // unit; empty when the file names no unit or one the drawing cannot name
    // (then a warning says which).
    std::optional<std::string> unitName;
};

// Adds the model space of the DXF file to the drawing as graphics of the
// kinds in docs/graphic-kinds.md, on the file's layers, and sets the
// drawing's "LinearUnitName" from the file's unit.
//
// A file that cannot be read (missing, binary, not DXF, truncated,
// malformed) raises DxfError before anything is added. Entities that no
// kind stands for are skipped and counted, never an error. Should the host
// fail part way, every graphic added is deleted again before the error
// passes on; layers the import added stay (a drawing keeps its layers).
ImportResult ImportDxf(const std::filesystem::path& file, Drawing& drawing);

// The graphic at that position among the layer's top-level graphics in
// file order; a negative position counts from the end (-1 is the last).
// Empty when the layer has no graphic there.
std::optional<GraphicId> GraphicOnLayer(const ImportResult& result, const std::string& layer,
                                        std::int32_t index);

}  // namespace korvane::host::dxf
