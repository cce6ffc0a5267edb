#pragma once

#include <stdexcept>
#include <string>

namespace vantric::geometry {

// The one error of the geometry engine. It stands for every arithmetic fault
// (a contour of zero area, an extreme fibre distance of 0, an overflow, a
// non-finite value) and every malformed input (a vertex count larger than the
// coordinate arrays, a contour index out of range). Its message names what
// went wrong; no partial result is ever returned alongside it.
class GeometryError : public std::runtime_error {
  public:
    explicit GeometryError(const std::string& what);
    ~GeometryError() override;
    GeometryError(const GeometryError&) = default;
    GeometryError& operator=(const GeometryError&) = default;
};

}  // namespace vantric::geometry
