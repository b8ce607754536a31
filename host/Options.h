#pragma once

#include "net/Endpoints.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace pomo::host {

struct Options {
    std::string profile = "player";
    std::string dataDir;
    /// Without one, the program uses the local server and starts it if need be.
    std::optional<Endpoints> server;
    /// "en", "ko", or empty for the locale's.
    std::string language;
    bool verbose = false;
};

/// The command line was dealt with and there is no game to start.
struct ExitCode {
    int value;
};

/// `arguments` begins with the program's name. Help and version go to `out`, a complaint of one line to `err`.
std::variant<Options, ExitCode> parseOptions(std::span<const char* const> arguments, std::ostream& out,
                                             std::ostream& err);

} // namespace pomo::host
