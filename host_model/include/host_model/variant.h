#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host_model/bool16.h"

namespace korvane {

class Variant;

// A user-defined record stored in a property or tie parameter, such as the
// tie record GrTieData. Fields keep their order and their value types.
struct Record {
    std::string typeName;
    std::vector<std::pair<std::string, Variant>> fields;

    // The value of the named field; raises HostError when there is none.
    const Variant& Field(const std::string& name) const;
    bool operator==(const Record& other) const;
};

// The value of a property or tie parameter. It keeps the type it was written
// with; the type codes are the host's (2 for a 16-bit integer, 5 for a double,
// ...), the same codes that regen methods declare their properties with.
class Variant {
  public:
    enum class Type : std::int16_t {
        Empty = 0,
        Int16 = 2,
        Int32 = 3,
        Double = 5,
        String = 8,
        Bool = 11,
        Record = 36,
        Array = 8192,
    };

    Variant() = default;
    Variant(std::int16_t value) : value_(value) {}
    Variant(std::int32_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(std::string(value)) {}
    Variant(korvane::Record value) : value_(std::move(value)) {}
    Variant(std::vector<Variant> value) : value_(std::move(value)) {}
    // A C++ bool would silently become an integer 1; booleans are written
    // with FromBool16 so that they keep the host's -1.
    Variant(bool) = delete;

    static Variant FromBool16(Bool16 value);
    static Variant FromBool(bool value) { return FromBool16(ToBool16(value)); }

    Type type() const;
    bool IsEmpty() const { return type() == Type::Empty; }
    bool IsNumeric() const;

    // Conversions raise HostError naming both types when the value cannot be
    // converted, and on overflow. Numbers and booleans convert among each
    // other; an empty value reads as 0 or "".
    double AsDouble() const;
    std::int16_t AsInt16() const;
    std::int32_t AsInt32() const;
    Bool16 AsBool16() const;
    bool AsBool() const { return IsTrue(AsBool16()); }
    std::string AsString() const;
    const korvane::Record& AsRecord() const;
    const std::vector<Variant>& AsArray() const;
    // The value converted to a scalar type (16/32-bit integer, double,
    // string, boolean) by the conversions above; other target types, and an
    // empty value, give the value unchanged.
    Variant ConvertedTo(Type target) const;

    // The host's standard number-to-text conversion: integers in decimal,
    // doubles with up to 15 significant digits and no trailing zeros,
    // booleans as "True"/"False". Always "." as the decimal point.
    std::string ToText() const;

    static const char* TypeName(Type type);

    bool operator==(const Variant& other) const { return value_ == other.value_; }

  private:
    struct BoolValue {
        Bool16 value;
        bool operator==(const BoolValue&) const = default;
    };
    std::variant<std::monostate, std::int16_t, std::int32_t, double, std::string, BoolValue,
                 korvane::Record, std::vector<Variant>>
        value_;
};

}  // namespace korvane
