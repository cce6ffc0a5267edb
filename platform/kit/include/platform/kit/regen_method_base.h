#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_model/graphic.h"
#include "host_model/regen_method.h"
#include "platform/com/server/com_object.h"
#include "platform/com/server/error_boundary.h"

namespace korvane::platform {

// A regen method with the default answer to every operation, so that a
// method overrides only what it does. Derive as
//     class PierDeflection final : public RegenMethodBase<PierDeflection> { ... };
// The defaults: no type name or class ID, no declared properties, no
// property pages, wizards or enumerations, every new graphic, copy and change
// accepted, nothing to read or paint (the children are the picture), and a
// Regen that rebuilds nothing and ends the rebuild. None of them can fail;
// each sets its out values.
template <class Derived>
class RegenMethodBase : public ComObject<Derived, IRegenMethod> {
  public:
    HResult Description(std::string* description) noexcept override {
        description->clear();
        return kOk;
    }
    HResult ClassID(std::string* classId) noexcept override {
        classId->clear();
        return kOk;
    }
    HResult GetPropertyInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                            std::vector<std::int32_t>* ids, std::vector<Variant>* defaults,
                            std::int32_t* count) noexcept override {
        names->clear();
        types->clear();
        ids->clear();
        defaults->clear();
        *count = 0;
        return kOk;
    }
    HResult GetPageInfo(const GraphicPtr&, std::int32_t* stockPages,
                        std::vector<std::string>* names, std::int32_t* count) noexcept override {
        *stockPages = 0;
        names->clear();
        *count = 0;
        return kOk;
    }
    HResult GetWizardInfo(std::vector<std::string>* names, std::int32_t* count) noexcept override {
        names->clear();
        *count = 0;
        return kOk;
    }
    HResult GetEnumNames(std::int32_t, std::vector<std::string>* names,
                         std::vector<Variant>* values, std::int32_t* count) noexcept override {
        names->clear();
        values->clear();
        *count = 0;
        return kOk;
    }
    HResult PageControls(const RegenMethodInfoPtr&, const GraphicPtr&, std::int32_t, Bool16,
                         Bool16* result) noexcept override {
        *result = kFalse;
        return kOk;
    }
    HResult PageDone(const RegenMethodInfoPtr&, std::int32_t, Variant* result) noexcept override {
        *result = Variant();
        return kOk;
    }
    HResult PropertyPages(const RegenMethodInfoPtr&, std::int32_t,
                          Bool16* result) noexcept override {
        *result = kFalse;
        return kOk;
    }
    HResult Wizard(const RegenMethodInfoPtr&, std::int32_t, Bool16* result) noexcept override {
        *result = kFalse;
        return kOk;
    }
    HResult OnGeometryChanged(const GraphicPtr&, std::int32_t, const Variant&, const Variant&,
                              Variant* result) noexcept override {
        *result = Variant();
        return kOk;
    }
    HResult OnGeometryChanging(const GraphicPtr&, std::int32_t, const Variant&, const Variant&,
                               Bool16* allow) noexcept override {
        *allow = kTrue;
        return kOk;
    }
    HResult OnNewGraphic(const GraphicPtr&, Bool16, Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
    HResult OnCopyGraphic(const GraphicPtr&, const GraphicPtr&, Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
    HResult OnPropertyChanged(const GraphicPtr&, std::int32_t, const Variant&, const Variant&,
                              Variant* result) noexcept override {
        *result = Variant();
        return kOk;
    }
    HResult OnPropertyChanging(const GraphicPtr&, std::int32_t, const Variant&, const Variant&,
                               Bool16* allow) noexcept override {
        *allow = kTrue;
        return kOk;
    }
    HResult OnPropertyGet(const GraphicPtr&, std::int32_t, Variant* result) noexcept override {
        *result = Variant();
        return kOk;
    }
    // Nothing to rebuild; RegenDone still tells the host that the rebuild
    // is over.
    HResult Regen(const GraphicPtr& graphic, Variant* result) noexcept override {
        *result = Variant();
        return CallReportingErrors([&] { graphic->RegenDone(); });
    }
    HResult Draw(const GraphicPtr&, const ViewPtr&, const Placement&,
                 Bool16* result) noexcept override {
        *result = kFalse;
        return kOk;
    }

  protected:
    RegenMethodBase() = default;
};

}  // namespace korvane::platform
