#pragma once

#include "platform_ui/control.h"

namespace pier {

// The small pictures beside the page's three type options, drawn with the
// form's line and shape pieces Line1 to Line16 and Shape1 to Shape5: a
// triangle on a hatched ground bar (type 0), a triangle on two wheels
// rolling on hatched ground (type 1), and an upright bar clamping the end of
// a beam (type 2).
void DrawTypePictures(korvane::ui::Control& groundBar, korvane::ui::Control& wheels,
                      korvane::ui::Control& clamp);

}  // namespace pier
