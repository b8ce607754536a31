/*
 * Puts the game together from the parsed options and runs it. The package and the language come
 * first, since even the window about an unwritable folder needs them; then come the profile, the
 * search for a server, the window, the application, its host and the runtime. Later objects refer
 * to earlier ones, so the order of the declarations in `play` is also what lets them be destroyed
 * in reverse.
 */
#include "data/Ui.h"
#include "engine/Runtime.h"
#include "engine/sdl/Desktop.h"
#include "engine/services/RandomSource.h"
#include "host/LocalServer.h"
#include "host/Options.h"
#include "host/StandInHost.h"
#include "host/StartFailure.h"
#include "net/startup/GameApplication.h"

#include <SDL_misc.h>

#include <filesystem>
#include <iostream>

namespace pomo::host {
namespace {

std::string findPackage()
{
    std::string package = packageBesideProgram();
    // The table of texts serves as the sign that the package is there.
    if (!std::filesystem::exists(package + "/Table/LocalizedString.sqlite"))
        throw std::runtime_error("no game package in " + package + "; ./run builds it");
    return package;
}

Language chooseLanguage(const std::string& option)
{
    if (option.empty())
        return Desktop::systemLanguage();
    // The command line lets through only "en" and "ko", so what is not "ko" here is "en".
    return option == "ko" ? Language::Korean : Language::English;
}

void openInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        logWarning("could not open {} in a browser", url);
}

/// Tells the game where the local server is once the search has found it, and the host which pictures are there.
class FoundServer final : public ServerSearch {
public:
    FoundServer(LocalServer& server, std::function<void(const Endpoints&)> onFound)
        : m_server(server), m_onFound(std::move(onFound))
    {
    }

    // Runs the callback before it answers, so the host's identity already points at the server
    // when the game learns of it. This happens on each call that has a result, not just the first.
    std::optional<Endpoints> result() override
    {
        const std::optional<Endpoints> found = m_server.found();
        if (found)
            m_onFound(*found);
        return found;
    }

    std::optional<ServerTrouble> trouble() override { return m_server.trouble(); }
    void searchAgain() override { m_server.searchAgain(); }

private:
    LocalServer& m_server;
    std::function<void(const Endpoints&)> m_onFound;
};

bool play(const Options& options)
{
    setLogLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);

    const std::string package = findPackage();
    const Language language = chooseLanguage(options.language);
    // Optional because the profile has to be built inside the `try` and yet outlive it.
    std::optional<Profile> writable;
    try {
        writable.emplace(options.dataDir, options.profile);
    } catch (const UnwritableFolder& error) {
        // Written before the window is shown, because `show` blocks until the player closes it, or
        // returns at once without a display.
        std::cerr << "pomo: " << error.what() << '\n';
        StartFailure(package, language, Text::FolderReadOnly, error.folder()).show();
        return false;
    }
    const Profile& profile = *writable;

    // Looks on behind the window, which nothing that holds the ports may keep from opening.
    std::optional<LocalServer> localServer;
    // With `--server` there is no `LocalServer` at all, so nothing is searched for or started.
    if (!options.server)
        localServer.emplace(Endpoints{}, options.dataDir, package);
    const Endpoints endpoints = options.server.value_or(Endpoints{});

    Desktop desktop(GameApplication::kViewName, kCanvasSize);
    std::optional<FoundServer> found;
    std::optional<GameApplication> application;
    std::optional<StandInHost> host;
    if (localServer) {
        // `host` is still empty here and is captured by reference. The search's result must
        // therefore not be asked for until `host.emplace` below has run.
        found.emplace(*localServer, [&](const Endpoints& server) {
            host->setIdentity(localIdentity(options.profile, server, profile.neighbours()));
        });
        application.emplace(*found);
    } else {
        application.emplace(endpoints);
    }
    // While the search still runs, the picture addresses are made with the default endpoints; the
    // callback above replaces them.
    host.emplace(*application, localIdentity(options.profile, endpoints, profile.neighbours()), openInBrowser);
    const SystemCalendar calendar;
    RandomSource random(std::random_device{}());
    // Given the desktop's renderer and audio, it is declared after the desktop and so is destroyed
    // before it.
    const Runtime runtime({desktop.renderer(), desktop.audio(), calendar, random, package, profile.folder(), language});
    host->start();
    return desktop.run(*application);
}

} // namespace
} // namespace pomo::host

int main(int argc, char** argv)
{
    using namespace pomo::host;

    const auto parsed = parseOptions({argv, argv + argc}, std::cout, std::cerr);
    // Help, version and bad usage end here, already reported by `parseOptions`.
    if (const auto* exit = std::get_if<ExitCode>(&parsed))
        return exit->value;

    try {
        // False comes from a profile folder that cannot be written, or from `desktop.run`.
        return play(std::get<Options>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "pomo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
