#pragma once

#include <optional>
#include <string>

#include "host_model/fwd.h"
#include "host_model/variant.h"

namespace vantric {

// Properties that only some graphics carry ("Info", "TextMode",
// "BrushStyle"). The host raises when a property that does not exist is
// read; these readers tell a missing property apart from a failing host call,
// which still raises.

// The value, or nothing when the graphic has no property of that name.
std::optional<korvane::Variant> FindProperty(korvane::IGraphic& graphic, const std::string& name);

// The value as text (numbers in the host's format), "" for a missing
// property or a value that has no text (a record, an array).
std::string PropertyText(korvane::IGraphic& graphic, const std::string& name);

// The "Info" that marks what a structural child holds; "" when it has none.
std::string InfoOf(korvane::IGraphic& graphic);

}  // namespace vantric
