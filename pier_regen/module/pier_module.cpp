// The Pier component module: the class table and the four exports.

#include "pier/deflection.h"
#include "platform/com/server/module_server.h"

namespace {

constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<pier::Deflection>(pier::Deflection::kProgId,
                                                       pier::Deflection::kClsid)};

}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
