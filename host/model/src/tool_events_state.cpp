/*
 * Keeps the current prompt and local menu for tool events and logs every call to a history.
 * SetLocalMenu checks the count, copies the first count entries of each array, and keeps the
 * owning tool alongside the menu. A zero-count call or Release drops both the menu and the tool.
 */
#include "host/model/tool_events_state.h"

#include <string>

#include "host_model/host_error.h"

namespace korvane::host {

void ToolEventsState::SetPrompt(const std::string& text) {
    prompt_ = text;
    promptHistory_.push_back(text);
}

namespace {

template <class T>
std::vector<T> FirstItems(const std::vector<T>* items, std::int32_t count, const char* what) {
    // A null array or one shorter than count throws. A longer array is cut: a count of 2 with 3
    // captions keeps the first two.
    if (items == nullptr || items->size() < static_cast<std::size_t>(count)) {
        throw HostError("SetLocalMenu with " + std::to_string(count) + " items needs " +
                        std::to_string(count) + " " + what + ", got " +
                        std::to_string(items == nullptr ? 0 : items->size()));
    }
    return std::vector<T>(items->begin(), items->begin() + count);
}

}  // namespace

void ToolEventsState::SetLocalMenu(ITool* tool, std::int32_t count,
                                   const std::vector<std::string>* captions,
                                   const std::vector<std::string>* prompts,
                                   const std::vector<Bool16>* enabled,
                                   const std::vector<Bool16>* checked, std::int32_t flag) {
    if (count < 0) {
        throw HostError("SetLocalMenu needs a count of 0 or more, got " + std::to_string(count));
    }
    // With a count of 0 the arrays stay empty and no tool is needed.
    LocalMenu menu{tool, count, {}, {}, {}, {}, flag};
    if (count > 0) {
        if (tool == nullptr) throw HostError("SetLocalMenu needs the tool that owns the menu");
        menu.captions = FirstItems(captions, count, "captions");
        menu.prompts = FirstItems(prompts, count, "prompts");
        menu.enabled = FirstItems(enabled, count, "enabled flags");
        menu.checked = FirstItems(checked, count, "checked flags");
    }
    // Every call is logged before the current menu changes, including calls that clear it.
    menuHistory_.push_back(menu);
    if (count == 0) {
        menu_.reset();
        menuOwner_.Reset();
    } else {
        menu_ = std::move(menu);
        menuOwner_ = ComPtr<ITool>::Share(tool);
    }
}

void ToolEventsState::Release() {
    menu_.reset();
    menuOwner_.Reset();
}

}  // namespace korvane::host
