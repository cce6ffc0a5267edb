#pragma once

// A regen method and a tie server that exercise the stand-in host through a
// really loaded module. A "part" is a graphic with a vertex 0 that its
// regen method draws as a circle of radius "Size"; the tie server makes a
// tied part follow its subject.

#include <string>

#include "platform/kit/regen_method_base.h"
#include "platform/kit/tie_server_base.h"

namespace korvane::host_probe {

inline constexpr Guid kPartClsid{
    0x4B3D2E10, 0x7A21, 0x4C55, {0x8E, 0x31, 0x11, 0x22, 0x33, 0x44, 0x55, 0x01}};
inline constexpr Guid kFollowClsid{
    0x4B3D2E10, 0x7A21, 0x4C55, {0x8E, 0x31, 0x11, 0x22, 0x33, 0x44, 0x55, 0x02}};
inline constexpr const char* kPartProgId = "HostProbe.Part";
inline constexpr const char* kFollowProgId = "HostProbe.Follow";

// Answers only what a part does; everything else is the kit's default.
class ProbePart final : public platform::RegenMethodBase<ProbePart> {
  public:
    HResult Description(std::string* description) noexcept override;
    HResult ClassID(std::string* classId) noexcept override;
    HResult GetPropertyInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                            std::vector<std::int32_t>* ids, std::vector<Variant>* defaults,
                            std::int32_t* count) noexcept override;
    HResult OnNewGraphic(const GraphicPtr& graphic, Bool16 copy, Bool16* result) noexcept override;
    HResult OnPropertyChanging(const GraphicPtr& graphic, std::int32_t propId,
                               const Variant& valueOld, const Variant& valueNew,
                               Bool16* allow) noexcept override;
    HResult Regen(const GraphicPtr& graphic, Variant* result) noexcept override;
};

class ProbeFollow final : public platform::TieServerBase<ProbeFollow> {
  public:
    HResult AddTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                   const Variant& unused, Bool16* result) noexcept override;
    HResult CopyTie(const DrawingPtr& pIDispDwg, std::int32_t idSbjSrc, std::int32_t idSbdSrc,
                    std::int32_t idSbjTrg, std::int32_t idSbdTrg, Bool16* result) noexcept override;
    HResult DeleteTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                      const GraphicPtr& pIDsipGr, Bool16* result) noexcept override;
    HResult Description(std::string* description) noexcept override;
    HResult UpdateTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                      Bool16* result) noexcept override;
};

}  // namespace korvane::host_probe
