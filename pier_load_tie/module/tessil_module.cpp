// The Tessil component module: the class table and the four exports.

#include "platform/com/server/module_server.h"
#include "tessil/pier_load.h"

namespace {

constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<tessil::PierLoad>(tessil::PierLoad::kProgId,
                                                       tessil::PierLoad::kClsid)};

}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
