/*
 * Declares the pier's eight custom properties with their defaults, and reads and writes property
 * values by name through a graphic's Properties collection. Each read and write goes through the
 * Item for that name.
 */
#include "pier/pier_properties.h"

#include <array>
#include <cmath>
#include <string>

#include "host_model/graphic.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"

namespace pier {

namespace {

korvane::Variant Read(const korvane::GraphicPtr& graphic, const char* name) {
    return graphic->Properties()->Item(name)->Value();
}

}  // namespace

std::span<const korvane::platform::DeclaredProperty> PierProperties() {
    // Table order sets the property ids 1 to 8. Each default's C++ type sets the declared type:
    // int16 gives 2, int32 gives 3 and double gives 5.
    static const std::array<korvane::platform::DeclaredProperty, 8> kTable = {{
        {kPierType, std::int16_t{1}},
        {kPierSize, 0.3},
        {kBeamId, std::int32_t{-1}},
        {"GrDirty", std::int16_t{0}},
        {"XLocPier", 0.0},
        {"LengthBeam", 1.0},
        {kAngleBeam, 0.0},
        {kTorsionFree, std::int16_t{0}},
    }};
    return kTable;
}

std::int16_t ReadInt16(const korvane::GraphicPtr& graphic, const char* name) {
    return Read(graphic, name).AsInt16();
}

std::int32_t ReadInt32(const korvane::GraphicPtr& graphic, const char* name) {
    return Read(graphic, name).AsInt32();
}

double ReadFiniteDouble(const korvane::GraphicPtr& graphic, const char* name) {
    const double value = Read(graphic, name).AsDouble();
    // NaN or infinity throws a HostError that names the property, so the caller's failure handling
    // sees it like any refused read.
    if (!std::isfinite(value)) {
        throw korvane::HostError(std::string(name) + " is not a finite number");
    }
    return value;
}

void WriteProperty(const korvane::GraphicPtr& graphic, const char* name,
                   const korvane::Variant& value) {
    graphic->Properties()->Item(name)->SetValue(value);
}

}  // namespace pier
