/*
 * Out-of-line constructor and destructor; the message goes to std::runtime_error unchanged.
 */
#include "vantric/geometry/geometry_error.h"

namespace vantric::geometry {

GeometryError::GeometryError(const std::string& what) : std::runtime_error(what) {}

GeometryError::~GeometryError() = default;

}  // namespace vantric::geometry
