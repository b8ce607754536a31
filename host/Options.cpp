/*
 * Turns the command line into either the options of a game or an exit code to leave with. CLI11
 * fills the options while it parses; the checks that follow throw its own error type, so that one
 * handler words the complaints of both. Help and version leave the parse by an exception too, and
 * become an exit code.
 */
#include "host/Options.h"

#include "host/Profile.h"
#include "net/wire/Ports.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

namespace pomo::host {
namespace {

constexpr int kBadUsage = 2;
/// One below the highest port, because HTTP is served on the next.
constexpr int kMaxAuthPort = 65534;

std::string environment(const char* name)
{
    // `getenv` gives null for an unset variable, and a string must not be built from null. Unset
    // and empty come out alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultDataDir()
{
    if (const std::string data = environment("XDG_DATA_HOME"); !data.empty())
        return data + "/pomo";
    if (const std::string home = environment("HOME"); !home.empty())
        return home + "/.local/share/pomo";
    throw CLI::ValidationError("--data-dir", "needed, because neither XDG_DATA_HOME nor HOME is set");
}

Endpoints parseServer(std::string_view text)
{
    // For "example.org:7000" the colon is at 11, so the host is the first 11 characters and the
    // port is read from 12 on. Without a colon, `substr` takes the whole text and the default
    // ports stay.
    const auto colon = text.find(':');
    Endpoints endpoints{.host = std::string(text.substr(0, colon))};
    // Takes an unsigned char because `isalnum` is undefined for negative values.
    const auto isHostCharacter = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (endpoints.host.empty() || !std::all_of(endpoints.host.begin(), endpoints.host.end(), isHostCharacter))
        throw CLI::ValidationError("--server", "expected a host name or an IPv4 address");
    if (colon == std::string_view::npos)
        return endpoints;

    int port = 0;
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), port);
    // `from_chars` stops at the first character that is no digit, so "80x" is caught by `end`, and
    // an empty port by `error`.
    if (error != std::errc() || end != text.end() || port < 1 || port > kMaxAuthPort)
        throw CLI::ValidationError("--server", "expected a port from 1 to " + std::to_string(kMaxAuthPort));
    endpoints.authPort = static_cast<std::uint16_t>(port);
    endpoints.httpPort = static_cast<std::uint16_t>(wire::httpPortFor(port));
    return endpoints;
}

} // namespace

std::variant<Options, ExitCode> parseOptions(std::span<const char* const> arguments, std::ostream& out,
                                             std::ostream& err)
{
    Options options;
    CLI::App app("Pomo, a dice-and-board race for two. Escape is the back key.", "pomo");
    app.set_version_flag("--version", "pomo " POMO_VERSION, "Print the version and exit");
    app.add_option("--profile", options.profile, "The local account to play as (default: player)")->type_name("NAME");
    app.add_option("--data-dir", options.dataDir, "Where data is kept (default: $XDG_DATA_HOME/pomo)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--server", [&](const std::string& text) { options.server = parseServer(text); },
           "Use this server and start none")
        ->type_name("HOST[:PORT]");
    app.add_option("--lang", options.language, "The language (default: the locale's)")
        ->check(CLI::IsMember({"en", "ko"}).description(""))
        ->type_name("en|ko");
    app.add_flag("--verbose", options.verbose, "Log what the game does");

    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        if (!Profile::isValidName(options.profile))
            throw CLI::ValidationError("--profile", Profile::kNameRule);
        // Only after the parse, so that help and version work even where no data folder can be
        // derived.
        if (options.dataDir.empty())
            options.dataDir = defaultDataDir();
        return options;
    } catch (const CLI::Success& request) {
        // `CLI::Success` is itself a `ParseError`, so it has to be caught first, or `--help` would
        // end as bad usage.
        return ExitCode{app.exit(request, out, err)};
    } catch (const CLI::ParseError& error) {
        err << "pomo: " << error.what() << " (see --help)\n";
        return ExitCode{kBadUsage};
    }
}

} // namespace pomo::host
