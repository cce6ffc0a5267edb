#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_model/smart_tie_server.h"
#include "host_model/ties.h"
#include "platform/com/server/com_object.h"
#include "platform/com/server/error_boundary.h"

namespace korvane::platform {

// A tie server with the default answer to every operation but AddTie and
// CopyTie, which each server writes. Derive as
//     class PierLoad final : public TieServerBase<PierLoad> { ... };
// The defaults: no description, no IDs and no types of its own, every node
// edit allowed, a deleted tie and an update accepted without work (UpdateTie
// answers false: the server changed nothing), and Initialize keeping the tie
// method's name (MethodName) for the object's life.
template <class Derived>
class TieServerBase : public ComObject<Derived, IKorvaneSmartTieServer> {
  public:
    HResult DeleteTie(const DrawingPtr&, std::int32_t, std::int32_t, const GraphicPtr&,
                      Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
    HResult Description(std::string* description) noexcept override {
        description->clear();
        return kOk;
    }
    HResult GetIDs(const DrawingPtr&, std::int32_t, std::int32_t,
                   Variant* result) noexcept override {
        *result = Variant();
        return kOk;
    }
    HResult GetTypesInfo(std::vector<std::string>*, std::vector<std::int16_t>*,
                         std::int32_t* result) noexcept override {
        *result = 0;
        return kOk;
    }
    HResult Initialize(const TieMethodPtr& thisTieMethod, Bool16* result) noexcept override {
        *result = kFalse;
        return CallReportingErrors([&] {
            methodName_ = thisTieMethod->Name();
            *result = kTrue;
        });
    }
    HResult SetIDs(const DrawingPtr&, std::int32_t, std::int32_t,
                   const Variant&) noexcept override {
        return kOk;
    }
    HResult TieCanNODEED(const DrawingPtr&, std::int32_t, std::int32_t,
                         Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
    HResult UpdateTie(const DrawingPtr&, std::int32_t, std::int32_t,
                      Bool16* result) noexcept override {
        *result = kFalse;
        return kOk;
    }

    // The name of the tie method this server serves, as Initialize was told.
    const std::string& MethodName() const { return methodName_; }

  protected:
    TieServerBase() = default;

  private:
    std::string methodName_;
};

}  // namespace korvane::platform
