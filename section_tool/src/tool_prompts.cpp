/*
 * Sets and clears the tool's prompt; SetPrompt first passes an empty prompt and then the text.
 */
#include "vantric/tool_prompts.h"

#include "host_model/tool_events.h"

namespace vantric {

void SetPrompt(korvane::IToolEvents& events, const std::string& text) {
    events.SetPrompt("");
    events.SetPrompt(text);
}

void ClearPrompt(korvane::IToolEvents& events) {
    events.SetPrompt("");
}

}  // namespace vantric
