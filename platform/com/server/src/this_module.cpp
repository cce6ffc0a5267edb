#include "platform/com/server/this_module.h"

#include <dlfcn.h>

#include <stdexcept>

namespace korvane::platform {

namespace {
// An address inside the module that links this code.
const int moduleAnchor = 0;
}  // namespace

std::filesystem::path ThisModulePath() {
    Dl_info info{};
    if (::dladdr(&moduleAnchor, &info) == 0 || info.dli_fname == nullptr ||
        *info.dli_fname == '\0') {
        throw std::runtime_error("a component module cannot find its own file");
    }
    return std::filesystem::absolute(info.dli_fname);
}

}  // namespace korvane::platform
