#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "host_model/host_error.h"

namespace korvane::host::dxf {

// A DXF file that cannot be read or written: missing, unreadable, binary,
// not DXF, truncated or malformed. The message names the file and, where the
// fault sits on one line, that line ("plan.dxf: line 12: ..."), counted
// from 1.
class DxfError : public HostError {
  public:
    DxfError(const std::filesystem::path& file, const std::string& problem,
             std::optional<std::int64_t> line = std::nullopt);
    ~DxfError() override;
    DxfError(const DxfError&) = default;
    DxfError& operator=(const DxfError&) = default;

    const std::filesystem::path& File() const { return file_; }
    const std::optional<std::int64_t>& Line() const { return line_; }

  private:
    std::filesystem::path file_;
    std::optional<std::int64_t> line_;
};

}  // namespace korvane::host::dxf
