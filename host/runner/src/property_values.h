#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "host/model/drawing.h"
#include "host/runner/session.h"
#include "host_model/variant.h"

namespace korvane::host::runner {

// A property value as a session writes it: a plain JSON number (a whole
// number is a 32-bit integer, any other a double), string or boolean, or a
// typed value {"int16": 2}, {"int32": 7}, {"double": 1}, {"string": "x"},
// {"bool": true}, or {"idOf": REF}: the ID of the graphic that REF names as
// a step names one (a reference key, {"dxf": HANDLE}, ...), a 32-bit integer
// (as "BeamID" holds it). A plain value of a property that a regen method
// declared takes the declared type; a typed value keeps its own. Raises
// SessionError naming where and the property when the value does not fit.
using IdOf = std::function<std::int32_t(const Json& ref)>;
Variant PropertyValue(const Json& value, std::optional<Variant::Type> declared,
                      const std::string& where, const std::string& property, const IdOf& idOf = {});

// The type a regen method declared for the graphic's property, or nothing
// when the property is not declared.
std::optional<Variant::Type> DeclaredType(const Drawing& drawing, GraphicId id,
                                          const std::string& property);

// The JSON form of a value for reports: numbers, strings, booleans, null
// for an empty value, {"type", "fields"} for a record, a list for an array.
Json ValueJson(const Variant& value);

}  // namespace korvane::host::runner
