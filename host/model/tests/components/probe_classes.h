#pragma once

// A regen method and a tie server that exercise the stand-in host through a
// really loaded module. A "part" is a graphic with a vertex 0 that its
// regen method draws as a circle of radius "Size"; the tie server makes a
// tied part follow its subject.

#include <string>

#include "host_model/regen_method.h"
#include "host_model/smart_tie_server.h"
#include "platform/com/server/com_object.h"

namespace korvane::host_probe {

inline constexpr Guid kPartClsid{
    0x4B3D2E10, 0x7A21, 0x4C55, {0x8E, 0x31, 0x11, 0x22, 0x33, 0x44, 0x55, 0x01}};
inline constexpr Guid kFollowClsid{
    0x4B3D2E10, 0x7A21, 0x4C55, {0x8E, 0x31, 0x11, 0x22, 0x33, 0x44, 0x55, 0x02}};
inline constexpr const char* kPartProgId = "HostProbe.Part";
inline constexpr const char* kFollowProgId = "HostProbe.Follow";

class ProbePart final : public platform::ComObject<ProbePart, IRegenMethod> {
  public:
    HResult Description(std::string* description) noexcept override;
    HResult ClassID(std::string* classId) noexcept override;
    HResult GetPropertyInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                            std::vector<std::int32_t>* ids, std::vector<Variant>* defaults,
                            std::int32_t* count) noexcept override;
    HResult GetPageInfo(const GraphicPtr& graphic, std::int32_t* stockPages,
                        std::vector<std::string>* names, std::int32_t* count) noexcept override;
    HResult GetWizardInfo(std::vector<std::string>* names, std::int32_t* count) noexcept override;
    HResult GetEnumNames(std::int32_t propId, std::vector<std::string>* names,
                         std::vector<Variant>* values, std::int32_t* count) noexcept override;
    HResult PageControls(const RegenMethodInfoPtr& thisRegenMethod, const GraphicPtr& graphic,
                         std::int32_t pageNumber, Bool16 saveProperties,
                         Bool16* result) noexcept override;
    HResult PageDone(const RegenMethodInfoPtr& thisRegenMethod, std::int32_t pageNumber,
                     Variant* result) noexcept override;
    HResult PropertyPages(const RegenMethodInfoPtr& thisRegenMethod, std::int32_t pageNumber,
                          Bool16* result) noexcept override;
    HResult Wizard(const RegenMethodInfoPtr& thisRegenMethod, std::int32_t wizardNumber,
                   Bool16* result) noexcept override;
    HResult OnGeometryChanged(const GraphicPtr& graphic, std::int32_t geomId,
                              const Variant& paramOld, const Variant& paramNew,
                              Variant* result) noexcept override;
    HResult OnGeometryChanging(const GraphicPtr& graphic, std::int32_t geomId,
                               const Variant& paramOld, const Variant& paramNew,
                               Bool16* allow) noexcept override;
    HResult OnNewGraphic(const GraphicPtr& graphic, Bool16 copy, Bool16* result) noexcept override;
    HResult OnCopyGraphic(const GraphicPtr& copy, const GraphicPtr& source,
                          Bool16* result) noexcept override;
    HResult OnPropertyChanged(const GraphicPtr& graphic, std::int32_t propId,
                              const Variant& valueOld, const Variant& valueNew,
                              Variant* result) noexcept override;
    HResult OnPropertyChanging(const GraphicPtr& graphic, std::int32_t propId,
                               const Variant& valueOld, const Variant& valueNew,
                               Bool16* allow) noexcept override;
    HResult OnPropertyGet(const GraphicPtr& graphic, std::int32_t propId,
                          Variant* result) noexcept override;
    HResult Regen(const GraphicPtr& graphic, Variant* result) noexcept override;
    HResult Draw(const GraphicPtr& graphic, const ViewPtr& view, const Placement& matrix,
                 Bool16* result) noexcept override;
};

class ProbeFollow final : public platform::ComObject<ProbeFollow, IKorvaneSmartTieServer> {
  public:
    HResult AddTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                   const Variant& unused, Bool16* result) noexcept override;
    HResult CopyTie(const DrawingPtr& pIDispDwg, std::int32_t idSbjSrc, std::int32_t idSbdSrc,
                    std::int32_t idSbjTrg, std::int32_t idSbdTrg, Bool16* result) noexcept override;
    HResult DeleteTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                      const GraphicPtr& pIDsipGr, Bool16* result) noexcept override;
    HResult Description(std::string* description) noexcept override;
    HResult GetIDs(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                   Variant* result) noexcept override;
    HResult GetTypesInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                         std::int32_t* result) noexcept override;
    HResult Initialize(const TieMethodPtr& thisTieMethod, Bool16* result) noexcept override;
    HResult SetIDs(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                   const Variant& pvarIDs) noexcept override;
    HResult TieCanNODEED(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                         Bool16* result) noexcept override;
    HResult UpdateTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                      Bool16* result) noexcept override;

  private:
    std::string methodName_;
};

}  // namespace korvane::host_probe
