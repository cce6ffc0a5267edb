#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_model/com.h"
#include "platform/kit/regen_method_base.h"

namespace pier {

// The regen method "Pier.Deflection" of pier graphics. It declares a pier's
// properties (PierProperties), rebuilds its support symbol (RebuildPier) and
// offers one property page, "Pier Type" (PierPage, moved to and from the
// pier by FillPierPage and WriteBackPierPage). It keeps nothing between
// calls; the one page it shows is the module's (OpenPierPage).
class Deflection final : public korvane::platform::RegenMethodBase<Deflection> {
  public:
    static constexpr korvane::Guid kClsid{
        0x5B3D2E71, 0x9A4C, 0x4F16, {0x8D, 0x2B, 0x61, 0xC0, 0x7E, 0x3F, 0x95, 0xA4}};
    static constexpr const char* kProgId = "Pier.Deflection";

    // "Pier_Beam", the name that Graphics.Query("Type=Pier_Beam") matches.
    korvane::HResult Description(std::string* description) noexcept override;
    korvane::HResult ClassID(std::string* classId) noexcept override;
    // The eight properties in arrays of nine entries; count 8, or 0 when the
    // arrays cannot be filled.
    korvane::HResult GetPropertyInfo(std::vector<std::string>* names,
                                     std::vector<std::int16_t>* types,
                                     std::vector<std::int32_t>* ids,
                                     std::vector<korvane::Variant>* defaults,
                                     std::int32_t* count) noexcept override;
    // One page, "Pier Type", and stock pages 35.
    korvane::HResult GetPageInfo(const korvane::GraphicPtr& graphic, std::int32_t* stockPages,
                                 std::vector<std::string>* names,
                                 std::int32_t* count) noexcept override;
    // No wizard: one empty name, count 0.
    korvane::HResult GetWizardInfo(std::vector<std::string>* names,
                                   std::int32_t* count) noexcept override;

    // Fills the page from the pier (save false) or writes the page into it
    // (save true).
    korvane::HResult PageControls(const korvane::RegenMethodInfoPtr& thisRegenMethod,
                                  const korvane::GraphicPtr& graphic, std::int32_t pageNumber,
                                  korvane::Bool16 saveProperties,
                                  korvane::Bool16* result) noexcept override;
    // Shows the page; true when the user pressed OK.
    korvane::HResult PropertyPages(const korvane::RegenMethodInfoPtr& thisRegenMethod,
                                   std::int32_t pageNumber,
                                   korvane::Bool16* result) noexcept override;
    // Unloads the page.
    korvane::HResult PageDone(const korvane::RegenMethodInfoPtr& thisRegenMethod,
                              std::int32_t pageNumber, korvane::Variant* result) noexcept override;

    // A new pier gets vertex 0 at the origin and LimitVertices true; a copy
    // keeps the vertices it was copied with. False when either write fails.
    korvane::HResult OnNewGraphic(const korvane::GraphicPtr& graphic, korvane::Bool16 copy,
                                  korvane::Bool16* result) noexcept override;
    korvane::HResult Regen(const korvane::GraphicPtr& graphic,
                           korvane::Variant* result) noexcept override;
};

}  // namespace pier
