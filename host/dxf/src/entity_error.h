#pragma once

#include <stdexcept>
#include <string>

namespace korvane::host::dxf {

// One entity whose data cannot make a graphic (a spline without enough
// control points, a polyline of one vertex, ...). The import skips the
// entity with a warning and goes on.
class EntityError : public std::runtime_error {
  public:
    explicit EntityError(const std::string& problem) : std::runtime_error(problem) {}
};

}  // namespace korvane::host::dxf
