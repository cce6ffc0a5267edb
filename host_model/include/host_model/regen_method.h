#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_model/bool16.h"
#include "host_model/com.h"
#include "host_model/fwd.h"
#include "host_model/geometry_types.h"
#include "host_model/variant.h"

namespace korvane {

// The interface the host calls on the regen method of parametric graphics.
// A failing operation returns a failure result (with an error description
// left by SetErrorDescription) and keeps its out values at their defaults.
class IRegenMethod : public IUnknown {
  public:
    static constexpr Guid kIid{
        0x6A1E5C30, 0x2B7F, 0x4D1A, {0x9E, 0x11, 0x3C, 0x5D, 0x70, 0x0A, 0x02, 0x01}};

    // The type name that Graphics.Query("Type=...") matches.
    virtual HResult Description(std::string* description) noexcept = 0;
    virtual HResult ClassID(std::string* classId) noexcept = 0;
    // Declares the graphic's properties: names, type codes (Variant::Type
    // values), property IDs and defaults. count is the number declared.
    virtual HResult GetPropertyInfo(std::vector<std::string>* names,
                                    std::vector<std::int16_t>* types,
                                    std::vector<std::int32_t>* ids, std::vector<Variant>* defaults,
                                    std::int32_t* count) noexcept = 0;
    virtual HResult GetPageInfo(const GraphicPtr& graphic, std::int32_t* stockPages,
                                std::vector<std::string>* names, std::int32_t* count) noexcept = 0;
    virtual HResult GetWizardInfo(std::vector<std::string>* names,
                                  std::int32_t* count) noexcept = 0;
    virtual HResult GetEnumNames(std::int32_t propId, std::vector<std::string>* names,
                                 std::vector<Variant>* values, std::int32_t* count) noexcept = 0;

    // Property pages: the host fills the page (save false), shows it, reads
    // it back (save true) and ends it.
    virtual HResult PageControls(const RegenMethodInfoPtr& thisRegenMethod,
                                 const GraphicPtr& graphic, std::int32_t pageNumber,
                                 Bool16 saveProperties, Bool16* result) noexcept = 0;
    virtual HResult PageDone(const RegenMethodInfoPtr& thisRegenMethod, std::int32_t pageNumber,
                             Variant* result) noexcept = 0;
    virtual HResult PropertyPages(const RegenMethodInfoPtr& thisRegenMethod,
                                  std::int32_t pageNumber, Bool16* result) noexcept = 0;
    virtual HResult Wizard(const RegenMethodInfoPtr& thisRegenMethod, std::int32_t wizardNumber,
                           Bool16* result) noexcept = 0;

    // Change notifications.
    virtual HResult OnGeometryChanged(const GraphicPtr& graphic, std::int32_t geomId,
                                      const Variant& paramOld, const Variant& paramNew,
                                      Variant* result) noexcept = 0;
    virtual HResult OnGeometryChanging(const GraphicPtr& graphic, std::int32_t geomId,
                                       const Variant& paramOld, const Variant& paramNew,
                                       Bool16* allow) noexcept = 0;
    // Called once on a new graphic of this method; copy is true on copies.
    virtual HResult OnNewGraphic(const GraphicPtr& graphic, Bool16 copy,
                                 Bool16* result) noexcept = 0;
    virtual HResult OnCopyGraphic(const GraphicPtr& copy, const GraphicPtr& source,
                                  Bool16* result) noexcept = 0;
    virtual HResult OnPropertyChanged(const GraphicPtr& graphic, std::int32_t propId,
                                      const Variant& valueOld, const Variant& valueNew,
                                      Variant* result) noexcept = 0;
    virtual HResult OnPropertyChanging(const GraphicPtr& graphic, std::int32_t propId,
                                       const Variant& valueOld, const Variant& valueNew,
                                       Bool16* allow) noexcept = 0;
    virtual HResult OnPropertyGet(const GraphicPtr& graphic, std::int32_t propId,
                                  Variant* result) noexcept = 0;

    // Rebuilds the graphic (its children) from its properties and vertices.
    virtual HResult Regen(const GraphicPtr& graphic, Variant* result) noexcept = 0;
    // Paints the graphic itself; false when its children are the picture.
    virtual HResult Draw(const GraphicPtr& graphic, const ViewPtr& view, const Placement& matrix,
                         Bool16* result) noexcept = 0;

  protected:
    ~IRegenMethod() = default;
};

}  // namespace korvane
