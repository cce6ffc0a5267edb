// A module whose one class refuses to be made: its constructor throws.

#include <stdexcept>

#include "platform/com/server/com_object.h"
#include "platform/com/server/module_server.h"
#include "probe_interfaces.h"

namespace {

class RefusingProbe final
    : public korvane::platform::ComObject<RefusingProbe, korvane::probe::IProbeName> {
  public:
    // Always throws, so the class's factory can never hand out an instance; the loader tests look
    // for this text in the creation error.
    RefusingProbe() { throw std::runtime_error("the probe refuses to be made"); }
    // Never runs, since no instance exists; it only completes the interface.
    korvane::HResult Name(std::string* name) noexcept override {
        *name = "never";
        return korvane::kOk;
    }
};

constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<RefusingProbe>("Probe.Refusing",
                                                    korvane::probe::kRefusingClsid),
};

}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
