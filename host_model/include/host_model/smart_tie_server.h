#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_model/bool16.h"
#include "host_model/com.h"
#include "host_model/fwd.h"
#include "host_model/variant.h"

namespace korvane {

// The interface the host calls on a tie server whenever one end of a tie
// that names it is added, copied, deleted or changed. IDs are Graphic.IDs of
// the tie's subject (idSbj) and subordinate (idSbd). AddTie and CopyTie
// report an error through a failure result (with an error description);
// the other operations always succeed.
class IKorvaneSmartTieServer : public IUnknown {
  public:
    static constexpr Guid kIid{
        0x6A1E5C30, 0x2B7F, 0x4D1A, {0x9E, 0x11, 0x3C, 0x5D, 0x70, 0x0A, 0x03, 0x01}};

    virtual HResult AddTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                           const Variant& unused, Bool16* result) noexcept = 0;
    virtual HResult CopyTie(const DrawingPtr& pIDispDwg, std::int32_t idSbjSrc,
                            std::int32_t idSbdSrc, std::int32_t idSbjTrg, std::int32_t idSbdTrg,
                            Bool16* result) noexcept = 0;
    virtual HResult DeleteTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                              const GraphicPtr& pIDsipGr, Bool16* result) noexcept = 0;
    virtual HResult Description(std::string* description) noexcept = 0;
    virtual HResult GetIDs(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                           Variant* result) noexcept = 0;
    virtual HResult GetTypesInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                                 std::int32_t* result) noexcept = 0;
    virtual HResult Initialize(const TieMethodPtr& thisTieMethod, Bool16* result) noexcept = 0;
    virtual HResult SetIDs(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                           const Variant& pvarIDs) noexcept = 0;
    virtual HResult TieCanNODEED(const DrawingPtr& pIDispDwg, std::int32_t idSbj,
                                 std::int32_t idSbd, Bool16* result) noexcept = 0;
    virtual HResult UpdateTie(const DrawingPtr& pIDispDwg, std::int32_t idSbj, std::int32_t idSbd,
                              Bool16* result) noexcept = 0;

  protected:
    ~IKorvaneSmartTieServer() = default;
};

}  // namespace korvane
