#pragma once

#include <dlfcn.h>

#include <filesystem>

namespace korvane::platform {

// Whether the dynamic loader has the module mapped now, asked without
// loading it.
inline bool IsMapped(const std::filesystem::path& module) {
    void* handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    ::dlclose(handle);
    return true;
}

}  // namespace korvane::platform
