#pragma once

#include <cstdint>
#include <string>

#include "host_model/fwd.h"
#include "host_model/variant.h"

namespace korvane {

// The named properties of a graphic or of a drawing.
class IProperties {
  public:
    virtual ~IProperties() = default;

    // The property of that name. Writing to it creates it; reading a
    // property that was never declared nor written raises HostError.
    virtual PropertyPtr Item(const std::string& name) = 0;
    virtual std::int32_t Count() = 0;
    // Names of the properties that exist, in declaration and writing order.
    virtual std::string NameAt(std::int32_t index) = 0;
};

class IProperty {
  public:
    virtual ~IProperty() = default;

    virtual std::string Name() = 0;
    // The value with the type it was written with; a property declared by a
    // regen method reads as its default until written.
    virtual Variant Value() = 0;
    virtual void SetValue(const Variant& value) = 0;
};

}  // namespace korvane
