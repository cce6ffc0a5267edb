#pragma once

#include <filesystem>
#include <fstream>

namespace korvane::host::runner {

// A file for what is too large to keep in memory until it is needed, made
// in a folder the run writes to anyway (its output folder). Its name is
// removed as soon as it is open, so nothing is left behind however the run
// ends.
class ScratchFile {
  public:
    // Raises std::runtime_error naming the folder when no file can be made.
    explicit ScratchFile(const std::filesystem::path& folder);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::fstream& Stream() { return stream_; }
    // Back to the start, for reading what was written; raises
    // std::runtime_error when writing failed.
    std::fstream& Rewound();

  private:
    std::fstream stream_;
};

}  // namespace korvane::host::runner
