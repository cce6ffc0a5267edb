/*
 * Keeps undo steps in two lists. Open adds a step to open_ with an increasing serial, Close moves
 * it to closed_, and TakeLastClosed pops the step closed most recently. Add accepts graphics only
 * for open steps, and its error says whether the step was closed or is gone.
 */
#include "host/model/undo_log.h"

#include <algorithm>

#include "host_model/host_error.h"

namespace korvane::host {

std::int64_t UndoLog::Open(const std::string& name) {
    open_.push_back(UndoStep{nextSerial_++, name, {}, false});
    return open_.back().serial;
}

void UndoLog::Add(std::int64_t serial, GraphicId id) {
    for (UndoStep& step : open_) {
        if (step.serial != serial) continue;
        // A graphic added twice is kept once.
        if (std::find(step.graphics.begin(), step.graphics.end(), id) == step.graphics.end()) {
            step.graphics.push_back(id);
        }
        return;
    }
    // A serial that is neither open nor closed, including one never issued, falls through to the
    // undone message.
    const UndoStep* step = Find(serial);
    if (step != nullptr) {
        throw HostError("the undo step \"" + step->name +
                        "\" is closed: no graphic can be added to it");
    }
    throw HostError("the undo step was undone: no graphic can be added to it");
}

void UndoLog::Close(std::int64_t serial) {
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [serial](const UndoStep& step) { return step.serial == serial; });
    // Closing an unknown or already closed serial does nothing.
    if (it == open_.end()) return;
    UndoStep step = std::move(*it);
    open_.erase(it);
    step.closed = true;
    closed_.push_back(std::move(step));
}

const UndoStep* UndoLog::Find(std::int64_t serial) const {
    for (const auto* steps : {&open_, &closed_}) {
        for (const UndoStep& step : *steps) {
            if (step.serial == serial) return &step;
        }
    }
    return nullptr;
}

// The order is the order of closing, not of opening.
std::optional<UndoStep> UndoLog::TakeLastClosed() {
    if (closed_.empty()) return std::nullopt;
    UndoStep step = std::move(closed_.back());
    closed_.pop_back();
    return step;
}

}  // namespace korvane::host
