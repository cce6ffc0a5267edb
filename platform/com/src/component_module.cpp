#include "platform/com/component_module.h"

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/com/component_error.h"

namespace korvane::platform {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

std::string LoaderText() {
    const char* text = ::dlerror();
    return text != nullptr ? text : "no reason given";
}

// Object and function pointers have the same size and representation on
// every platform that has dlsym; copying the bits avoids a cast that the
// language leaves conditionally supported.
template <class Function>
Function* AsFunction(void* symbol) {
    static_assert(sizeof(Function*) == sizeof(void*));
    Function* function = nullptr;
    std::memcpy(&function, &symbol, sizeof symbol);
    return function;
}

// dlopen looks a name without a slash up in the library search path, not in
// the working directory; an absolute path means the file that was named.
std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal();
}

}  // namespace

ComponentModule::ComponentModule(const std::filesystem::path& path) : path_(Absolute(path)) {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) {
        throw ComponentError("component module file " + Quoted(path_) + " does not exist");
    }
    // Resolve every symbol now, so that a missing dependency fails here with
    // the loader's text instead of in the middle of a later call. Local
    // scope: two modules may define the same names.
    ::dlerror();
    handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        throw ComponentError("cannot load component module " + Quoted(path_) + ": " + LoaderText());
    }

    std::vector<std::string> missing;
    std::string firstReason;
    const auto resolve = [&](const char* name) -> void* {
        ::dlerror();
        void* symbol = ::dlsym(handle_, name);
        if (symbol == nullptr) {
            missing.emplace_back(name);
            if (firstReason.empty()) firstReason = LoaderText();
        }
        return symbol;
    };
    registerServer_ = AsFunction<DllRegisterServerFn>(resolve(kDllRegisterServer));
    unregisterServer_ = AsFunction<DllUnregisterServerFn>(resolve(kDllUnregisterServer));
    getClassObject_ = AsFunction<DllGetClassObjectFn>(resolve(kDllGetClassObject));
    canUnloadNow_ = AsFunction<DllCanUnloadNowFn>(resolve(kDllCanUnloadNow));
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        // Nothing of the module has been called yet, so it can go at once.
        ::dlclose(std::exchange(handle_, nullptr));
        throw ComponentError("component module " + Quoted(path_) + " does not export " + names +
                             " (" + firstReason + ")");
    }
}

ComponentModule::~ComponentModule() {
    try {
        TryUnload();
    } catch (const ComponentError&) {
        // A module that cannot answer whether it is in use stays loaded.
    }
}

namespace {

template <class Call>
HResult CallExport(void* handle, const std::filesystem::path& path, const char* name, Call call) {
    if (handle == nullptr) {
        throw ComponentError("component module " + Quoted(path) + " was unloaded; cannot call " +
                             name);
    }
    try {
        return call();
    } catch (const std::exception& e) {
        throw ComponentError("component module " + Quoted(path) + " let an exception out of " +
                             name + ": " + e.what());
    } catch (...) {
        throw ComponentError("component module " + Quoted(path) + " let an exception out of " +
                             name);
    }
}

}  // namespace

HResult ComponentModule::RegisterServer() {
    return CallExport(handle_, path_, kDllRegisterServer, [this] { return registerServer_(); });
}

HResult ComponentModule::UnregisterServer() {
    return CallExport(handle_, path_, kDllUnregisterServer, [this] { return unregisterServer_(); });
}

HResult ComponentModule::GetClassObject(const Guid& clsid, const Guid& iid, void** object) {
    return CallExport(handle_, path_, kDllGetClassObject,
                      [&] { return getClassObject_(&clsid, &iid, object); });
}

HResult ComponentModule::CanUnloadNow() {
    return CallExport(handle_, path_, kDllCanUnloadNow, [this] { return canUnloadNow_(); });
}

bool ComponentModule::TryUnload() {
    if (handle_ == nullptr) return true;
    if (CanUnloadNow() != kOk) return false;
    ::dlclose(std::exchange(handle_, nullptr));
    return true;
}

}  // namespace korvane::platform
