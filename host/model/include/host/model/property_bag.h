#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host_model/variant.h"

namespace korvane::host {

// One named property of a graphic or of the drawing. A declared property
// (from a regen method's property information) reads as its default until
// it is written; a written value keeps the type it was written with.
struct PropertyEntry {
    std::string name;
    bool declared = false;
    // The regen method's type code (a Variant::Type value) and property ID.
    std::int16_t declaredType = 0;
    std::int32_t declaredId = 0;
    Variant defaultValue;
    std::optional<Variant> value;

    // The value a reader sees: the written one, else the default.
    const Variant& Current() const { return value ? *value : defaultValue; }
};

// The named properties of one owner, in declaration and writing order.
// Names are matched exactly (case matters), so that a component that
// misspells a property name fails in the tests rather than in the field.
class PropertyBag {
  public:
    // Declares (or re-declares) a property; a value already written stays.
    void Declare(const std::string& name, std::int16_t type, std::int32_t id, Variant defaultValue);
    void Write(const std::string& name, Variant value);

    // Null when the property was neither declared nor written.
    const PropertyEntry* Find(const std::string& name) const;
    const std::vector<PropertyEntry>& Entries() const { return entries_; }

  private:
    PropertyEntry* FindMutable(const std::string& name);

    std::vector<PropertyEntry> entries_;
};

}  // namespace korvane::host
