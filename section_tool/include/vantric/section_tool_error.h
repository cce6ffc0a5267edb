#pragma once

#include <stdexcept>
#include <string>

namespace vantric {

// The tool's own error: something the tool needs is missing (no drawing or
// view kept from a click yet, a section number outside the list). Host calls
// raise korvane::HostError and the geometry engine GeometryError; all three
// end at the host-facing operations, which catch everything.
class SectionToolError : public std::runtime_error {
  public:
    explicit SectionToolError(const std::string& what);
    ~SectionToolError() override;
    SectionToolError(const SectionToolError&) = default;
    SectionToolError& operator=(const SectionToolError&) = default;
};

}  // namespace vantric
