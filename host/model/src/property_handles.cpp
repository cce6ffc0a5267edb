/*
 * Implements the property handles. PropertiesHandle checks and counts the entries of one owner's
 * bag. PropertyHandle forwards reads and writes by name to DrawingState, whose WriteProperty
 * routes writes to declared properties of parametric graphics through their regen method.
 */
#include "drawing_state.h"
#include "host_model/host_error.h"
#include "object_handles.h"

namespace korvane::host {

PropertyPtr PropertiesHandle::Item(const std::string& name) {
    // The empty name is rejected here, before any handle is made.
    if (name.empty()) throw HostError("a property needs a name");
    State()->Properties(owner_);  // raises for a deleted graphic
    return std::make_shared<PropertyHandle>(WeakState(), owner_, name);
}

std::int32_t PropertiesHandle::Count() {
    return static_cast<std::int32_t>(State()->Properties(owner_).Entries().size());
}

std::string PropertiesHandle::NameAt(std::int32_t index) {
    const auto& entries = State()->Properties(owner_).Entries();
    // Indices follow the bag's order of first declaration or write.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        throw HostError("property index " + std::to_string(index) + " is out of range: there are " +
                        std::to_string(entries.size()));
    }
    return entries[static_cast<std::size_t>(index)].name;
}

Variant PropertyHandle::Value() {
    return State()->ReadProperty(owner_, name_);
}

void PropertyHandle::SetValue(const Variant& value) {
    // Can raise HostError when the regen method refuses the value; the property is then left
    // unchanged.
    State()->WriteProperty(owner_, name_, value);
}

}  // namespace korvane::host
