/*
 * Gives a tool a local menu with one enabled, unchecked Cancel entry, or removes it by setting a
 * menu with a count of 0 and null item lists.
 */
#include "ostrel/cancel_menu.h"

#include <string>
#include <vector>

#include "host_model/tool_events.h"

namespace ostrel {

void ShowCancelMenu(korvane::IToolEvents& events, korvane::ITool* tool) {
    const std::vector<std::string> captions{"Cancel"};
    const std::vector<std::string> prompts{"Cancel"};
    const std::vector<korvane::Bool16> enabled{korvane::kTrue};
    const std::vector<korvane::Bool16> checked{korvane::kFalse};
    // Each vector holds exactly one item, matching the count of 1.
    events.SetLocalMenu(tool, 1, &captions, &prompts, &enabled, &checked, -1);
}

void RemoveCancelMenu(korvane::IToolEvents& events, korvane::ITool* tool) {
    events.SetLocalMenu(tool, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

}  // namespace ostrel
