#include "vantric/section_picks.h"

namespace vantric {

bool PickClosedGraphic(SectionSession& /*session*/, double /*x*/, double /*y*/) {
    return false;  // not yet built: the pick of a closed graphic adds no section yet
}

}  // namespace vantric
