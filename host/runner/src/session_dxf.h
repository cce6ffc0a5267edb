#pragma once

// The DXF files of a session: the drawing it imports before its own graphics
// are made, whose graphics steps name by handle or by layer and index, and
// the file its final drawing is exported to.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graphic_refs.h"
#include "host/dxf/dxf_export.h"
#include "host/dxf/dxf_import.h"
#include "host/model/drawing.h"
#include "host/runner/session.h"

namespace korvane::host::runner {

class SessionDxf {
  public:
    // Adds the file's drawing to the drawing. A file that cannot be read
    // (missing, not DXF, binary, truncated, malformed) raises dxf::DxfError
    // naming the file and, where the fault sits on a line, that line; nothing
    // is added then.
    void Import(const std::filesystem::path& file, Drawing& drawing);
    bool Imported() const { return imported_.has_value(); }

    // The graphic the import made of what ref (a DXF reference) names;
    // HostError naming the file and what it lacks when there is none.
    GraphicId Find(const GraphicRef& ref) const;
    // Every DXF reference of the session must name something the file has:
    // SessionError naming the place of the first one that does not.
    void CheckUses(const std::vector<DxfRefUse>& uses) const;

    // Writes the drawing to the file. A failure is recorded (ExportFailure),
    // never raised: the run's report is still written.
    void Export(Drawing& drawing, const std::filesystem::path& file);
    const std::optional<std::string>& ExportFailure() const { return exportFailure_; }
    // The file written, when the export succeeded.
    std::optional<std::filesystem::path> Written() const;

    // The report's "dxf": "import" (file, unit, the top-level graphics made
    // in file order with the handle each came from, skipped entities by
    // type, warnings) and "export" (file, entities by
    // layer, warnings, or why it failed), each when there was one; null when
    // the session used no DXF file.
    Json ReportJson() const;

  private:
    struct ImportedFile {
        std::filesystem::path file;
        dxf::ImportResult result;
    };
    struct ExportedFile {
        std::filesystem::path file;
        std::optional<dxf::ExportResult> result;
    };
    std::optional<ImportedFile> imported_;
    std::optional<ExportedFile> exported_;
    std::optional<std::string> exportFailure_;
};

// Where the final drawing is exported, if anywhere: the file the command
// line names (against the current folder), else the session's
// "export": {"dxf": FILE} (against the output folder). Raises SessionError
// when the file cannot be written there (a folder; a folder that does not
// exist and is not in the output folder; a file the run writes itself), so
// that the run ends before it writes anything.
std::optional<std::filesystem::path> DxfExportTarget(
    const std::optional<std::filesystem::path>& commandLine,
    const std::optional<std::filesystem::path>& sessionField, const std::filesystem::path& out);

// Reads the session's "export": {"dxf": FILE}: a relative path that stays
// inside the output folder. SessionError otherwise.
std::filesystem::path ParseExportField(const Json& json);

}  // namespace korvane::host::runner
