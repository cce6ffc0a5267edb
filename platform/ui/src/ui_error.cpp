#include "platform_ui/ui_error.h"

namespace korvane::ui {

UiError::UiError(const std::string& message) : std::runtime_error(message) {}

// Out of line so that the type lives in this one shared library and is caught
// as UiError in the host and in every loaded component alike.
UiError::~UiError() = default;

}  // namespace korvane::ui
