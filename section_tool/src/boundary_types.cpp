/*
 * Classifies host graphic type names for the boundary search by exact, case-sensitive lookup in
 * two fixed lists. One lists types never taken as a boundary, the other three types that only the
 * pick also refuses.
 */
#include "vantric/boundary_types.h"

#include <algorithm>
#include <array>

namespace vantric {

namespace {

constexpr std::array<std::string_view, 16> kNeverBoundary{
    "KRV30POINT",   "KRV25DimLin",    "KRV25DimDat", "KRV25DimAng", "KRV25DimRad", "KRV25DimDia",
    "KRV25DimLead", "KR_Multiline",   "KRV40CUBE",   "KRV40SPHERE", "KRV40LOFT",   "KRV40EXTRUDE",
    "KRV40SPIN",    "KRV60ACISSOLID", "SURFACE",     "INSERT"};

constexpr std::array<std::string_view, 3> kRefusedByPickOnly{"3DMESH", kTypeRegion, kTypeWall};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool IsNeverBoundary(std::string_view typeName) {
    return Contains(kNeverBoundary, typeName);
}

// Everything IsNeverBoundary rejects is refused here too, so the pick refuses 19 names in all: 16
// plus 3.
bool IsRefusedByPick(std::string_view typeName) {
    return IsNeverBoundary(typeName) || Contains(kRefusedByPickOnly, typeName);
}

}  // namespace vantric
