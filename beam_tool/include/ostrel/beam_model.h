#pragma once

#include <cstdint>
#include <string>

#include "host_model/fwd.h"
#include "host_model/geometry_types.h"
#include "host_model/variant.h"

namespace ostrel {

// The regen methods of the beam model's graphics and the tie server that
// keeps piers and loads on their beam. The tool meets them only by these
// names, through the host.
inline constexpr const char* kBeamProgId = "Beam.Deflection";
inline constexpr const char* kPierProgId = "Pier.Deflection";
inline constexpr const char* kLoadProgId = "Force.Deflection";
inline constexpr const char* kPierLoadTieProgId = "Tessil.PierLoad";

// A load's symbol ("SizeNom") and its text ("SizeText") are these parts of
// its beam's length.
inline constexpr double kLoadSymbolOfLength = 0.1;
inline constexpr double kLoadTextOfLength = 0.03;

// The beam model's properties keep the types they are written with:
// doubles, 16-bit codes, 32-bit graphic IDs and strings.
void WriteProperty(korvane::IGraphic& graphic, const std::string& name,
                   const korvane::Variant& value);
double ReadDouble(korvane::IGraphic& graphic, const std::string& name);
std::int16_t ReadInt16(korvane::IGraphic& graphic, const std::string& name);
std::string ReadString(korvane::IGraphic& graphic, const std::string& name);

// Vertices in world coordinates, each inside its own SetUseWorld bracket
// (closed again whatever fails). Setting a vertex past the last one adds
// vertices up to it, pen down.
korvane::Point2 WorldVertex(korvane::IGraphic& graphic, std::int32_t index);
void SetWorldVertex(korvane::IGraphic& graphic, std::int32_t index, korvane::Point2 point);

}  // namespace ostrel
