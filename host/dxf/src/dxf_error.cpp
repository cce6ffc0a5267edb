#include "host/dxf/dxf_error.h"

namespace korvane::host::dxf {

namespace {

std::string Message(const std::filesystem::path& file, const std::string& problem,
                    const std::optional<std::int64_t>& line) {
    std::string message = file.string() + ": ";
    if (line) message += "line " + std::to_string(*line) + ": ";
    return message + problem;
}

}  // namespace

DxfError::DxfError(const std::filesystem::path& file, const std::string& problem,
                   std::optional<std::int64_t> line)
    : HostError(Message(file, problem, line)), file_(file), line_(line) {}

DxfError::~DxfError() = default;

}  // namespace korvane::host::dxf
