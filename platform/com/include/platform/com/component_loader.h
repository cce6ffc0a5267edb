#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host_model/com.h"
#include "platform/com/component_module.h"
#include "platform/com/registry.h"

namespace korvane::platform {

// Creates classes by ProgID: finds the class in the registry, loads its
// module on first need (once per module), asks the module for the class
// factory and the factory for the object. Every failure raises
// ComponentError naming the ProgID or module path and what is wrong.
class ComponentLoader {
  public:
    explicit ComponentLoader(Registry& registry = SystemRegistry());
    // Unloads the modules that allow it; the others stay loaded, because
    // objects they made may outlive the loader.
    ~ComponentLoader();
    ComponentLoader(const ComponentLoader&) = delete;
    ComponentLoader& operator=(const ComponentLoader&) = delete;

    // A new object of the class registered under progId.
    ComPtr<IUnknown> Create(const std::string& progId) { return CreateAs<IUnknown>(progId); }

    // A new object of the class registered under progId, as its interface T.
    template <class T>
    ComPtr<T> CreateAs(const std::string& progId) {
        return ComPtr<T>::Attach(static_cast<T*>(CreateInterface(progId, T::kIid)));
    }

    // The interface iid of a new object, with one reference for the caller.
    void* CreateInterface(const std::string& progId, const Guid& iid);

    // Asks each loaded module whether it can be unloaded and unloads those
    // that say so; returns how many were unloaded.
    std::size_t UnloadUnused();

    // Loads the module and calls its DllRegisterServer / DllUnregisterServer.
    void RegisterModule(const std::filesystem::path& module);
    void UnregisterModule(const std::filesystem::path& module);
    // Registers every "*.so" file directly in dir, in name order, and returns
    // their paths. A module that fails does not stop the others; afterwards
    // one ComponentError lists every module that failed and why.
    std::vector<std::filesystem::path> RegisterModulesIn(const std::filesystem::path& dir);

    // The modules loaded now, by absolute path.
    std::vector<std::filesystem::path> LoadedModules() const;

  private:
    std::shared_ptr<ComponentModule> ModuleAt(const std::filesystem::path& path);

    Registry& registry_;
    mutable std::recursive_mutex mutex_;
    std::map<std::filesystem::path, std::shared_ptr<ComponentModule>> modules_;
};

}  // namespace korvane::platform
