#pragma once

#include <cstdint>
#include <string>

#include "platform/kit/tie_server_base.h"

namespace tessil {

// The tie server "Tessil.PierLoad" that keeps piers and loads on their beam.
// The beam tool ties every pier and load to its beam through it; from then on
// the host calls it whenever one end of such a tie is added, copied, deleted
// or changed. It records each pier's and load's position along the beam as a
// fraction of the beam's length (in "XLocPier" or "XLocLoad" and in the
// GrTieData record on both ties), puts a pier or load that was dragged off
// the beam back onto it, carries piers and loads along when the beam moves,
// and regenerates what it changed.
//
// Between calls it holds only the tie method's name (from Initialize): every
// host reference a call takes is a local of that call and is released when
// the call returns, whether it succeeds or fails. GetIDs, GetTypesInfo,
// Initialize, SetIDs and TieCanNODEED are the kit's answers (nothing, 0, keep
// the name, nothing, true).
class PierLoad final : public korvane::platform::TieServerBase<PierLoad> {
  public:
    static constexpr korvane::Guid kClsid{
        0x5E81B2C4, 0x0D6F, 0x4A39, {0x92, 0x7B, 0x3A, 0x14, 0xC8, 0x6E, 0x21, 0x01}};
    static constexpr const char* kProgId = "Tessil.PierLoad";

    // Records where the pier or load lies along the beam: writes the
    // fraction to the member and the record to both ties. Fails (false,
    // with a description) for a pair that is not a beam with a pier or a
    // load, and for a beam whose "BeamLength" is 0.
    korvane::HResult AddTie(const korvane::DrawingPtr& pIDispDwg, std::int32_t idSbj,
                            std::int32_t idSbd, const korvane::Variant& unused,
                            korvane::Bool16* result) noexcept override;
    // Ties the copies of a tied pair and gives the new tie the source's
    // record. Fails (false) when the source record cannot be read or the
    // copies cannot be tied.
    korvane::HResult CopyTie(const korvane::DrawingPtr& pIDispDwg, std::int32_t idSbjSrc,
                             std::int32_t idSbdSrc, std::int32_t idSbjTrg, std::int32_t idSbdTrg,
                             korvane::Bool16* result) noexcept override;
    // Redraws a beam whose tied pier or load has gone. Always true.
    korvane::HResult DeleteTie(const korvane::DrawingPtr& pIDispDwg, std::int32_t idSbj,
                               std::int32_t idSbd, const korvane::GraphicPtr& pIDsipGr,
                               korvane::Bool16* result) noexcept override;
    // "Beam tie".
    korvane::HResult Description(std::string* description) noexcept override;
    // Keeps the pair on its beam after the subject changed (RepositionTied).
    // Always false, and never fails: what goes wrong is recorded as dropped.
    korvane::HResult UpdateTie(const korvane::DrawingPtr& pIDispDwg, std::int32_t idSbj,
                               std::int32_t idSbd, korvane::Bool16* result) noexcept override;
};

}  // namespace tessil
