#pragma once

namespace vantric::geometry {

// Every test of the engine for coinciding points, equal coordinates or a
// point on a line compares an absolute difference with this value, in world
// units: values closer than Epsilon count as equal. It never takes another
// value.
inline constexpr double Epsilon = 1e-6;

}  // namespace vantric::geometry
