// The Vantric component module: the class table and the four exports.

#include "platform/com/server/module_server.h"
#include "vantric/beam_parameters_tool.h"

namespace {

constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<vantric::BeamParameters>(vantric::BeamParameters::kProgId,
                                                              vantric::BeamParameters::kClsid)};

}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
