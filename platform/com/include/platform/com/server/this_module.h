#pragma once

#include <filesystem>

namespace korvane::platform {

// The absolute path of the module (or executable) that this code is linked
// into; each module links its own copy, so the answer is always the caller's
// own file. Raises std::runtime_error when the dynamic loader cannot tell.
std::filesystem::path ThisModulePath();

}  // namespace korvane::platform
