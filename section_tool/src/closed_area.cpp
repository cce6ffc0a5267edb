#include "vantric/section_picks.h"

namespace vantric {

bool FindClosedArea(SectionSession& /*session*/, double /*x*/, double /*y*/) {
    return false;  // not yet built: the closed-area search adds no section yet
}

}  // namespace vantric
