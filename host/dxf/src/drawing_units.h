#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvane::host::dxf {

// The drawing's "LinearUnitName" for a DXF unit code ($INSUNITS): "in", "ft",
// "yd", "mi", "mm", "cm" or "m". Empty for a unit the drawing cannot name,
// and for 0, a drawing without unit.
std::optional<std::string> UnitNameOfCode(std::int32_t code);

// What the code means, for messages ("kilometres", "unit code 99").
std::string DescribeUnitCode(std::int32_t code);

// The DXF unit code of a "LinearUnitName"; 0 (no unit) for a name the
// format has no code for.
std::int32_t UnitCodeOfName(const std::string& name);

}  // namespace korvane::host::dxf
