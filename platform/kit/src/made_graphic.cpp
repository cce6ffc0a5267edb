/*
 * Keep hands the guarded graphic over untouched. Discard and move-assignment delete it, recording
 * a failed delete as dropped.
 */
#include "platform/kit/made_graphic.h"

#include <utility>

#include "platform/kit/dropped_failure.h"

namespace korvane::platform {

MadeGraphic& MadeGraphic::operator=(MadeGraphic&& other) noexcept {
    if (this != &other) {
        Discard();
        graphic_ = std::move(other.graphic_);
    }
    return *this;
}

GraphicPtr MadeGraphic::Keep() noexcept {
    return std::exchange(graphic_, nullptr);
}

void MadeGraphic::Discard() noexcept {
    // Cleared before the delete, so a later Discard, such as the destructor's after an explicit
    // one, finds nothing to delete.
    const GraphicPtr graphic = std::exchange(graphic_, nullptr);
    if (graphic) {
        SkipOnFailure("delete a graphic that a failed operation made",
                      [&] { graphic->Delete(-1); });
    }
}

}  // namespace korvane::platform
