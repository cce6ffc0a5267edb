#pragma once

#include <filesystem>

#include "dxf_document.h"

namespace korvane::host::dxf {

// Checks the file (see CheckDxfFile) and reads it with the DXF library into
// a document: layers, blocks, the model space, the unit. Entities the import
// cannot take are counted there with a warning each. Raises DxfError naming
// the file when it cannot be read.
DxfDocument ReadDxfDocument(const std::filesystem::path& file);

}  // namespace korvane::host::dxf
