#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/model/application.h"
#include "host/model/error_log.h"
#include "host_model/com.h"
#include "host_model/regen_method.h"
#include "host_model/smart_tie_server.h"

namespace korvane::host {

// What a component call returned, with the description the component left
// (taken right after the call, so that a later call cannot overwrite it).
struct ComponentResult {
    HResult result = kOk;
    std::string description;

    bool Failed() const { return korvane::Failed(result); }
    // The component's description, or a stand-in when it left none.
    std::string Describe() const;
};

// Creates, caches and calls the components of one application. Every call
// into a regen method or tie server goes through Call, which counts the
// calls in progress: the drawing does not track changes made while one
// runs.
class ComponentHost {
  public:
    explicit ComponentHost(ComponentFactory factory);

    // Raises HostError naming the ProgID when the factory fails or gives
    // nothing.
    ComPtr<IUnknown> Create(const std::string& progId);

    struct RegenMethodEntry {
        ComPtr<IRegenMethod> method;
        // The type name Graphics.Query matches; empty when Description failed.
        std::string description;
    };
    // Created once per ProgID; raises HostError when it cannot be made.
    RegenMethodEntry RegenMethod(const std::string& progId);
    // Created and initialised once per ProgID; raises HostError when it
    // cannot be made or its Initialize reports an error.
    ComPtr<IKorvaneSmartTieServer> TieServer(const std::string& progId);

    template <class Operation>
    ComponentResult Call(Operation&& operation) {
        TakeErrorDescription();  // a stale description is not this call's
        CallScope scope(*this);
        ComponentResult r;
        r.result = operation();
        r.description = TakeErrorDescription();
        return r;
    }
    bool InComponentCall() const { return depth_ > 0; }

    // Records a failed result in the error log; returns whether it succeeded.
    bool Check(const ComponentResult& result, const std::string& progId,
               const std::string& operation);

    ErrorLog& Errors() { return errors_; }
    void ReleaseAll();

  private:
    class CallScope {
      public:
        explicit CallScope(ComponentHost& host) : host_(host) { ++host_.depth_; }
        ~CallScope() { --host_.depth_; }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

      private:
        ComponentHost& host_;
    };

    ComponentFactory factory_;
    std::map<std::string, RegenMethodEntry> regenMethods_;
    std::map<std::string, ComPtr<IKorvaneSmartTieServer>> tieServers_;
    ErrorLog errors_;
    std::int32_t depth_ = 0;
};

}  // namespace korvane::host
