/*
 * Maps the small integer codes of a stored model to the analysis's enumerations, one function per
 * code. A value outside a function's listed cases yields std::nullopt rather than a default, so
 * the caller decides how to reject it.
 */
#include "host/world/analysis/model_codes.h"

namespace korvane::host::world::analysis {

std::optional<SupportKind> SupportKindFromPierType(std::int16_t pierType) {
    switch (pierType) {
        case 0:
            return SupportKind::Pin;
        case 1:
            return SupportKind::Roller;
        case 2:
            return SupportKind::Clamp;
        default:
            return std::nullopt;
    }
}

// Only 0 means fixed against torsion; every other value means free.
bool TorsionFixedFromTorsionFree(std::int16_t torsionFree) {
    return torsionFree == 0;
}

std::optional<LoadKind> LoadKindFromLoadType(std::int16_t loadType) {
    switch (loadType) {
        case 0:
            return LoadKind::PointForce;
        case 1:
            return LoadKind::Distributed;
        case 3:
            return LoadKind::Moment;
        case 4:
            return LoadKind::TorsionMoment;
        default:
            return std::nullopt;
    }
}

// Only 1 and -1 give a sense; 0 or any other value gives none.
std::optional<Sense> SenseFromClockWise(std::int16_t clockWise) {
    switch (clockWise) {
        case 1:
            return Sense::Clockwise;
        case -1:
            return Sense::Counterclockwise;
        default:
            return std::nullopt;
    }
}

}  // namespace korvane::host::world::analysis
