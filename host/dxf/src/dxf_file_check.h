#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvane::host::dxf {

// An ASCII DXF file whose group structure has been checked. The reading
// library reports no errors of its own: it reads past a broken group, takes
// a missing number as garbage, stops quietly where a file is cut short, and
// hangs or fails on a count that promises more than an entity holds or on
// a line longer than it can take. The check finds these first, naming the
// line, and also counts the entities the library passes over without a word.
struct CheckedDxf {
    // The file's text as the library is to read it: the file itself, with
    // string values longer than the library's line limit cut short (each one
    // warned about).
    std::string text;
    // The file was written by the reading library's own writer, which stores
    // the MTEXT angle in other units than other writers do.
    bool fromLibraryWriter = false;
    // Entities the library passes over, by type: per block name, and for the
    // model space (paper-space ones are counted apart).
    std::map<std::string, std::map<std::string, std::int32_t>> unreadInBlocks;
    std::map<std::string, std::int32_t> unreadInModelSpace;
    std::map<std::string, std::int32_t> unreadInPaperSpace;
    // The handles of LWPOLYLINE entities: the library reports them and
    // POLYLINE entities through the same calls.
    std::set<std::string> lightweightPolylines;
    std::vector<std::string> warnings;
};

// Reads and checks the file; raises DxfError naming the file, and the line
// where there is one, when it is missing, unreadable, binary, not DXF,
// truncated or malformed.
CheckedDxf CheckDxfFile(const std::filesystem::path& file);

// Whether the library reports entities of this type (LINE, HATCH, ...).
bool LibraryReadsEntity(const std::string& type);

// The longest line the reading library takes, newline excluded.
inline constexpr std::size_t kLongestLibraryLine = 1000;

}  // namespace korvane::host::dxf
