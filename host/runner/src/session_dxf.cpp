/*
 * Keeps the one DXF file a session imports and the one it exports to, with what each yielded, and
 * turns them into the report's "dxf" entry. Import stores the file and its ImportResult, which
 * Find and CheckUses then resolve DXF references against. Find throws if no file was imported, so
 * CheckUses belongs after Import. Export records its target before writing, so a failed write
 * still leaves the file in the report, with the failure's text beside it. DxfExportTarget and
 * ParseExportField settle and check the export path before the run writes anything.
 */
#include "session_dxf.h"

#include <map>

#include "host/dxf/dxf_error.h"
#include "host_model/host_error.h"
#include "json_fields.h"

namespace korvane::host::runner {

namespace fs = std::filesystem;

void SessionDxf::Import(const fs::path& file, Drawing& drawing) {
    // ImportDxf runs before emplace, so if it throws, imported_ keeps whatever it held. A second
    // Import replaces the first.
    imported_.emplace(ImportedFile{file, dxf::ImportDxf(file, drawing)});
}

GraphicId SessionDxf::Find(const GraphicRef& ref) const {
    if (!imported_) throw HostError("the session imports no DXF drawing");
    const std::string file = imported_->file.string();
    const dxf::ImportResult& result = imported_->result;
    // Handles are looked up directly in the handle map.
    if (ref.by == GraphicRef::By::DxfHandle) {
        const auto it = result.graphicByHandle.find(ref.key);
        if (it == result.graphicByHandle.end()) {
            throw HostError(file + ": no graphic was imported from an entity with the handle " +
                            Quote(ref.key));
        }
        return it->second;
    }
    // Any reference not by handle is taken as a layer and an index into that layer.
    if (const std::optional<GraphicId> id = dxf::GraphicOnLayer(result, ref.key, ref.index)) {
        return *id;
    }
    // The count is only for the message. A layer that was never imported reports 0, and index 3 on
    // a layer of 2 graphics reads "(it has 2)".
    const auto layer = result.graphicsByLayer.find(ref.key);
    const std::size_t count = layer == result.graphicsByLayer.end() ? 0 : layer->second.size();
    throw HostError(file + ": no graphic was imported at index " + std::to_string(ref.index) +
                    " on the layer " + Quote(ref.key) + " (it has " + std::to_string(count) + ")");
}

void SessionDxf::CheckUses(const std::vector<DxfRefUse>& uses) const {
    for (const DxfRefUse& use : uses) {
        try {
            Find(use.ref);
        } catch (const HostError& e) {
            // Stops at the first failing use. The message becomes "WHERE: FILE: no graphic ...",
            // the use's place before the HostError's text.
            throw SessionError(use.where + ": " + e.what());
        }
    }
}

void SessionDxf::Export(Drawing& drawing, const fs::path& file) {
    // Set before the attempt so that ReportJson lists the file even when the write fails; result
    // then stays nullopt.
    exported_.emplace(ExportedFile{file, std::nullopt});
    try {
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        exported_->result = dxf::ExportDxf(drawing, file);
    } catch (const std::exception& e) {
        // Any std::exception is stored rather than raised, including one from making the folder.
        exportFailure_ = e.what();
    }
}

std::optional<fs::path> SessionDxf::Written() const {
    // nullopt both when nothing was exported and when the export failed.
    if (!exported_ || !exported_->result) return std::nullopt;
    return exported_->file;
}

Json SessionDxf::ReportJson() const {
    if (!imported_ && !exported_) return nullptr;
    Json json = Json::object();
    if (imported_) {
        const dxf::ImportResult& result = imported_->result;
        std::map<GraphicId, std::string> handleOf;
        // Inverts the handle map so each graphic finds its handle in one lookup. emplace never
        // overwrites, so a graphic named by two handles keeps one of them.
        for (const auto& [handle, id] : result.graphicByHandle) handleOf.emplace(id, handle);
        // A list rather than an object keyed by handle: the report's objects
        // keep their order, which makes each insertion a search.
        Json graphics = Json::array();
        // Follows result.graphics, so the list keeps that order. A graphic with no handle gets no
        // "handle" member.
        for (const GraphicId id : result.graphics) {
            Json graphic{{"id", id}};
            if (const auto handle = handleOf.find(id); handle != handleOf.end()) {
                graphic["handle"] = handle->second;
            }
            graphics.push_back(std::move(graphic));
        }
        json["import"] = Json{{"file", imported_->file.generic_string()},
                              {"unit", result.unitName ? Json(*result.unitName) : Json(nullptr)},
                              {"graphics", std::move(graphics)},
                              {"skipped", result.skipped},
                              {"warnings", result.warnings}};
    }
    if (exported_) {
        Json entry{{"file", exported_->file.generic_string()}};
        if (exported_->result) {
            entry["entitiesByLayer"] = exported_->result->entitiesByLayer;
            entry["warnings"] = exported_->result->warnings;
        } else {
            // Holds the caught exception's message.
            entry["failed"] = exportFailure_.value_or("");
        }
        json["export"] = std::move(entry);
    }
    return json;
}

namespace {

// A path as the run would open it, so that two names of one file compare
// equal; empty when it cannot be told.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // weakly_canonical resolves the part of the path that exists and normalises the rest, so a
    // file not yet written still compares equal to another spelling of it.
    return error ? fs::path() : fs::weakly_canonical(absolute, error);
}

// The files the run writes at the top of the output folder; an export there
// would be overwritten by them.
constexpr const char* kRunFiles[] = {"report.json", "drawing.png", "drawing.svg"};

}  // namespace

std::optional<fs::path> DxfExportTarget(const std::optional<fs::path>& commandLine,
                                        const std::optional<fs::path>& sessionField,
                                        const fs::path& out) {
    fs::path target;
    std::string what;
    // The command line wins over the session's "export" field.
    if (commandLine) {
        target = *commandLine;
        what = "--dxf " + target.string();
        std::error_code error;
        // A bare name such as "out.dxf" has the current folder "." as its folder.
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        if (!target.has_filename() || fs::is_directory(target, error)) {
            throw SessionError(what + ": names a folder, not a file");
        }
        // The output folder and its folders are made by the run; any other
        // folder must exist already, so that a mistyped one ends the run
        // before it writes anything rather than after.
        const fs::path inOutput = Resolved(folder).lexically_relative(Resolved(out));
        // Here "." or "dxf" means inside the output folder, and "../x" means outside it. An empty
        // result, from a path that cannot be resolved or is on another root, also counts as
        // outside.
        const bool madeByTheRun = !inOutput.empty() && *inOutput.begin() != "..";
        if (!madeByTheRun && !fs::is_directory(folder, error)) {
            throw SessionError(what + ": the folder " + folder.string() + " does not exist");
        }
    } else if (sessionField) {
        // ParseExportField has already kept this path relative and inside the output folder, so no
        // folder check is needed.
        target = out / *sessionField;
        what = "export";
    } else {
        return std::nullopt;
    }
    for (const char* name : kRunFiles) {
        const fs::path runFile = out / name;
        // Compares resolved paths, so "out/./report.json" counts as the run's report.
        if (Resolved(target) == Resolved(runFile)) {
            throw SessionError(what + ": " + runFile.string() + " is written by the run itself");
        }
    }
    return target;
}

fs::path ParseExportField(const Json& json) {
    const JsonFields fields(json, "export");
    fields.OnlyFields({"dxf"});
    const fs::path file(fields.String("dxf"));
    // Rejects an empty path, an absolute one, and one ending in a folder such as "dxf/", which has
    // no filename.
    bool inside = !file.empty() && file.is_relative() && file.has_filename();
    // Every part is checked, so "a/../b.dxf" is refused as well, even though it stays inside.
    for (const fs::path& part : file) inside = inside && part != "..";
    if (!inside) {
        fields.Fail(
            "\"dxf\" must be a file in the output folder, such as \"result.dxf\" or "
            "\"dxf/result.dxf\"");
    }
    return file;
}

}  // namespace korvane::host::runner
