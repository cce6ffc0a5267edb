#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host_model/com.h"
#include "host_model/variant.h"

namespace korvane::platform {

// One property a regen method declares: its type is the default's type, its
// property ID its position in the table plus 1.
struct DeclaredProperty {
    const char* name;
    Variant defaultValue;
};

// GetPropertyInfo from a table: every array holds one entry per property and
// count is their number. Reports failure (count 0) if anything throws.
HResult FillPropertyInfo(std::span<const DeclaredProperty> table, std::vector<std::string>* names,
                         std::vector<std::int16_t>* types, std::vector<std::int32_t>* ids,
                         std::vector<Variant>* defaults, std::int32_t* count) noexcept;

}  // namespace korvane::platform
