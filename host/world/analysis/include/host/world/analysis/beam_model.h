#pragma once

#include <string>
#include <vector>

namespace korvane::host::world::analysis {

// The beam model in plain terms. Units are those of the beam: lengths in its
// line unit, forces in its force unit; every value must use the same pair.
//
// Frame and signs, used by the model and by every result:
// - x runs along the beam from its start (vertex 0, x = 0) to its end
//   (vertex 1, x = length); y is the beam's left normal, up in the drawing
//   for a beam that points in +x.
// - A force or distributed load acts downward (-y) when its value is
//   positive, as gravity does.
// - A moment acts in the sense its `sense` names, seen in the drawing; its
//   value is normally a magnitude (a negative value reverses the sense).
// - A torsion moment turns about the beam's axis; Clockwise means clockwise
//   seen from the beam's start looking towards its end, which is a moment
//   vector along +x.

enum class SupportKind {
    Pin,     // holds the deflection; the beam turns freely
    Roller,  // the same for bending; the beam is not held along its axis,
             // which a beam under transverse loads never needs
    Clamp,   // holds the deflection and the rotation
};

struct Support {
    double position = 0;
    SupportKind kind = SupportKind::Pin;
    // Whether the support holds the beam against twisting about its axis.
    bool torsionFixed = true;
    // How a refusal names it ("Pier 12"); empty: by its place in the model,
    // "Support 3".
    std::string name;
};

enum class Sense { Clockwise, Counterclockwise };

enum class LoadKind {
    PointForce,     // `value` at `position`
    Distributed,    // from `value` at `position` to `endValue` at `endPosition`,
                    // linearly between (a trapezoid); per unit length
    Moment,         // `value` at `position`, turning in `sense`
    TorsionMoment,  // `value` at `position`, about the beam's axis in `sense`
};

struct Load {
    LoadKind kind = LoadKind::PointForce;
    double position = 0;
    double value = 0;
    double endPosition = 0;          // distributed loads only
    double endValue = 0;             // distributed loads only
    Sense sense = Sense::Clockwise;  // moments and torsion moments only
    // How a refusal names it; empty: by its place in the model, "Load 2".
    std::string name;

    static Load PointForce(double position, double force);
    // The two ends may be given in either order.
    static Load Distributed(double position, double endPosition, double value, double endValue);
    static Load Moment(double position, double moment, Sense sense);
    static Load TorsionMoment(double position, double moment, Sense sense);
};

struct BeamModel {
    double length = 0;
    double E = 0;   // modulus of elasticity, force/line^2
    double Jz = 0;  // moment of inertia about the bending axis, line^4
    double Z = 0;   // section modulus, line^3
    double G = 0;   // shear modulus, force/line^2
    double Jp = 0;  // polar moment of inertia, line^4
    double Zp = 0;  // polar section modulus, line^3
    // Weight per unit length (density × section area), acting downward over
    // the whole beam; 0 leaves the beam weightless.
    double selfWeight = 0;
    std::vector<Support> supports;
    std::vector<Load> loads;
};

}  // namespace korvane::host::world::analysis
