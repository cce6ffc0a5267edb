/*
 * Turns the JSON values a session writes for graphic properties into Variants, and Variants back
 * into JSON for reports. PropertyValue picks one of three forms: an {"idOf": REF} object resolved
 * through the caller's IdOf callback, any other object read by Typed as one type-and-value pair,
 * or a plain scalar read by Plain. A plain or idOf value is then converted to the type that
 * DeclaredType finds in the drawing's property store, if there is one. Every failure is raised as
 * SessionError, prefixed with where the value came from.
 */
#include "property_values.h"

#include <cmath>
#include <limits>

#include "host_model/host_error.h"
#include "json_fields.h"

namespace korvane::host::runner {

namespace {

// Integers are range-checked before narrowing, so 3000000000 raises instead of wrapping; numbers
// that are not integers become doubles. Null, arrays and objects all reach the final throw.
Variant Plain(const Json& value, const std::string& where) {
    if (value.is_boolean()) return Variant::FromBool(value.get<bool>());
    if (value.is_string()) return Variant(value.get<std::string>());
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            throw SessionError(where + " does not fit a 32-bit integer");
        }
        return Variant(static_cast<std::int32_t>(number));
    }
    if (value.is_number()) {
        const double number = value.get<double>();
        if (!std::isfinite(number)) throw SessionError(where + " must be finite");
        return Variant(number);
    }
    throw SessionError(where +
                       " must be a number, a string, true or false, or a typed value such as "
                       "{\"int16\": 1}");
}

// The single key names the target type, and the inner value is first read as a plain value and
// then converted; a HostError from ConvertedTo is rewrapped with the place. "string" and "bool"
// accept only an inner value of exactly that JSON kind, so a mismatch or an unknown key reaches
// the closing throw.
Variant Typed(const Json& value, const std::string& where) {
    if (value.size() != 1) {
        throw SessionError(where +
                           " must be a plain value or one typed value such as {\"int16\": 1}");
    }
    const std::string type = value.begin().key();
    const Json& inner = value.begin().value();
    const Variant plain = Plain(inner, where);
    try {
        if (type == "int16") return plain.ConvertedTo(Variant::Type::Int16);
        if (type == "int32") return plain.ConvertedTo(Variant::Type::Int32);
        if (type == "double") return plain.ConvertedTo(Variant::Type::Double);
        if (type == "string" && inner.is_string()) return plain;
        if (type == "bool" && inner.is_boolean()) return plain;
    } catch (const HostError& e) {
        throw SessionError(where + ": " + e.what());
    }
    throw SessionError(where + ": " + Quote(type) +
                       " is no value type (int16, int32, double, string, bool) or does not fit "
                       "the value");
}

}  // namespace

Variant PropertyValue(const Json& value, std::optional<Variant::Type> declared,
                      const std::string& where, const std::string& property, const IdOf& idOf) {
    if (property.empty()) throw SessionError(where + ": a property needs a name");
    const std::string place = where + ": the value of " + Quote(property);
    Variant plain;
    // Only an object whose one key is idOf is a graphic reference; {"idOf": 1, "int16": 2} goes to
    // Typed and fails its one-key check.
    if (value.is_object() && value.size() == 1 && value.contains("idOf")) {
        if (!idOf) throw SessionError(place + ": no graphic's ID can be written here");
        plain = Variant(idOf(value.at("idOf")));
    } else if (value.is_object()) {
        // A typed value returns here and skips the declared-type conversion below, so it keeps the
        // type it names.
        return Typed(value, place);
    } else {
        plain = Plain(value, place);
    }
    // With no declared type, a plain whole number stays Int32 and any other number stays Double.
    if (!declared) return plain;
    try {
        return plain.ConvertedTo(*declared);
    } catch (const HostError& e) {
        throw SessionError(place + " does not fit its declared type: " + e.what());
    }
}

Json ValueJson(const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Empty:
            return nullptr;
        case Variant::Type::Int16:
            return value.AsInt16();
        case Variant::Type::Int32:
            return value.AsInt32();
        case Variant::Type::Double: {
            const double number = value.AsDouble();
            if (std::isfinite(number)) return number;
            // Non-finite doubles have no JSON number form, so they are written as the strings NaN,
            // Infinity or -Infinity.
            return std::isnan(number) ? "NaN" : (number > 0 ? "Infinity" : "-Infinity");
        }
        case Variant::Type::String:
            return value.AsString();
        case Variant::Type::Bool:
            return value.AsBool();
        // Record fields and array items are converted recursively, to any depth.
        case Variant::Type::Record: {
            Json fields = Json::object();
            for (const auto& [name, field] : value.AsRecord().fields)
                fields[name] = ValueJson(field);
            return Json{{"type", value.AsRecord().typeName}, {"fields", fields}};
        }
        case Variant::Type::Array: {
            Json items = Json::array();
            for (const Variant& item : value.AsArray()) items.push_back(ValueJson(item));
            return items;
        }
    }
    // Reached only for a type value outside the cases listed above.
    return nullptr;
}

std::optional<Variant::Type> DeclaredType(const Drawing& drawing, GraphicId id,
                                          const std::string& property) {
    // The graphic id must be present in the drawing's store, because its entry is used directly;
    // only the property may be missing or undeclared.
    const PropertyEntry* entry = drawing.Store().Find(id)->properties.Find(property);
    if (entry == nullptr || !entry->declared) return std::nullopt;
    // declaredType is held in another type and is cast back to Variant::Type here.
    return static_cast<Variant::Type>(entry->declaredType);
}

}  // namespace korvane::host::runner
