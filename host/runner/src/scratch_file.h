#pragma once

#include <fstream>

namespace korvane::host::runner {

// A file in the system's temporary folder for what is too large to keep in
// memory until it is needed. Its name is removed as soon as it is open, so
// nothing is left behind however the run ends.
class ScratchFile {
  public:
    // Raises std::runtime_error naming the folder when no file can be made.
    ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::fstream& Stream() { return stream_; }
    // Back to the start, for reading what was written.
    std::fstream& Rewound();

  private:
    std::fstream stream_;
};

}  // namespace korvane::host::runner
