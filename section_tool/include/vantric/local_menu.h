#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host_model/bool16.h"
#include "host_model/fwd.h"

namespace vantric {

// The tool's six-item local (right-click) menu. The host calls DoLMCommand
// with the 0-based item number. Items 1 and 2 choose the pick mode (exactly
// one is checked), item 3 is the relative-axis switch.
class LocalMenu {
  public:
    static constexpr std::int32_t kOneStepBack = 0;
    static constexpr std::int32_t kByClosedGraphic = 1;
    static constexpr std::int32_t kByClosedArea = 2;
    static constexpr std::int32_t kRelativeAxis = 3;
    static constexpr std::int32_t kShowParametersPage = 4;
    static constexpr std::int32_t kCancel = 5;
    static constexpr std::int32_t kItemCount = 6;

    LocalMenu() { Build(0); }

    // Sets every caption and status text; "One Step Back" and "Show
    // Parameters Page" are enabled only while there are sections. The checks
    // return to picking by closed graphic with the relative axis off.
    void Build(std::int32_t sectionCount);

    bool Checked(std::int32_t item) const;
    void SetChecked(std::int32_t item, bool checked);
    bool ByClosedGraphic() const { return Checked(kByClosedGraphic); }
    bool RelativeAxisOn() const { return Checked(kRelativeAxis); }

    // Shows the menu as it is (count 6, flag -1).
    void Show(korvane::IToolEvents& events, korvane::ITool* tool) const;
    // Takes the tool's menu away (count 0, no arrays, flag 0).
    static void Remove(korvane::IToolEvents& events, korvane::ITool* tool);

    const std::vector<std::string>& Captions() const { return captions_; }
    const std::vector<std::string>& Prompts() const { return prompts_; }
    const std::vector<korvane::Bool16>& Enabled() const { return enabled_; }
    const std::vector<korvane::Bool16>& CheckedFlags() const { return checked_; }

  private:
    std::vector<std::string> captions_;
    std::vector<std::string> prompts_;
    std::vector<korvane::Bool16> enabled_;
    std::vector<korvane::Bool16> checked_;
};

}  // namespace vantric
