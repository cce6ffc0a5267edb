#pragma once

#include <filesystem>

#include "host_model/com.h"
#include "host_model/module_exports.h"

namespace korvane::platform {

// One loaded component module and its four exports. The module is mapped
// once per process however often it is opened (the dynamic loader counts
// references), and it is unmapped only when it says it can be: a module
// whose objects are still alive stays loaded for the life of the process.
class ComponentModule {
  public:
    // Loads the module at path (resolving every symbol now, so a missing
    // dependency fails here and not in the middle of a call) and looks up
    // the four exports. Raises ComponentError naming the path and what is
    // wrong: a missing file, a file that cannot be loaded (with the loader's
    // text), or a missing export; nothing stays loaded then.
    explicit ComponentModule(const std::filesystem::path& path);
    // Unloads the module if DllCanUnloadNow allows it; otherwise leaves it
    // loaded, since code of the module may still run.
    ~ComponentModule();
    ComponentModule(const ComponentModule&) = delete;
    ComponentModule& operator=(const ComponentModule&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsLoaded() const { return handle_ != nullptr; }

    // The four exports. A module that lets an exception out of one of them,
    // or a call after the module was unloaded, raises ComponentError.
    HResult RegisterServer();
    HResult UnregisterServer();
    HResult GetClassObject(const Guid& clsid, const Guid& iid, void** object);
    HResult CanUnloadNow();

    // Unloads the module when DllCanUnloadNow returns kOk; true if unloaded
    // (or already unloaded).
    bool TryUnload();

  private:
    std::filesystem::path path_;
    void* handle_ = nullptr;
    DllRegisterServerFn* registerServer_ = nullptr;
    DllUnregisterServerFn* unregisterServer_ = nullptr;
    DllGetClassObjectFn* getClassObject_ = nullptr;
    DllCanUnloadNowFn* canUnloadNow_ = nullptr;
};

}  // namespace korvane::platform
