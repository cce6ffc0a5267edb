#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/model/graphic_record.h"

namespace korvane::host {

// One undo step: the graphics that a named operation added.
struct UndoStep {
    std::int64_t serial = 0;
    std::string name;
    std::vector<GraphicId> graphics;
    bool closed = false;
};

// The drawing's undo steps. A step can be undone once it is closed; steps
// are undone newest closed first. An open step is never undone.
class UndoLog {
  public:
    std::int64_t Open(const std::string& name);
    // Raises HostError when the step is closed or unknown.
    void Add(std::int64_t serial, GraphicId id);
    // Closing a closed step again does nothing.
    void Close(std::int64_t serial);
    const UndoStep* Find(std::int64_t serial) const;

    // Takes the newest closed step out of the log.
    std::optional<UndoStep> TakeLastClosed();
    // Closed steps, oldest first.
    const std::vector<UndoStep>& Closed() const { return closed_; }

  private:
    std::vector<UndoStep> open_;
    std::vector<UndoStep> closed_;
    std::int64_t nextSerial_ = 1;
};

}  // namespace korvane::host
