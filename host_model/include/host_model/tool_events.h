#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_model/bool16.h"
#include "host_model/fwd.h"

namespace korvane {

// The prompt line and the local (right-click) menu of the running tool.
class IToolEvents {
  public:
    virtual ~IToolEvents() = default;

    // The empty text clears the prompt.
    virtual void SetPrompt(const std::string& text) = 0;
    // Sets the tool's local menu; count 0 with null arrays removes it. The
    // host calls the tool's DoLMCommand with the 0-based item number.
    virtual void SetLocalMenu(ITool* tool, std::int32_t count,
                              const std::vector<std::string>* captions,
                              const std::vector<std::string>* prompts,
                              const std::vector<Bool16>* enabled,
                              const std::vector<Bool16>* checked, std::int32_t flag) = 0;
};

}  // namespace korvane
