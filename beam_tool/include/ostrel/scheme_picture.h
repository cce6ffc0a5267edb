#pragma once

#include "ostrel/support_scheme.h"
#include "platform_ui/control.h"

namespace ostrel {

// Draws a support scheme on a picture host (an option button of the
// beam-data dialog) with line and circle pieces: the beam, its supports in
// the symbols the pier graphics use (a triangle on a ground bar, a triangle
// on two wheels, an upright bar hatched on its outer side) and the arrow of
// the default load.
void DrawSchemePicture(korvane::ui::Control& host, const SupportScheme& scheme);

}  // namespace ostrel
