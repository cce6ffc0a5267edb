#pragma once

#include <span>

#include "vantric/geometry/contour.h"

namespace vantric::geometry {

// Removes the out-and-back spikes of every contour. A vertex whose
// two neighbours coincide within Epsilon is the tip of a spike; the tip goes,
// and with it the pairs of coinciding vertices on its two sides walking away
// from it, all but the last forward vertex of the run, which stays as the
// point where the spike leaves the contour. On a closed contour the vertex
// before vertex 0 is the one before the repeated last vertex, and the result
// repeats its first vertex again.
void RemoveSpikes(std::span<Contour> contours);

// Whether a closed contour still encloses area once its spikes are removed:
// false for a loop traced out and back along a line or a tree of lines.
bool EnclosesArea(const Contour& contour);

}  // namespace vantric::geometry
