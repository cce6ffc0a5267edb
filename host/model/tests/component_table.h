#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/model/application.h"
#include "host_model/com.h"
#include "host_model/host_error.h"

namespace korvane::host::testing {

// The test's stand-in for the component registry: ProgIDs mapped to makers,
// with a count of the objects made for each.
class ComponentTable {
  public:
    template <class T>
    void Register(const std::string& progId, const ComPtr<T>& object) {
        makers_[progId] = [object] { return object.template As<IUnknown>(); };
    }

    ComponentFactory Factory() {
        return [this](const std::string& progId) {
            const auto it = makers_.find(progId);
            if (it == makers_.end()) {
                throw HostError("no component is registered under the ProgID \"" + progId + "\"");
            }
            ++created_[progId];
            return it->second();
        };
    }

    int Created(const std::string& progId) const {
        const auto it = created_.find(progId);
        return it == created_.end() ? 0 : it->second;
    }

  private:
    std::map<std::string, std::function<ComPtr<IUnknown>()>> makers_;
    std::map<std::string, int> created_;
};

}  // namespace korvane::host::testing
