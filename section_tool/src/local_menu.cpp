/*
 * Holds the section tool's local menu as four parallel lists of captions, prompts, enabled flags
 * and checked flags. Build fills all six entries, Checked and SetChecked read and change one
 * checked flag, and Show hands the four lists to the host, so Build has to run before Checked,
 * SetChecked or Show.
 */
#include "vantric/local_menu.h"

#include "host_model/tool_events.h"

namespace vantric {

using korvane::kFalse;
using korvane::kTrue;
using korvane::ToBool16;

void LocalMenu::Build(std::int32_t sectionCount) {
    // Computed once, so the enabled flags reflect the section count given at build time and not
    // any later change.
    const korvane::Bool16 haveSections = ToBool16(sectionCount > 0);
    captions_ = {"One Step Back", "By Closed Graphic",    "By Closed Area",
                 "Relative Axis", "Show Parameters Page", "Cancel"};
    prompts_ = {"One Step Back",
                "Set Geometric Parameters Mode",
                "Set Geometric Parameters Mode",
                "Define Parameters relative axis",
                "Show Parameters Page",
                "Cancel"};
    // "One Step Back" and "Show Parameters Page" are enabled only when at least one section
    // exists; with a count of 0 both are greyed.
    enabled_ = {haveSections, kTrue, kTrue, kTrue, haveSections, kTrue};
    // The "By Closed Graphic" mode starts out checked and the other entries start unchecked.
    checked_ = {kFalse, kTrue, kFalse, kFalse, kFalse, kFalse};
}

bool LocalMenu::Checked(std::int32_t item) const {
    // at() throws std::out_of_range for an item outside the built list instead of reading past its
    // end.
    return korvane::IsTrue(checked_.at(static_cast<std::size_t>(item)));
}

void LocalMenu::SetChecked(std::int32_t item, bool checked) {
    checked_.at(static_cast<std::size_t>(item)) = ToBool16(checked);
}

void LocalMenu::Show(korvane::IToolEvents& events, korvane::ITool* tool) const {
    events.SetLocalMenu(tool, kItemCount, &captions_, &prompts_, &enabled_, &checked_, -1);
}

void LocalMenu::Remove(korvane::IToolEvents& events, korvane::ITool* tool) {
    // A count of 0 with null lists removes the menu.
    events.SetLocalMenu(tool, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

}  // namespace vantric
