#pragma once

#include <cstdint>
#include <optional>

#include "host/world/analysis/beam_model.h"

namespace korvane::host::world::analysis {

// The codes that pier and load graphics store, read into the model's terms.
// Each gives nothing for a code outside its table, so that the caller can
// report the graphic that carries it.

// "PierType": 0 pin (triangle on a ground bar), 1 roller (triangle on
// wheels), 2 clamp (upright bar).
std::optional<SupportKind> SupportKindFromPierType(std::int16_t pierType);

// "TorsionFree": 0 fixed against torsion, 1 free; any other non-zero value
// counts as free.
bool TorsionFixedFromTorsionFree(std::int16_t torsionFree);

// "LoadType": 0 point force, 1 linear distributed load, 3 moment, 4 torsion
// moment. There is no type 2.
std::optional<LoadKind> LoadKindFromLoadType(std::int16_t loadType);

// "ClockWise": 1 clockwise, -1 counterclockwise.
std::optional<Sense> SenseFromClockWise(std::int16_t clockWise);

}  // namespace korvane::host::world::analysis
