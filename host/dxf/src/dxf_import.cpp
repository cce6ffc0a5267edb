#include "host/dxf/dxf_import.h"

#include <algorithm>
#include <set>

#include "drawing_units.h"
#include "dxf_reader.h"
#include "entity_error.h"
#include "entity_graphics.h"
#include "host/dxf/dxf_error.h"
#include "host/kinds/kind_error.h"
#include "host/kinds/outlines.h"
#include "host_model/graphic.h"
#include "host_model/properties.h"

namespace korvane::host::dxf {

namespace {

// Nested block references multiply: a file of a few lines can stand for
// billions of graphics. Beyond this many the file is refused before anything
// is made.
constexpr double kMostGraphics = 5'000'000;

std::string Named(const Entity& entity) {
    return entity.type + (entity.handle.empty() ? std::string() : " " + entity.handle);
}

// The map of a block reference's cell (column, row) into the reference's
// container: the block's base point to the origin, scaled, moved along the
// array, turned, placed at the insertion point.
PlaneMap CellMap(const InsertEntity& insert, const Block& block, std::int32_t column,
                 std::int32_t row) {
    return PlaneMap::Translation(insert.at) * PlaneMap::RotationDegrees(insert.rotationDegrees) *
           PlaneMap::Translation({column * insert.columnSpacing, row * insert.rowSpacing}) *
           PlaneMap::Scaling(insert.scaleX, insert.scaleY) *
           PlaneMap::Translation({-block.base.x, -block.base.y});
}

class Importer {
  public:
    Importer(const DxfDocument& document, Drawing& drawing, ImportResult& result)
        : document_(document), drawing_(drawing), result_(result) {}

    // How many graphics the model space makes, block references expanded.
    double GraphicCount() {
        double count = 0;
        for (const Entity& entity : document_.entities) count += CountOf(entity);
        return count;
    }

    void Run() {
        const std::string activeLayer = drawing_.ActiveLayerName();
        const GraphicId firstNew = drawing_.Store().NextId();
        for (const std::string& name : drawing_.LayerNames()) layers_.insert(name);
        try {
            for (const std::string& layer : document_.layers) EnsureLayer(layer);
            for (const Entity& entity : document_.entities) {
                const std::optional<GraphicId> id = Add(entity, PlaneMap{}, kNoGraphic, "");
                if (!id) continue;
                result_.graphics.push_back(*id);
                if (!entity.handle.empty()) result_.graphicByHandle[entity.handle] = *id;
                result_.graphicsByLayer[entity.layer].push_back(*id);
            }
            drawing_.SetActiveLayer(activeLayer);
        } catch (...) {
            Undo(firstNew, activeLayer);
            throw;
        }
    }

  private:
    double CountOf(const Entity& entity) {
        const auto* insert = std::get_if<InsertEntity>(&entity.geometry);
        if (!insert) return 1;
        double count = 1 + static_cast<double>(entity.attributes.size());
        const auto block = document_.blocks.find(insert->block);
        if (block == document_.blocks.end()) return count;
        return count + static_cast<double>(insert->columns) * insert->rows * CountOf(block->second);
    }

    double CountOf(const Block& block) {
        if (const auto known = counts_.find(block.name); known != counts_.end()) {
            return known->second;
        }
        // A block that refers to itself counts once here; the expansion
        // refuses the reference.
        counts_[block.name] = 0;
        double count = 0;
        for (const Entity& entity : block.entities) count += CountOf(entity);
        counts_[block.name] = count;
        return count;
    }

    void EnsureLayer(const std::string& layer) {
        if (layers_.insert(layer).second) drawing_.AddLayer(layer);
    }

    // Makes the layer the drawing's active one, where new graphics go.
    void Activate(const std::string& layer) {
        if (layer == active_) return;
        EnsureLayer(layer);
        drawing_.SetActiveLayer(layer);
        active_ = layer;
    }

    // Makes the entity's graphic under the owner, or skips the entity with a
    // warning when its data cannot make one. Entities on layer "0" inside a
    // block take the layer of the reference that places them.
    std::optional<GraphicId> Add(const Entity& entity, const PlaneMap& map, GraphicId owner,
                                 const std::string& placingLayer) {
        const std::string layer =
            entity.layer == "0" && !placingLayer.empty() ? placingLayer : entity.layer;
        Activate(layer);
        try {
            if (const auto* insert = std::get_if<InsertEntity>(&entity.geometry)) {
                return Expand(entity, *insert, map, owner, layer);
            }
            return AddEntityGraphic(drawing_, entity, map, {.owner = owner});
        } catch (const EntityError& error) {
            Skipped(entity, error.what());
        } catch (const kinds::KindError& error) {
            Skipped(entity, error.what());
        }
        return std::nullopt;
    }

    void Skipped(const Entity& entity, const std::string& why) {
        ++result_.skipped[entity.type];
        result_.warnings.push_back(Named(entity) + where_ + ": " + why + "; it was skipped");
    }

    // A block reference becomes a group of the block's graphics, one set per
    // cell of its array, followed by its attribute texts.
    GraphicId Expand(const Entity& entity, const InsertEntity& insert, const PlaneMap& map,
                     GraphicId owner, const std::string& layer) {
        const auto found = document_.blocks.find(insert.block);
        if (found == document_.blocks.end()) {
            throw EntityError("refers to the block \"" + insert.block +
                              "\", which the file does not define");
        }
        const Block& block = found->second;
        if (block.external) {
            throw EntityError("refers to the block \"" + insert.block +
                              "\", whose content is in another file");
        }
        if (std::find(expanding_.begin(), expanding_.end(), block.name) != expanding_.end()) {
            throw EntityError("places the block \"" + block.name + "\" inside itself");
        }
        const PlaneMap own = EntityMap(entity, map);
        const GraphicId group = kinds::AddGroup(drawing_, {.owner = owner});
        expanding_.push_back(block.name);
        const std::string outerWhere = where_;
        where_ = " in block \"" + block.name + "\"";
        for (std::int32_t row = 0; row < insert.rows; ++row) {
            for (std::int32_t column = 0; column < insert.columns; ++column) {
                const PlaneMap cell = own * CellMap(insert, block, column, row);
                for (const Entity& member : block.entities) Add(member, cell, group, layer);
                for (const auto& [type, count] : block.unread) result_.skipped[type] += count;
            }
        }
        where_ = outerWhere;
        expanding_.pop_back();
        for (const Entity& attribute : entity.attributes) Add(attribute, map, group, layer);
        return group;
    }

    // Deletes every top-level graphic the import made (IDs from firstNew on),
    // newest first, and puts the active layer back; a failure on the way is
    // left to the error that started it.
    void Undo(GraphicId firstNew, const std::string& activeLayer) {
        const std::vector<GraphicId> topLevel = drawing_.Store().TopLevel();
        for (auto it = topLevel.rbegin(); it != topLevel.rend(); ++it) {
            if (*it < firstNew) continue;
            try {
                drawing_.Graphic(*it)->Delete(-1);
            } catch (...) {
                // Already gone with the drawing's state; nothing more to undo.
            }
        }
        try {
            drawing_.SetActiveLayer(activeLayer);
        } catch (...) {
            // The layer was there before the import.
        }
    }

    const DxfDocument& document_;
    Drawing& drawing_;
    ImportResult& result_;
    std::set<std::string> layers_;
    // The drawing's active layer as the import last set it.
    std::string active_;
    std::map<std::string, double> counts_;
    std::vector<std::string> expanding_;
    std::string where_;
};

void SetUnit(const DxfDocument& document, Drawing& drawing, ImportResult& result) {
    if (!document.unitCode || *document.unitCode == 0) return;
    const std::optional<std::string> name = UnitNameOfCode(*document.unitCode);
    if (!name) {
        const std::string current =
            drawing.Properties()->Item("LinearUnitName")->Value().AsString();
        result.warnings.push_back("the file's unit, " + DescribeUnitCode(*document.unitCode) +
                                  ", has no name in the drawing; the drawing stays in \"" +
                                  current + "\"");
        return;
    }
    drawing.Properties()->Item("LinearUnitName")->SetValue(Variant(*name));
    result.unitName = name;
}

}  // namespace

ImportResult ImportDxf(const std::filesystem::path& file, Drawing& drawing) {
    const DxfDocument document = ReadDxfDocument(file);
    ImportResult result;
    result.skipped = document.skipped;
    result.warnings = document.warnings;
    Importer importer(document, drawing, result);
    if (importer.GraphicCount() > kMostGraphics) {
        throw DxfError(file, "its block references expand to more than " +
                                 std::to_string(static_cast<long long>(kMostGraphics)) +
                                 " graphics, more than a drawing is made to hold");
    }
    importer.Run();
    SetUnit(document, drawing, result);
    return result;
}

std::optional<GraphicId> GraphicOnLayer(const ImportResult& result, const std::string& layer,
                                        std::int32_t index) {
    const auto found = result.graphicsByLayer.find(layer);
    if (found == result.graphicsByLayer.end()) return std::nullopt;
    const auto count = static_cast<std::int64_t>(found->second.size());
    const std::int64_t at = index < 0 ? count + index : index;
    if (at < 0 || at >= count) return std::nullopt;
    return found->second[static_cast<std::size_t>(at)];
}

}  // namespace korvane::host::dxf
