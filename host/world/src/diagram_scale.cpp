#include "diagram_scale.h"

#include <array>
#include <cmath>

namespace korvane::host::world {

double ReadableScale(double largest, double height) {
    const double ratio = height / std::abs(largest);
    if (!std::isfinite(ratio) || !(ratio > 0)) return 1;
    const double decade = std::pow(10.0, std::floor(std::log10(ratio)));
    // The rounding of log10 and pow may put the decade one step off: the
    // steps around it are checked against the ratio itself.
    double best = 0;
    for (const double step : std::array<double, 7>{0.1, 0.2, 0.5, 1, 2, 5, 10}) {
        if (step * decade <= ratio) best = step * decade;
    }
    return std::isfinite(best) && best > 0 ? best : 1;
}

}  // namespace korvane::host::world
