/*
 * Starts the server from the command line and keeps it running until an interrupt or termination
 * signal. Defaults are set first, the arguments override them, and serveUntilInterrupted owns the
 * server for its whole life. Errors travel up to main as exceptions, where each kind becomes one
 * line on stderr and a failing exit code.
 */
#include "server/Server.h"
#include "server/accounts/Database.h"
#include "server/network/ListenError.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;

fs::path dataFolder()
{
    // A variable that is set but empty counts as unset. With HOME as /home/user the fallback is
    // /home/user/.local/share/pomo, and without HOME it starts at the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "pomo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/pomo";
}

// The text is appended directly to an error message, so each one begins with its own separator,
// and a fault without advice gives an empty string.
const char* advice(pomo::server::DataFault fault)
{
    using pomo::server::DataFault;
    switch (fault) {
    case DataFault::Held: return "; another program is using it";
    case DataFault::Damaged: return "; it is left as it is: restore a copy, or name another with --db FILE";
    case DataFault::DiskFull: return "; the disk is full";
    case DataFault::ReadOnly: return "; the file or its folder is read-only";
    case DataFault::Other: break;
    }
    return "";
}

void serveUntilInterrupted(const pomo::server::Options& options)
{
    // Blocked before the server's threads start, so that they inherit the mask and the signal comes here.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const pomo::server::Server server(options);
    // The ports are asked of the server, not of the options, so the line shows those in actual
    // use, even if port 0 left the choice to the system.
    fmt::print("Serving on {} port {} (HTTP on {}); accounts are in {}\n", options.bindAddress, server.port(),
               server.httpPort(), options.database);
    // Output to a pipe or file is buffered, and the thread is about to sleep, so without the flush
    // the line would not show until exit.
    std::fflush(stdout);
    int received = 0;
    // Sleeps until one of the two blocked signals arrives. Returning then destroys the server,
    // which ends it in an orderly way.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv)
try {
    pomo::server::Options options;
    // Set before the options are registered, because capture_default_str records the value of that
    // moment for the help text.
    options.database = dataFolder() / pomo::server::kDatabaseFileName;
    // Found from the program's own place, not the working directory: /opt/pomo/bin/pomo-server
    // leads to /opt/pomo/package.
    options.package = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";

    CLI::App app("The lobby, relay and HTTP server of Pomo. Run it on a trusted network only.", "pomo-server");
    app.add_option("--bind", options.bindAddress, "IPv4 address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Authentication port")->check(CLI::Range(0, 65534))->capture_default_str();
    app.add_option("--db", options.database, "SQLite file of the accounts")->capture_default_str();
    app.add_option("--oldest-version", options.admission.oldestVersion,
                   "Games that report an older version are asked to update")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--update-url", options.admission.updateUrl, "Where an outdated game is sent");
    app.set_version_flag("--version", "pomo-server " POMO_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive here as exceptions, and exit prints their text and
        // returns 0. A wrong argument is not a Success, so it passes on to the last handler of
        // main.
        return app.exit(answered);
    }

    serveUntilInterrupted(options);
    return EXIT_SUCCESS;
} catch (const pomo::server::ListenError& error) {
    fmt::print(stderr, "pomo-server: {}; choose another with --port N or --bind ADDR\n", error.what());
    return EXIT_FAILURE;
} catch (const pomo::server::DatabaseError& error) {
    fmt::print(stderr, "pomo-server: {}{}\n", error.what(), advice(error.fault()));
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "pomo-server: {}\n", error.what());
    return EXIT_FAILURE;
}
