#pragma once

#include "ostrel/tool_state.h"

namespace ostrel {

inline constexpr const char* kPromptSelectOption = "Select option";
inline constexpr const char* kPromptBeamParameters = "Define Beam Parameters";

// What the prompt line asks while the tool waits for the click of a mode.
inline const char* PlacementPrompt(PlacementMode mode) {
    switch (mode) {
        case PlacementMode::AddNewBeam:
            return "Define the start point of the Beam";
        case PlacementMode::AddNewPier:
            return "Click the point on the Beam for Pier";
        case PlacementMode::AddNewLoad:
            return "Click the point on the Beam for Load";
        case PlacementMode::None:
            break;
    }
    return "";
}

}  // namespace ostrel
