// A module that needs a function nothing in the process provides, so the
// dynamic loader refuses it.

#include "host_model/module_exports.h"

extern "C" int korvane_probe_function_nobody_defines();

extern "C" __attribute__((visibility("default"))) korvane::HResult DllCanUnloadNow() {
    return korvane_probe_function_nobody_defines() == 0 ? korvane::kOk : korvane::kFalseResult;
}
