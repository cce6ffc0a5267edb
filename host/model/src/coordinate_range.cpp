/*
 * Validates numbers before they are written to the drawing. On failure it raises HostError naming
 * the operation and the first bad value.
 */
#include "coordinate_range.h"

#include <cmath>
#include <string>

#include "host_model/host_error.h"
#include "host_model/variant.h"

namespace korvane::host {

void RequireFinite(std::initializer_list<double> values, const char* what) {
    for (double value : values) {
        if (!std::isfinite(value)) {
            throw HostError(std::string(what) + " needs finite numbers, got " +
                            Variant(value).ToText());
        }
    }
}

void RequireCoordinates(std::initializer_list<double> values, const char* what) {
    // Finiteness is checked for every value first, because abs(NaN) > limit is false and a NaN
    // would pass the range test.
    RequireFinite(values, what);
    for (double value : values) {
        if (std::abs(value) > kCoordinateLimit) {
            throw HostError(std::string(what) + " needs coordinates within ±" +
                            Variant(kCoordinateLimit).ToText() + ", got " +
                            Variant(value).ToText());
        }
    }
}

}  // namespace korvane::host
