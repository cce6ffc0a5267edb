#include "vantric/pick_messages.h"

#include <string>

#include "platform_ui/message_box.h"

namespace vantric {

void ShowPickMessage(std::string_view text) {
    korvane::ui::ShowMessageBox(std::string(text), std::string(kPickMessageTitle),
                                korvane::ui::MessageBoxButtons::Ok);
}

}  // namespace vantric
