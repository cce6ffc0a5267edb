#pragma once

#include "host_model/fwd.h"

namespace ostrel {

// The tool's local menu: one entry, "Cancel", shown while the tool waits
// for its click. Choosing it reaches the tool as command 0.
inline constexpr int kCancelCommand = 0;

void ShowCancelMenu(korvane::IToolEvents& events, korvane::ITool* tool);
// Takes the tool's menu away (count 0, no entries).
void RemoveCancelMenu(korvane::IToolEvents& events, korvane::ITool* tool);

}  // namespace ostrel
