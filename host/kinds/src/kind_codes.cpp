/*
 * Maps graphic type names to the numeric kind codes that the host stores, using a fixed table
 * searched by exact, case-sensitive name. A separate list names the types that are made only as
 * placeholders. All ten of those names also appear in the table, so KindCodeOf accepts every name
 * in that list.
 */
#include "host/kinds/kind_codes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/kinds/kind_error.h"

namespace korvane::host::kinds {

namespace {

struct KindEntry {
    std::string_view typeName;
    std::int32_t kind;
};

// "CIRCLE" and "ARC" share one code and every other name has its own. The order of entries does
// not matter, because lookup compares only names.
constexpr std::array kKinds = {
    KindEntry{"GRAPHIC", kKindGraphic},
    KindEntry{"CIRCLE", kKindCircle},
    KindEntry{"ARC", kKindCircle},
    KindEntry{"TEXT", 20},
    KindEntry{"KRV30POINT", 21},
    KindEntry{"KRV30CURVE", 22},
    KindEntry{"KRV50Polyline", 23},
    KindEntry{"KRV70Region", 24},
    KindEntry{"KRV25DblLine", 25},
    KindEntry{"KRV60Wall", 26},
    KindEntry{"KRV50IntProp", 27},
    KindEntry{"DATA", 28},
    KindEntry{"KRV25DimLin", 30},
    KindEntry{"KRV25DimDat", 31},
    KindEntry{"KRV25DimAng", 32},
    KindEntry{"KRV25DimRad", 33},
    KindEntry{"KRV25DimDia", 34},
    KindEntry{"KRV25DimLead", 35},
    KindEntry{"KR_Multiline", 40},
    KindEntry{"KRV40CUBE", 41},
    KindEntry{"KRV40SPHERE", 42},
    KindEntry{"KRV40LOFT", 43},
    KindEntry{"KRV40EXTRUDE", 44},
    KindEntry{"KRV40SPIN", 45},
    KindEntry{"KRV60ACISSOLID", 46},
    KindEntry{"SURFACE", 47},
    KindEntry{"INSERT", 48},
    KindEntry{"3DMESH", 49},
};

}  // namespace

// Searches the table in order. A name not found throws KindError rather than falling back to a
// default code; for example, lower-case "circle" fails.
std::int32_t KindCodeOf(std::string_view typeName) {
    const auto it = std::find_if(kKinds.begin(), kKinds.end(),
                                 [&](const KindEntry& e) { return e.typeName == typeName; });
    if (it == kKinds.end()) {
        throw KindError("no graphic kind is made for the type name \"" + std::string(typeName) +
                        "\"");
    }
    return it->kind;
}

const std::vector<std::string>& PlaceholderTypeNames() {
    // The list is built once, on the first call, and the same vector is returned by reference
    // every time.
    static const std::vector<std::string> kNames = {
        "KR_Multiline", "KRV40CUBE",      "KRV40SPHERE", "KRV40LOFT", "KRV40EXTRUDE",
        "KRV40SPIN",    "KRV60ACISSOLID", "SURFACE",     "INSERT",    "3DMESH"};
    return kNames;
}

}  // namespace korvane::host::kinds
