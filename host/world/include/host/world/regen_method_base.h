#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_model/regen_method.h"
#include "platform/com/server/com_object.h"

namespace korvane::host::world {

// The operations that the stand-in world's regen methods answer alike: no
// property pages, no wizards, no enumerations, every change allowed, and no
// painting of their own (their children are the picture). A method derives
// as  class BeamDeflection final : public RegenMethodBase<BeamDeflection>
// and implements Description, ClassID, GetPropertyInfo, OnNewGraphic and
// Regen. None of these can fail; each still sets its out values first.
template <class Derived>
class RegenMethodBase : public platform::ComObject<Derived, IRegenMethod> {
  public:
    HResult GetPageInfo(const GraphicPtr&, std::int32_t* stockPages,
                        std::vector<std::string>* names, std::int32_t* count) noexcept override {
        *stockPages = 0;
        *count = 0;
        names->clear();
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
    HResult Draw(const GraphicPtr&, const ViewPtr&, const Placement&,
                 Bool16* result) noexcept override {
        *result = kFalse;
        return kOk;
    }
};

}  // namespace korvane::host::world
