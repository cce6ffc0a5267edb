/*
 * Exports a drawing to DXF. It writes into a temporary file beside the target and renames that
 * onto the target once the writer has finished. The unit code comes from the drawing's
 * LinearUnitName property. The layer list is the drawing's layers plus the tool layers in use.
 * ExportGraphic sends each top-level graphic to the writer and fills the result. On any exception
 * the temporary file is removed and the exception is rethrown.
 */
#include "host/dxf/dxf_export.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "drawing_units.h"
#include "dxf_file_writer.h"
#include "export_layers.h"
#include "graphic_export.h"
#include "host/dxf/dxf_error.h"
#include "host_model/properties.h"

namespace korvane::host::dxf {

namespace {

// A name beside the target that no other export picks at the same time.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    std::random_device random;
    // The leading dot and the random number give each export its own temporary name, even when two
    // exports target the same file.
    return file.parent_path() /
           ("." + file.filename().string() + ".writing-" + std::to_string(random()));
}

// The drawing's layers, then the tool layers its graphics go on.
std::vector<std::string> ExportLayers(const Drawing& drawing) {
    std::vector<std::string> layers = drawing.LayerNames();
    const GraphicStore& store = drawing.Store();
    std::vector<std::string> tools;
    for (const GraphicId id : store.TopLevel()) {
        if (const auto layer = ToolLayerOf(store, *store.Find(id))) tools.push_back(*layer);
    }
    for (const std::string& layer : ToolLayers()) {
        // Tool layers are added in the order of ToolLayers(), and only those a top-level graphic
        // uses and the drawing does not already have.
        const bool used = std::find(tools.begin(), tools.end(), layer) != tools.end();
        if (used && std::find(layers.begin(), layers.end(), layer) == layers.end()) {
            layers.push_back(layer);
        }
    }
    return layers;
}

}  // namespace

ExportResult ExportDxf(Drawing& drawing, const std::filesystem::path& file) {
    const std::int32_t unit =
        UnitCodeOfName(drawing.Properties()->Item("LinearUnitName")->Value().AsString());
    const std::filesystem::path temporary = TemporaryBeside(file);
    ExportResult result;
    try {
        DxfFileWriter writer(temporary, file, unit, ExportLayers(drawing));
        const GraphicStore& store = drawing.Store();
        for (const GraphicId id : store.TopLevel()) ExportGraphic(store, id, writer, result);
        writer.Finish();
        std::error_code error;
        // The error_code form lets a failed rename be reported as a DxfError naming the target.
        std::filesystem::rename(temporary, file, error);
        if (error) throw DxfError(file, "cannot be written: " + error.message());
    } catch (...) {
        std::error_code ignored;
        // Errors while removing the temporary are ignored, so the exception being rethrown stays
        // the one that caused the failure.
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    return result;
}

}  // namespace korvane::host::dxf
