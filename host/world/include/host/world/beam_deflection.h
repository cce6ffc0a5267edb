#pragma once

#include <string>

#include "platform/kit/regen_method_base.h"

namespace korvane::host::world {

inline constexpr const char* kBeamProgId = "Beam.Deflection";
inline constexpr Guid kBeamClsid{
    0x7C2F4A90, 0x3E15, 0x4B8D, {0xA6, 0x21, 0x5E, 0x0B, 0x93, 0x4D, 0x10, 0x01}};

// The regen method of beam graphics. A beam has vertex 0 at its start and
// vertex 1 at its end from the moment it is made, keeps the beam model
// properties written to it, and answers queries as "Beam_Geometry". Regen
// draws the beam as one line from vertex 0 to vertex 1 and analyses it with
// the piers and loads tied to it: it writes the results into the beam's
// properties and draws the deflected shape and the bending-moment diagram,
// or, for a beam that cannot carry its loads, a mark and the reason.
class BeamDeflection final : public platform::RegenMethodBase<BeamDeflection> {
  public:
    HResult Description(std::string* description) noexcept override;
    HResult ClassID(std::string* classId) noexcept override;
    HResult GetPropertyInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                            std::vector<std::int32_t>* ids, std::vector<Variant>* defaults,
                            std::int32_t* count) noexcept override;
    HResult OnNewGraphic(const GraphicPtr& graphic, Bool16 copy, Bool16* result) noexcept override;
    HResult Regen(const GraphicPtr& graphic, Variant* result) noexcept override;
};

}  // namespace korvane::host::world
