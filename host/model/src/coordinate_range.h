#pragma once

#include <initializer_list>

namespace korvane::host {

// The drawing keeps every coordinate within ±kCoordinateLimit world units, far
// beyond any real drawing, so that the size of any graphic and of the whole
// drawing (a difference of two coordinates) and the window a view fits around
// it with its margin stay finite. Writes that would leave the range or are
// not finite raise HostError and change nothing.
inline constexpr double kCoordinateLimit = 1e307;

// Raises HostError "WHAT needs finite numbers, got inf" for NaN and infinity.
void RequireFinite(std::initializer_list<double> values, const char* what);
// Finite and within the coordinate range: "WHAT needs coordinates within
// ±1E+307, got 2E+307".
void RequireCoordinates(std::initializer_list<double> values, const char* what);

}  // namespace korvane::host
