/*
 * Builds GetPropertyInfo's answer from a DeclaredProperty table. The count starts at 0 and is set
 * to the table size only after every row went in, so a throw caught by CallReportingErrors leaves
 * count 0.
 */
#include "platform/kit/declared_properties.h"

#include "platform/com/server/error_boundary.h"

namespace korvane::platform {

HResult FillPropertyInfo(std::span<const DeclaredProperty> table, std::vector<std::string>* names,
                         std::vector<std::int16_t>* types, std::vector<std::int32_t>* ids,
                         std::vector<Variant>* defaults, std::int32_t* count) noexcept {
    *count = 0;
    return CallReportingErrors([&] {
        names->clear();
        types->clear();
        ids->clear();
        defaults->clear();
        for (const DeclaredProperty& property : table) {
            names->push_back(property.name);
            types->push_back(static_cast<std::int16_t>(property.defaultValue.type()));
            // ids already holds one entry per earlier row, so the third row (size 2) gets ID 3.
            ids->push_back(static_cast<std::int32_t>(ids->size() + 1));
            defaults->push_back(property.defaultValue);
        }
        *count = static_cast<std::int32_t>(table.size());
    });
}

}  // namespace korvane::platform
