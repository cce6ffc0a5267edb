/*
 * Describes a load symbol to the host, declares its fourteen properties with their defaults,
 * places a new load's two vertices, and on each regen draws it from those vertices with the arrow
 * helpers of symbol_pieces. Regen always draws one arrow from vertex 0 (tail) to vertex 1 (point).
 * Only a linear distributed load also gets vertex 2, on the beam line, and a second arrow ending
 * there. Every host entry point runs its work inside an error boundary, so a failing property read
 * becomes the returned HResult rather than an exception.
 */
#include "host/world/force_deflection.h"

#include <array>
#include <cmath>

#include "host_model/graphic.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/declared_properties.h"
#include "symbol_pieces.h"

namespace korvane::host::world {

namespace {

// A point load of 100.5 pounds on a beam of 10 inches, until the load tool
// writes the values.
const std::array<platform::DeclaredProperty, 14>& LoadProperties() {
    // Built once, on the first call; the same table serves every property query.
    static const std::array<platform::DeclaredProperty, 14> kTable = {{
        {"LoadType", std::int16_t{0}},
        {"LoadLeft", 100.5},
        {"LoadRight", 100.5},
        {"ClockWise", std::int16_t{1}},
        {"XLocLoad", 0.0},
        {"SizeNom", 1.0},
        {"SizeText", 0.3},
        {"X0Beam", 0.0},
        {"Y0Beam", 0.0},
        {"LengthBeam", 10.0},
        {"AngleBeam", 0.0},
        {"ForceUnit", "Pound"},
        {"LineUnit", "Inch"},
        {"BeamID", std::int32_t{-1}},
    }};
    return kTable;
}

// The only LoadType value that gets vertex 2 and the second arrow; any other value draws the
// single arrow.
constexpr std::int16_t kLinearDistributed = 1;

// A failing host call throws out of here into the enclosing error boundary.
double Number(const GraphicPtr& graphic, const char* name) {
    return graphic->Properties()->Item(name)->Value().AsDouble();
}

}  // namespace

HResult ForceDeflection::Description(std::string* description) noexcept {
    return platform::CallReportingErrors([&] { *description = "Load_Beam"; });
}

HResult ForceDeflection::ClassID(std::string* classId) noexcept {
    return platform::CallReportingErrors([&] { *classId = kForceClsid.ToString(); });
}

HResult ForceDeflection::GetPropertyInfo(std::vector<std::string>* names,
                                         std::vector<std::int16_t>* types,
                                         std::vector<std::int32_t>* ids,
                                         std::vector<Variant>* defaults,
                                         std::int32_t* count) noexcept {
    return platform::FillPropertyInfo(LoadProperties(), names, types, ids, defaults, count);
}

// A new load points down onto the origin from "SizeNom" above it.
HResult ForceDeflection::OnNewGraphic(const GraphicPtr& graphic, Bool16 copy,
                                      Bool16* result) noexcept {
    *result = kFalse;
    // *result stays kFalse unless the body finishes; a copy keeps the vertices it was copied with.
    return platform::CallReportingErrors([&] {
        if (!IsTrue(copy)) {
            // With the default SizeNom of 1 the tail lands at (0, 1) and the point at (0, 0).
            SetWorldVertex(graphic, 0, {0, Number(graphic, "SizeNom")});
            SetWorldVertex(graphic, 1, {0, 0});
        }
        *result = kTrue;
    });
}

HResult ForceDeflection::Regen(const GraphicPtr& graphic, Variant* result) noexcept {
    *result = Variant();
    // RunRegen clears the old children first, so repeated regens do not stack arrows.
    return RunRegen(graphic, [&] {
        const Point2 tail = WorldVertex(graphic, 0);
        const Point2 point = WorldVertex(graphic, 1);
        AddArrow(graphic, tail, point);
        const std::int16_t type = graphic->Properties()->Item("LoadType")->Value().AsInt16();
        if (type != kLinearDistributed) return;
        // The far end of the distributed load lies on the beam line, one
        // nominal symbol size along the beam from the load point.
        const double size = Number(graphic, "SizeNom");
        const double angle = Number(graphic, "AngleBeam");
        // Example: point (5, 0), size 1.5, angle π/6 gives end (6.299, 0.75).
        const Point2 end{point.x + size * std::cos(angle), point.y + size * std::sin(angle)};
        SetWorldVertex(graphic, 2, end);
        // Shifting the tail by the same offset as the point makes the second arrow parallel to the
        // first and just as long; SetWorldVertex appended vertex 2 if the load had only two.
        AddArrow(graphic, {tail.x + end.x - point.x, tail.y + end.y - point.y}, end);
    });
}

}  // namespace korvane::host::world
