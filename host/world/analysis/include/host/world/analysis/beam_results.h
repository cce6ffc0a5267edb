#pragma once

#include <vector>

#include "host/world/analysis/polynomial.h"

namespace korvane::host::world::analysis {

// What the beam does at one position. Signs follow the frame of
// beam_model.h:
// - shear = dM/dx, so that it equals the upward reaction just right of a
//   beam's left support;
// - moment is positive when it sags the beam (tension in the lower fibre);
// - rotation = d(deflection)/dx, positive counterclockwise, in radians;
// - deflection is positive upward (+y); a downward load gives a negative one;
// - torque is the internal torsion moment, positive when the part of the
//   beam beyond x is twisted in the +x sense relative to the part before it;
// - twist is the angle of twist about the axis, positive in the +x sense.
struct BeamResponse {
    double shear = 0;
    double moment = 0;
    double rotation = 0;
    double deflection = 0;
    double torque = 0;
    double twist = 0;
};

// A stretch of the beam between two neighbouring points where something
// happens (an end, a support, a load point, an end of a distributed load).
// Within it every quantity is one polynomial in s = x - start, so values
// between the points are exact, not interpolated.
struct Segment {
    double start = 0;
    double end = 0;
    Polynomial shear;       // quadratic
    Polynomial moment;      // cubic
    Polynomial rotation;    // quartic
    Polynomial deflection;  // quintic
    double torque = 0;      // constant: torsion moments act only at points
    Polynomial twist;       // linear

    // The values at x, on this segment's polynomials (x need not lie inside).
    BeamResponse At(double x) const;
};

// The largest magnitude of a quantity along the beam, where it occurs and its
// signed value. Where several places reach it (to one part in 10^12) the
// leftmost is given.
struct Extreme {
    double position = 0;
    double value = 0;
};

// What a support carries: force positive upward; moment (at a clamp only)
// positive counterclockwise; torsion moment (at a support fixed against
// torsion only) positive in the +x sense. Supports that share one point
// share its reactions equally among those that hold each component.
struct SupportReaction {
    double force = 0;
    double moment = 0;
    double torsion = 0;
};

struct BeamResults {
    // One per support of the model, in the model's order.
    std::vector<SupportReaction> reactions;
    // In order along the beam; together they cover it from 0 to its length.
    std::vector<Segment> segments;

    Extreme deflection;
    Extreme moment;
    Extreme shear;
    Extreme torque;
    double bendingStress = 0;  // largest |moment| / Z
    double torsionStress = 0;  // largest |torque| / Zp; 0 when no torsion acts

    // The values at x, 0 <= x <= length. Where a point load, a reaction or a
    // moment makes a value jump, the value just right of x is given (just
    // left of it at the beam's end). A position off the beam, or not a
    // number, throws std::out_of_range.
    BeamResponse At(double x) const;
};

}  // namespace korvane::host::world::analysis
