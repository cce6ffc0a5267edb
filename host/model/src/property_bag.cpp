/*
 * Keeps properties in an insertion-ordered list, one entry per name, found by linear search.
 * Declare records a regen method's declaration and default, and Write stores a value. Each creates
 * the entry when it is missing, so a declaration and a written value for the same name share one
 * record.
 */
#include "host/model/property_bag.h"

namespace korvane::host {

void PropertyBag::Declare(const std::string& name, std::int16_t type, std::int32_t id,
                          Variant defaultValue) {
    // Declaring an existing name overwrites its earlier declaration but keeps any value already
    // written.
    PropertyEntry* entry = FindMutable(name);
    if (entry == nullptr) {
        entries_.emplace_back();
        entries_.back().name = name;
        entry = &entries_.back();
    }
    entry->declared = true;
    entry->declaredType = type;
    entry->declaredId = id;
    entry->defaultValue = std::move(defaultValue);
}

// Writing leaves the declaration fields alone, so an undeclared name simply gets a value-only
// entry.
void PropertyBag::Write(const std::string& name, Variant value) {
    PropertyEntry* entry = FindMutable(name);
    if (entry == nullptr) {
        entries_.emplace_back();
        entries_.back().name = name;
        entry = &entries_.back();
    }
    entry->value = std::move(value);
}

const PropertyEntry* PropertyBag::Find(const std::string& name) const {
    for (const PropertyEntry& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

PropertyEntry* PropertyBag::FindMutable(const std::string& name) {
    // Reuses the const search; the cast only drops the const that Find added to this non-const
    // bag.
    return const_cast<PropertyEntry*>(std::as_const(*this).Find(name));
}

}  // namespace korvane::host
