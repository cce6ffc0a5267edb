#include "host/world/analysis/beam_results.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace korvane::host::world::analysis {

BeamResponse Segment::At(double x) const {
    const double s = x - start;
    return {shear(s), moment(s), rotation(s), deflection(s), torque, twist(s)};
}

BeamResponse BeamResults::At(double x) const {
    if (segments.empty() || !(x >= segments.front().start && x <= segments.back().end)) {
        std::ostringstream message;
        message << "position " << x << " is not on the beam";
        throw std::out_of_range(message.str());
    }
    // The last segment that starts at or before x: the one right of a
    // station, except at the beam's end.
    const auto after = std::upper_bound(
        segments.begin(), segments.end(), x,
        [](double position, const Segment& segment) { return position < segment.start; });
    return std::prev(after)->At(x);
}

}  // namespace korvane::host::world::analysis
