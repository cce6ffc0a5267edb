#pragma once

#include <utility>
#include <vector>

#include "host/world/analysis/beam_model.h"

namespace korvane::host::world::analysis::testing {

// A steel beam in inches and pounds with a section of its own, so that no
// property is 1 and a product mixed up with another shows.
inline constexpr double kE = 29e6;
inline constexpr double kJz = 2.5;
inline constexpr double kEI = kE * kJz;
inline constexpr double kZ = 1.25;
inline constexpr double kG = 11.2e6;
inline constexpr double kJp = 4.0;
inline constexpr double kGJ = kG * kJp;
inline constexpr double kZp = 2.0;

inline BeamModel SteelBeam(double length, std::vector<Support> supports, std::vector<Load> loads) {
    BeamModel model;
    model.length = length;
    model.E = kE;
    model.Jz = kJz;
    model.Z = kZ;
    model.G = kG;
    model.Jp = kJp;
    model.Zp = kZp;
    model.supports = std::move(supports);
    model.loads = std::move(loads);
    return model;
}

inline Support SupportAt(double x, SupportKind kind) {
    Support support;
    support.position = x;
    support.kind = kind;
    return support;
}
inline Support Pin(double x) {
    return SupportAt(x, SupportKind::Pin);
}
inline Support Roller(double x) {
    return SupportAt(x, SupportKind::Roller);
}
inline Support Clamp(double x) {
    return SupportAt(x, SupportKind::Clamp);
}
inline Support TorsionFree(Support support) {
    support.torsionFixed = false;
    return support;
}

}  // namespace korvane::host::world::analysis::testing
