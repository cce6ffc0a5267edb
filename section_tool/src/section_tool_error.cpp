/*
 * Defines the tool's error type, a std::runtime_error carrying the given message.
 */
#include "vantric/section_tool_error.h"

namespace vantric {

SectionToolError::SectionToolError(const std::string& what) : std::runtime_error(what) {}

SectionToolError::~SectionToolError() = default;

}  // namespace vantric
