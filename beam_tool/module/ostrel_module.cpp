// The Ostrel component module: the class table and the four exports.

#include "ostrel/create_beam.h"
#include "platform/com/server/module_server.h"

namespace {

constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<ostrel::CreateBeam>(ostrel::CreateBeam::kProgId,
                                                         ostrel::CreateBeam::kClsid)};

}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
