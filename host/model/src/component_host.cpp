/*
 * Creates components through the factory and keeps one regen method and one initialised tie server
 * per ProgID. Each call into them goes through Call, so the component's own error description is
 * captured with the result. Failures go to the error log under the ProgID. ReleaseAll empties both
 * caches.
 */
#include "component_host.h"

#include <memory>

#include "host_model/host_error.h"
#include "host_model/ties.h"

namespace korvane::host {

namespace {

// What a tie server is given in Initialize: its own ProgID as the tie
// method's name.
class TieMethodObject final : public ITieMethod {
  public:
    explicit TieMethodObject(std::string name) : name_(std::move(name)) {}
    std::string Name() override { return name_; }

  private:
    std::string name_;
};

}  // namespace

// Falls back to a fixed phrase so that a message built around it never ends in an empty clause.
std::string ComponentResult::Describe() const {
    return description.empty() ? "it gave no description" : description;
}

ComponentHost::ComponentHost(ComponentFactory factory) : factory_(std::move(factory)) {}

// An empty ProgID, a missing factory and a factory that returns nothing each raise with the ProgID
// named.
ComPtr<IUnknown> ComponentHost::Create(const std::string& progId) {
    if (progId.empty()) throw HostError("no ProgID was given for a component");
    if (!factory_) throw HostError("cannot create \"" + progId + "\": the host has no factory");
    ComPtr<IUnknown> object = factory_(progId);
    if (!object) throw HostError("creating \"" + progId + "\" gave no object");
    return object;
}

// A cache hit returns without calling the component again. When Description fails, the failure is
// logged and the entry is still cached with an empty description, which Query's type-name match
// then never equals.
ComponentHost::RegenMethodEntry ComponentHost::RegenMethod(const std::string& progId) {
    if (const auto it = regenMethods_.find(progId); it != regenMethods_.end()) return it->second;
    ComPtr<IRegenMethod> method = Create(progId).As<IRegenMethod>();
    if (!method) throw HostError("\"" + progId + "\" is not a regen method");
    RegenMethodEntry entry{method, {}};
    std::string description;
    const ComponentResult r = Call([&] { return method->Description(&description); });
    if (Check(r, progId, "Description")) entry.description = description;
    // A component called during Description may have made it already.
    return regenMethods_.try_emplace(progId, entry).first->second;
}

ComPtr<IKorvaneSmartTieServer> ComponentHost::TieServer(const std::string& progId) {
    if (const auto it = tieServers_.find(progId); it != tieServers_.end()) return it->second;
    ComPtr<IKorvaneSmartTieServer> server = Create(progId).As<IKorvaneSmartTieServer>();
    if (!server) throw HostError("\"" + progId + "\" is not a tie server");
    Bool16 initialized = kFalse;
    const auto method = std::make_shared<TieMethodObject>(progId);
    const ComponentResult r = Call([&] { return server->Initialize(method, &initialized); });
    // A server that fails, or reports that it did not initialise, is logged and raised. It is not
    // cached, so the next request for the ProgID creates and initialises a new one.
    if (r.Failed() || !IsTrue(initialized)) {
        const std::string description =
            "the tie server \"" + progId + "\" failed to initialise: " + r.Describe();
        errors_.Record(progId, description);
        throw HostError(description);
    }
    // try_emplace keeps an entry that a re-entrant call made during Initialize and returns that
    // entry instead.
    return tieServers_.try_emplace(progId, server).first->second;
}

bool ComponentHost::Check(const ComponentResult& result, const std::string& progId,
                          const std::string& operation) {
    if (!result.Failed()) return true;
    errors_.Record(progId, operation + " failed: " + result.Describe());
    return false;
}

void ComponentHost::ReleaseAll() {
    // Moved out first: releasing a component may call back into the host.
    auto methods = std::move(regenMethods_);
    // Both locals are destroyed when the function returns, after both maps are already empty.
    auto servers = std::move(tieServers_);
    regenMethods_.clear();
    tieServers_.clear();
}

}  // namespace korvane::host
