#pragma once

#include <string>

#include "platform/kit/regen_method_base.h"

namespace korvane::host::world {

inline constexpr const char* kForceProgId = "Force.Deflection";
inline constexpr Guid kForceClsid{
    0x7C2F4A90, 0x3E15, 0x4B8D, {0xA6, 0x21, 0x5E, 0x0B, 0x93, 0x4D, 0x10, 0x02}};

// The regen method of load graphics. A load has vertex 1 at its application
// point on the beam and vertex 0 at the tail of its symbol from the moment
// it is made, reads its declared defaults until the load values are written,
// and answers queries as "Load_Beam". Regen draws an arrow from vertex 0 to
// vertex 1; a linear distributed load ("LoadType" 1) also gets vertex 2 on
// the beam line, "SizeNom" along the beam from vertex 1, with a second arrow
// there.
class ForceDeflection final : public platform::RegenMethodBase<ForceDeflection> {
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
