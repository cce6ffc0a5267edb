#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/model/graphic_record.h"
#include "host_model/graphics.h"

namespace korvane::host::kinds {

// The kind code of a type name, for the types these builders make. Plain
// outlines keep the object model's code 11 (groups are made with 7), and
// circles, ellipses and arcs share the host's circle code; every other type
// has a code of its own, listed in docs/graphic-kinds.md. Raises KindError
// for a name that no builder makes.
std::int32_t KindCodeOf(std::string_view typeName);

// The types that AddPlaceholder makes (solids, surfaces, inserts,
// multilines, meshes): drawable stand-ins that boundary searches never use.
const std::vector<std::string>& PlaceholderTypeNames();

}  // namespace korvane::host::kinds
