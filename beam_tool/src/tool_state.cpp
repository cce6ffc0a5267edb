/*
 * A pier size or load offset whose magnitude is below kSizeEpsilon counts as unset and falls back
 * to a fraction of the beam length. In the tests a beam 10 long gets 0.3 and 1.
 */
#include "ostrel/tool_state.h"

#include <cmath>

namespace ostrel {

double ToolState::PierSizeOrDefault() const {
    return std::fabs(pierSize) >= kSizeEpsilon ? pierSize : kPierSizeOfLength * beam.beamLength;
}

double ToolState::LoadOffsetOrDefault() const {
    return std::fabs(loadOffset) >= kSizeEpsilon ? loadOffset
                                                 : kLoadOffsetOfLength * beam.beamLength;
}

}  // namespace ostrel
