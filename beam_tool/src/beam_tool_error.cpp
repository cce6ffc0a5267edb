/*
 * Defines BeamToolError, a std::runtime_error that carries the given message.
 */
#include "ostrel/beam_tool_error.h"

namespace ostrel {

BeamToolError::BeamToolError(const std::string& what) : std::runtime_error(what) {}

BeamToolError::~BeamToolError() = default;

}  // namespace ostrel
