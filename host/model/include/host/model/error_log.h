#pragma once

#include <string>
#include <vector>

namespace korvane::host {

// A failure that a component reported where the host goes on (a failing
// Regen, UpdateTie, CopyTie, ...): kept for the session report.
struct ErrorEntry {
    // The component's ProgID, or "host" for the host's own problems.
    std::string source;
    std::string description;

    bool operator==(const ErrorEntry&) const = default;
};

class ErrorLog {
  public:
    void Record(std::string source, std::string description);
    const std::vector<ErrorEntry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

  private:
    std::vector<ErrorEntry> entries_;
};

}  // namespace korvane::host
