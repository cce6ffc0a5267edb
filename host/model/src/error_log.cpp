/*
 * Appends each reported component error, source and description, to the end of the log.
 */
#include "host/model/error_log.h"

#include <utility>

namespace korvane::host {

void ErrorLog::Record(std::string source, std::string description) {
    entries_.push_back(ErrorEntry{std::move(source), std::move(description)});
}

}  // namespace korvane::host
