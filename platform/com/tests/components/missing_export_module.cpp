// A module that does not export DllCanUnloadNow: its exports are written
// as every module's are, and the linker's version script
// (missing_export.map) keeps DllCanUnloadNow local to the module.

#include <span>

#include "platform/com/server/module_server.h"

namespace {
// It serves no class: the loader refuses it before asking for one.
constexpr std::span<const korvane::platform::ClassEntry> kClasses{};
}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
