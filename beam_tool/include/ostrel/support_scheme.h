#pragma once

#include <cstdint>
#include <span>

namespace ostrel {

// Pier symbols ("PierType"): a triangle on a ground bar, a triangle on two
// wheels, an upright bar (a clamp).
inline constexpr std::int16_t kPinnedPier = 0;
inline constexpr std::int16_t kRollerPier = 1;
inline constexpr std::int16_t kClampedPier = 2;

// A place on a beam as a fraction step / steps of its length from its
// start. The distance is length * step / steps, so the ends and the thirds
// of a beam come out exactly as the length divided.
struct BeamFraction {
    int step;
    int steps;

    double Of(double length) const { return length * step / steps; }
};

// One support of a scheme: where it stands and its pier type.
struct Support {
    BeamFraction at;
    std::int16_t pierType;
};

// One of the seven support schemes a new beam is made with: its supports
// from the start of the beam to its end, and where the default load goes
// (the middle of the beam, or its free end for the cantilever).
struct SupportScheme {
    std::span<const Support> supports;
    BeamFraction loadAt;
};

inline constexpr std::int16_t kFirstScheme = 1;
inline constexpr std::int16_t kLastScheme = 7;

// Scheme 1 to 7; raises BeamToolError naming the number for any other.
const SupportScheme& SchemeOf(std::int16_t scheme);

}  // namespace ostrel
