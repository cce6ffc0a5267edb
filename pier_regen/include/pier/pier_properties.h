#pragma once

#include <cstdint>
#include <span>

#include "host_model/fwd.h"
#include "host_model/variant.h"
#include "platform/kit/declared_properties.h"

namespace pier {

inline constexpr const char* kPierProgId = "Pier.Deflection";
// The regen method of the beam a pier stands under; only a beam of this
// type turns its piers.
inline constexpr const char* kBeamProgId = "Beam.Deflection";
// Children of this type are host data: a rebuild keeps them and never
// moves them for torsion.
inline constexpr const char* kDataTypeName = "DATA";

inline constexpr const char* kPierType = "PierType";
inline constexpr const char* kPierSize = "PierSize";
inline constexpr const char* kBeamId = "BeamID";
inline constexpr const char* kAngleBeam = "AngleBeam";
inline constexpr const char* kTorsionFree = "TorsionFree";

// The properties of a pier, in declaration order: the property ID of each is
// its position plus 1, its type code the type of its default.
//   PierType     16-bit  1     0 triangle on a ground bar, 1 on two wheels,
//                              2 upright bar; other values draw nothing
//   PierSize     double  0.3   symbol size, drawing units
//   BeamID       32-bit  -1    ID of the beam that carries the pier
//   GrDirty      16-bit  0
//   XLocPier     double  0.0   position along the beam, fraction of its length
//   LengthBeam   double  1.0
//   AngleBeam    double  0.0   the beam's direction, radians
//   TorsionFree  16-bit  0     1 free to twist, 0 fixed against torsion
std::span<const korvane::platform::DeclaredProperty> PierProperties();

// A graphic's property read as the type it is used with. Each raises
// HostError when the property cannot be read or converted; ReadFiniteDouble
// also when the value is infinite or not a number, naming the property.
std::int16_t ReadInt16(const korvane::GraphicPtr& graphic, const char* name);
std::int32_t ReadInt32(const korvane::GraphicPtr& graphic, const char* name);
double ReadFiniteDouble(const korvane::GraphicPtr& graphic, const char* name);

void WriteProperty(const korvane::GraphicPtr& graphic, const char* name,
                   const korvane::Variant& value);

}  // namespace pier
