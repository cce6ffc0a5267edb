/*
 * Creates an anonymous scratch file. mkstemp makes a unique file, the fstream reopens it by name,
 * and the name is then removed, so the open stream is the only way left to reach the data.
 */
#include "scratch_file.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvane::host::runner {

ScratchFile::ScratchFile(const std::filesystem::path& folder) {
    std::string name = (folder / ".korvane-scratch-XXXXXX").string();
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        throw std::runtime_error("no scratch file could be made in " + folder.string());
    }
    // Opened by name before the name is removed; on POSIX the data stays reachable through the
    // open stream until it closes.
    stream_.open(name, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    close(descriptor);
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
    if (!stream_) throw std::runtime_error("the scratch file " + name + " could not be opened");
}

std::fstream& ScratchFile::Rewound() {
    // Flushing first pushes buffered writes to the file, so any write failure shows in the stream
    // state before reading starts.
    stream_.flush();
    // A full disk would otherwise pass on the part that was written.
    if (!stream_) throw std::runtime_error("a scratch file could not be written");
    stream_.seekg(0);
    return stream_;
}

}  // namespace korvane::host::runner
