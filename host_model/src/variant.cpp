/*
 * Implements Record lookup and Variant's type reporting and conversions. type() maps the index of
 * the active std::variant alternative to a host type code, so the order of alternatives in value_
 * and the switch must agree. Integer and boolean conversions go through AsDouble, and integer ones
 * then through RoundToInteger. AsString and ConvertedTo(String) go through ToText, which formats
 * doubles with DoubleToText. Each failure raises a HostError naming the source type and the
 * target.
 */
#include "host_model/variant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "host_model/host_error.h"

namespace korvane {

// Linear search in field order; when two fields share a name, the first one wins.
const Variant& Record::Field(const std::string& name) const {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name) return value;
    }
    throw HostError("record " + typeName + " has no field \"" + name + "\"");
}

// Fields compare in order, so the same fields listed in a different order are unequal.
bool Record::operator==(const Record& other) const {
    return typeName == other.typeName && fields == other.fields;
}

Variant Variant::FromBool16(Bool16 value) {
    Variant v;
    // Set directly because Variant(bool) is deleted; the BoolValue wrapper gives booleans their
    // own alternative, so type() reports Bool rather than an integer type.
    v.value_ = BoolValue{value};
    return v;
}

Variant::Type Variant::type() const {
    // The indices follow value_'s alternatives: monostate, int16, int32, double, string,
    // BoolValue, Record, then the array in the default branch.
    switch (value_.index()) {
        case 0:
            return Type::Empty;
        case 1:
            return Type::Int16;
        case 2:
            return Type::Int32;
        case 3:
            return Type::Double;
        case 4:
            return Type::String;
        case 5:
            return Type::Bool;
        case 6:
            return Type::Record;
        default:
            return Type::Array;
    }
}

const char* Variant::TypeName(Type type) {
    switch (type) {
        case Type::Empty:
            return "empty";
        case Type::Int16:
            return "16-bit integer";
        case Type::Int32:
            return "32-bit integer";
        case Type::Double:
            return "double";
        case Type::String:
            return "string";
        case Type::Bool:
            return "boolean";
        case Type::Record:
            return "record";
        case Type::Array:
            return "array";
    }
    // Reached only by a Type value outside the enumerators, such as a code cast from a declared
    // type number.
    return "unknown";
}

bool Variant::IsNumeric() const {
    const Type t = type();
    // Empty and Bool count as numeric so that they convert like numbers: empty reads as 0, and a
    // boolean reads as its Bool16 value.
    return t == Type::Empty || t == Type::Int16 || t == Type::Int32 || t == Type::Double ||
           t == Type::Bool;
}

namespace {

HostError ConversionError(Variant::Type from, const char* to) {
    return HostError(std::string("cannot convert a ") + Variant::TypeName(from) + " value to a " +
                     to);
}

// Rounds to an integer of the given range the way the host's own integer
// conversion does: half to even, overflow is an error.
template <class Int>
Int RoundToInteger(double value, const char* target) {
    // NaN and infinity are rejected before rounding.
    if (!std::isfinite(value)) throw HostError(std::string("overflow converting to a ") + target);
    // In the default rounding mode, ties go to even: 2.5 gives 2 and 3.5 gives 4. The range test
    // below uses the rounded value, so 32767.4 fits an int16 but 32767.6 rounds to 32768 and
    // overflows.
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        throw HostError(std::string("overflow converting to a ") + target);
    }
    return static_cast<Int>(rounded);
}

}  // namespace

double Variant::AsDouble() const {
    switch (type()) {
        case Type::Empty:
            return 0.0;
        case Type::Int16:
            return std::get<std::int16_t>(value_);
        case Type::Int32:
            return std::get<std::int32_t>(value_);
        case Type::Double:
            return std::get<double>(value_);
        case Type::Bool:
            return std::get<BoolValue>(value_).value;
        default:
            throw ConversionError(type(), "double");
    }
}

std::int16_t Variant::AsInt16() const {
    // The same type is returned directly, with no round trip through double.
    if (type() == Type::Int16) return std::get<std::int16_t>(value_);
    if (!IsNumeric()) throw ConversionError(type(), "16-bit integer");
    return RoundToInteger<std::int16_t>(AsDouble(), "16-bit integer");
}

std::int32_t Variant::AsInt32() const {
    if (type() == Type::Int32) return std::get<std::int32_t>(value_);
    if (!IsNumeric()) throw ConversionError(type(), "32-bit integer");
    return RoundToInteger<std::int32_t>(AsDouble(), "32-bit integer");
}

Bool16 Variant::AsBool16() const {
    if (type() == Type::Bool) return std::get<BoolValue>(value_).value;
    if (!IsNumeric()) throw ConversionError(type(), "boolean");
    // Any nonzero number is true, so 0.3 gives true, while an empty value gives false.
    return ToBool16(AsDouble() != 0.0);
}

std::string Variant::AsString() const {
    if (type() == Type::String) return std::get<std::string>(value_);
    // Records and arrays have no text form; an empty value gives "" through ToText.
    if (type() == Type::Record || type() == Type::Array) throw ConversionError(type(), "string");
    return ToText();
}

const korvane::Record& Variant::AsRecord() const {
    if (type() != Type::Record) throw ConversionError(type(), "record");
    return std::get<korvane::Record>(value_);
}

const std::vector<Variant>& Variant::AsArray() const {
    if (type() != Type::Array) throw ConversionError(type(), "array");
    return std::get<std::vector<Variant>>(value_);
}

Variant Variant::ConvertedTo(Type target) const {
    // An empty value stays empty rather than becoming 0 or "", and a value already of the target
    // type is copied as is.
    if (IsEmpty() || type() == target) return *this;
    switch (target) {
        case Type::Int16:
            return Variant(AsInt16());
        case Type::Int32:
            return Variant(AsInt32());
        case Type::Double:
            return Variant(AsDouble());
        case Type::String:
            return Variant(AsString());
        case Type::Bool:
            return FromBool16(AsBool16());
        // Targets Record, Array and Empty leave the value unchanged and raise nothing.
        default:
            return *this;
    }
}

namespace {

// Up to 15 significant digits, no trailing zeros, "." as the decimal point
// whatever the locale, an upper-case exponent for very large or small values.
std::string DoubleToText(double value) {
    // Since -0.0 == 0.0, negative zero also prints as "0".
    if (value == 0.0) return "0";
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc()) return "NaN";
    std::string text(buffer, end);
    // to_chars writes a lower-case exponent, so 1e20 comes out as "1e+20" and becomes "1E+20"
    // here.
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace

std::string Variant::ToText() const {
    switch (type()) {
        case Type::Empty:
            return "";
        case Type::Int16:
            return std::to_string(std::get<std::int16_t>(value_));
        case Type::Int32:
            return std::to_string(std::get<std::int32_t>(value_));
        case Type::Double:
            return DoubleToText(std::get<double>(value_));
        case Type::String:
            return std::get<std::string>(value_);
        case Type::Bool:
            return IsTrue(std::get<BoolValue>(value_).value) ? "True" : "False";
        default:
            // Only records and arrays reach this branch.
            throw ConversionError(type(), "text");
    }
}

}  // namespace korvane
