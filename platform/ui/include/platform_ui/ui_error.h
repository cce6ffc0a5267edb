#pragma once

#include <stdexcept>
#include <string>

namespace korvane::ui {

// The one error of the user-interface layer: a control that does not exist, a
// property a control kind does not have, an action a user could not take, a
// malformed script or bitmap. The message names the form, control, script
// entry or byte offset concerned.
class UiError : public std::runtime_error {
  public:
    explicit UiError(const std::string& message);
    ~UiError() override;
    UiError(const UiError&) = default;
    UiError& operator=(const UiError&) = default;
};

}  // namespace korvane::ui
