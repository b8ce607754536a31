#pragma once

#include <string>

namespace pomo::soak {

/// What is worth reading of a failed game's log: a sanitizer's report whole, or else its last lines, each behind
/// `margin`, with only the last of those that repeat. Empty when the log is.
std::string logTail(const std::string& log, const std::string& margin);

/// The whole of a file, read from its start; empty when it cannot be read.
std::string readAll(int file);

} // namespace pomo::soak
