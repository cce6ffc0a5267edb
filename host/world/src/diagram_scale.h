#pragma once

namespace korvane::host::world {

// The largest scale of the form 1, 2 or 5 times a power of ten that draws
// `largest` (a magnitude) no taller than `height`: a deflection of 0.4 mm
// drawn at most 900 mm tall is drawn 2000 times enlarged. 1 when there is
// nothing to enlarge (largest 0) or the ratio is beyond a double.
double ReadableScale(double largest, double height);

}  // namespace korvane::host::world
