#pragma once

#include <string>

#include "host_model/fwd.h"

namespace vantric {

inline constexpr const char* kPromptPickGraphic = "Pick some closed graphic";
inline constexpr const char* kPromptPickArea = "Pick inside closed area";
inline constexpr const char* kPromptFirstAxisPoint = "Pick first point of Axis";
inline constexpr const char* kPromptSecondAxisPoint = "Pick second point of Axis";

// The prompt of the pick mode: picking by closed graphic or by closed area.
inline const char* PickModePrompt(bool byClosedGraphic) {
    return byClosedGraphic ? kPromptPickGraphic : kPromptPickArea;
}

// Every prompt change clears the prompt line first and then sets the text.
void SetPrompt(korvane::IToolEvents& events, const std::string& text);
void ClearPrompt(korvane::IToolEvents& events);

}  // namespace vantric
