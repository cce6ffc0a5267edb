/*
 * Shows pick messages in an OK-only message box under one shared title. It also formats points as
 * "(x, y)", with each coordinate rounded to four decimals.
 */
#include "vantric/pick_messages.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "platform_ui/message_box.h"

namespace vantric {

void ShowPickMessage(std::string_view text) {
    korvane::ui::ShowMessageBox(std::string(text), std::string(kPickMessageTitle),
                                korvane::ui::MessageBoxButtons::Ok);
}

std::string PointText(double x, double y) {
    const auto coordinate = [](double v) {
        // Past 10^15 a double holds no fourth decimal to round to.
        const double rounded = std::abs(v) < 1e15 ? std::round(v * 1e4) / 1e4 : v;
        std::array<char, 32> text{};
        // Comparing with 0 turns -0.0 into 0.0, so -0.00001 prints as "0" rather than "-0".
        // to_chars gives the shortest text that reads back to the same value, so 1.5 prints as
        // "1.5".
        const auto end =
            std::to_chars(text.data(), text.data() + text.size(), rounded == 0 ? 0.0 : rounded);
        return std::string(text.data(), end.ptr);
    };
    return "(" + coordinate(x) + ", " + coordinate(y) + ")";
}

}  // namespace vantric
