#pragma once

#include <string>

#include "host_model/fwd.h"
#include "tessil/beam_line.h"

// What the tie server knows of the graphics at either end of a tie: their
// role, told by the type name (the regen method's ProgID), and the few
// properties and vertices it reads.

namespace tessil {

enum class Role { Beam, Pier, Load, Other };

inline constexpr const char* kBeamType = "Beam.Deflection";
inline constexpr const char* kPierType = "Pier.Deflection";
inline constexpr const char* kLoadType = "Force.Deflection";

Role RoleOf(korvane::IGraphic& graphic);

// The property that keeps a pier's or a load's position along its beam as a
// fraction of the beam's length: "XLocPier" or "XLocLoad".
const char* PositionProperty(Role member);

// "graphic 12 (Pier.Deflection)", for messages.
std::string Describe(korvane::IGraphic& graphic);

// The beam's vertices 0 and 1 in world units.
BeamEnds ReadBeamEnds(const korvane::GraphicPtr& beam);

// True while the beam's "Parameter" reads -1: the server then leaves the beam
// to whoever set it and never regenerates it.
bool IsHeld(korvane::IGraphic& beam);

}  // namespace tessil
