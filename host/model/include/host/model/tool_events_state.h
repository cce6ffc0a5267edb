#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host_model/bool16.h"
#include "host_model/com.h"
#include "host_model/tool.h"
#include "host_model/tool_events.h"

namespace korvane::host {

// A local menu as a tool set it.
struct LocalMenu {
    // Identity of the tool that set it (compare only; the reference the host
    // keeps is LocalMenuOwner).
    const ITool* owner = nullptr;
    std::int32_t count = 0;
    std::vector<std::string> captions;
    std::vector<std::string> prompts;
    std::vector<Bool16> enabled;
    std::vector<Bool16> checked;
    std::int32_t flag = 0;

    bool operator==(const LocalMenu&) const = default;
};

// The prompt line and the local menu: the current state and the history of
// every call, for the session report and for tests.
class ToolEventsState final : public IToolEvents {
  public:
    void SetPrompt(const std::string& text) override;
    // Count 0 removes the menu. A positive count needs every array with at
    // least count entries; anything else raises HostError and changes nothing.
    void SetLocalMenu(ITool* tool, std::int32_t count, const std::vector<std::string>* captions,
                      const std::vector<std::string>* prompts, const std::vector<Bool16>* enabled,
                      const std::vector<Bool16>* checked, std::int32_t flag) override;

    const std::string& Prompt() const { return prompt_; }
    const std::vector<std::string>& PromptHistory() const { return promptHistory_; }
    // Empty while no menu is shown.
    const std::optional<LocalMenu>& Menu() const { return menu_; }
    // Every SetLocalMenu call; a removal is recorded with count 0.
    const std::vector<LocalMenu>& MenuHistory() const { return menuHistory_; }
    // The tool whose menu is shown; the host holds a reference while it is.
    ComPtr<ITool> LocalMenuOwner() const { return menuOwner_; }

    // Drops the menu owner's reference (application shutdown).
    void Release();

  private:
    std::string prompt_;
    std::vector<std::string> promptHistory_;
    std::optional<LocalMenu> menu_;
    std::vector<LocalMenu> menuHistory_;
    ComPtr<ITool> menuOwner_;
};

}  // namespace korvane::host
