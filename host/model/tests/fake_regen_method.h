/*
 * Test double of a regen method built on the kit's base. Each host call is logged to a public
 * vector before the hook a test may set runs. The failure strings make GetPropertyInfo or Regen
 * throw HostError inside the CallReportingErrors wrapper. DeclaredProperty lists what
 * GetPropertyInfo reports, and PropertyNotice records one changing or changed call.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host_model/graphic.h"
#include "host_model/host_error.h"
#include "host_model/regen_method.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/regen_method_base.h"

namespace korvane::host::testing {

// One property as GetPropertyInfo reports it. The type is narrowed to int16 in the output.
struct DeclaredProperty {
    std::string name;
    Variant::Type type;
    std::int32_t id;
    Variant defaultValue;
};

struct PropertyNotice {
    std::int32_t graphicId;
    std::int32_t propId;
    Variant oldValue;
    Variant newValue;
    // Equality compares all four fields, including both values, so tests can match whole expected
    // lists.
    bool operator==(const PropertyNotice&) const = default;
};

// A regen method that records what the host calls and runs the behaviour a
// test gives it; the operations it does not record answer as the kit's
// defaults.
class FakeRegenMethod final : public platform::RegenMethodBase<FakeRegenMethod> {
  public:
    // With no properties, GetPropertyInfo reports a count of 0 and one blank entry.
    explicit FakeRegenMethod(std::string description, std::vector<DeclaredProperty> properties = {})
        : description_(std::move(description)), properties_(std::move(properties)) {}

    // Behaviour.
    std::function<void(const GraphicPtr&)> onRegen;
    // Receives the copy flag already turned into bool.
    std::function<void(const GraphicPtr&, bool copy)> onNewGraphic;
    // Refuses a property change when it returns false.
    std::function<bool(std::int32_t propId, const Variant& value)> allowChange;
    std::function<void(const GraphicPtr&, std::int32_t propId)> onPropertyChanged;
    // When non-empty, Regen throws after logging and after onRegen, so the call still shows in
    // regens.
    std::string failRegenWith;
    // Throws before any output array is touched.
    std::string failPropertyInfoWith;

    // What the host called.
    std::vector<std::pair<std::int32_t, Bool16>> newGraphics;
    // Each pair is the copy's id first, then the source's.
    std::vector<std::pair<std::int32_t, std::int32_t>> copiedGraphics;  // copy, source
    std::vector<std::int32_t> regens;
    // Has one entry per regen, in step with regens, and records RegenLocked as it was on entry.
    std::vector<Bool16> lockedDuringRegen;
    std::vector<PropertyNotice> changing;
    std::vector<PropertyNotice> changed;

    // AddRef then Release leaves the count as it was and returns it. An object held twice goes to
    // 3 and Release answers 2.
    std::uint32_t References() {
        AddRef();
        return Release();
    }

    HResult Description(std::string* description) noexcept override {
        *description = description_;
        return kOk;
    }
    HResult ClassID(std::string* classId) noexcept override {
        *classId = "{00000000-0000-0000-0000-000000000000}";
        return kOk;
    }
    HResult GetPropertyInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                            std::vector<std::int32_t>* ids, std::vector<Variant>* defaults,
                            std::int32_t* count) noexcept override {
        return platform::CallReportingErrors([&] {
            if (!failPropertyInfoWith.empty()) throw HostError(failPropertyInfoWith);
            // One spare entry at the end, as real methods size their arrays.
            names->assign(properties_.size() + 1, "");
            // The arrays hold n + 1 entries while the count says n. For 2 properties there are 3
            // entries, the last left blank, and the count is 2.
            types->assign(properties_.size() + 1, 0);
            ids->assign(properties_.size() + 1, 0);
            defaults->assign(properties_.size() + 1, Variant());
            for (std::size_t i = 0; i < properties_.size(); ++i) {
                (*names)[i] = properties_[i].name;
                (*types)[i] = static_cast<std::int16_t>(properties_[i].type);
                (*ids)[i] = properties_[i].id;
                (*defaults)[i] = properties_[i].defaultValue;
            }
            *count = static_cast<std::int32_t>(properties_.size());
            return kOk;
        });
    }
    HResult OnNewGraphic(const GraphicPtr& graphic, Bool16 copy, Bool16* result) noexcept override {
        return platform::CallReportingErrors([&] {
            // The call is logged before the hook, so it is recorded even if the hook throws.
            newGraphics.emplace_back(graphic->ID(), copy);
            if (onNewGraphic) onNewGraphic(graphic, IsTrue(copy));
            *result = kTrue;
            return kOk;
        });
    }
    HResult OnCopyGraphic(const GraphicPtr& copy, const GraphicPtr& source,
                          Bool16* result) noexcept override {
        return platform::CallReportingErrors([&] {
            copiedGraphics.emplace_back(copy->ID(), source->ID());
            *result = kTrue;
            return kOk;
        });
    }
    HResult OnPropertyChanged(const GraphicPtr& graphic, std::int32_t propId,
                              const Variant& oldValue, const Variant& newValue,
                              Variant*) noexcept override {
        return platform::CallReportingErrors([&] {
            changed.push_back({graphic->ID(), propId, oldValue, newValue});
            if (onPropertyChanged) onPropertyChanged(graphic, propId);
            return kOk;
        });
    }
    HResult OnPropertyChanging(const GraphicPtr& graphic, std::int32_t propId,
                               const Variant& oldValue, const Variant& newValue,
                               Bool16* allow) noexcept override {
        return platform::CallReportingErrors([&] {
            // With no allowChange hook every change is allowed. The hook sees only the id and the
            // new value.
            changing.push_back({graphic->ID(), propId, oldValue, newValue});
            *allow = ToBool16(!allowChange || allowChange(propId, newValue));
            return kOk;
        });
    }
    HResult Regen(const GraphicPtr& graphic, Variant*) noexcept override {
        return platform::CallReportingErrors([&] {
            regens.push_back(graphic->ID());
            lockedDuringRegen.push_back(graphic->RegenLocked());
            if (onRegen) onRegen(graphic);
            // Throwing after onRegen lets a test check what the hook drew in a regen that fails.
            if (!failRegenWith.empty()) throw HostError(failRegenWith);
            return kOk;
        });
    }

  private:
    std::string description_;
    // Set once at construction and read by GetPropertyInfo on each call.
    std::vector<DeclaredProperty> properties_;
};

}  // namespace korvane::host::testing
