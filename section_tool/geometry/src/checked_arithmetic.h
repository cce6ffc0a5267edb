#pragma once

#include <cmath>
#include <string>

#include "vantric/geometry/geometry_error.h"

namespace vantric::geometry {

// Floating-point arithmetic silently gives infinities and NaN where the
// engine must stop with an error: these helpers turn such results into
// GeometryError, naming the quantity being computed.

inline void RequireFinite(double value, const char* what) {
    if (!std::isfinite(value)) {
        throw GeometryError(std::string("overflow or invalid value while computing ") + what);
    }
}

inline double CheckedDivide(double numerator, double denominator, const char* what) {
    if (denominator == 0) {
        throw GeometryError(std::string("division by zero while computing ") + what);
    }
    const double quotient = numerator / denominator;
    RequireFinite(quotient, what);
    return quotient;
}

}  // namespace vantric::geometry
