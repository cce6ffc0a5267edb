#pragma once

#include "host_model/fwd.h"
#include "host_model/geometry_types.h"

namespace korvane::host::world {

// Where a beam lies in the drawing. Positions along the beam run from 0 at
// vertex 0 to `length` (its "BeamLength", in its line unit) at vertex 1 and
// map onto the drawn line between the two vertices in proportion, whatever
// that line's drawn length; offsets are world units along the beam's left
// normal.
struct BeamFrame {
    Point2 start;
    Point2 end;
    double length = 0;

    double DrawnLength() const;
    // The world point at position x along the beam, `offset` off it.
    Point2 At(double x, double offset) const;
    // The position along the beam of the foot of p; the drawn line must not
    // be of zero length.
    double PositionOf(Point2 p) const;
    // The size everything drawn for the beam is measured in: its drawn
    // length, or, for a beam whose ends coincide, its "BeamLength" or 1.
    double DrawingSize() const;
};

// Reads vertices 0 and 1 and "BeamLength" of a beam graphic.
BeamFrame ReadBeamFrame(const GraphicPtr& beam);

}  // namespace korvane::host::world
