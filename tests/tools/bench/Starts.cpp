#include "Bench.h"

#include "match/GameMain.h"
#include "tests/support/PrivateNetwork.h"
#include "tests/support/Program.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iostream>

#include <thread>

namespace pomo::bench {
namespace {

constexpr int kRepeats = 5;

double medianMilliseconds(double (*takeSeconds)())
{
    std::vector<double> samples(kRepeats);
    for (double& sample : samples)
        sample = takeSeconds() * 1e3;
    return median(samples);
}

/// Another program on a port: it takes connections and never answers.
class Squatter final {
public:
    explicit Squatter(int port) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_socket, 4) != 0)
            throw std::runtime_error("cannot hold port " + std::to_string(port));
    }
    Squatter(const Squatter&) = delete;
    Squatter& operator=(const Squatter&) = delete;
    ~Squatter() { close(m_socket); }

private:
    int m_socket;
};

/// The real program on an empty data folder, its local server included.
double launch()
{
    const test::TempDir data;
    const Stopwatch watch;
    test::Program game({test::Program::built("pomo"), "--verbose", "--data-dir", data.path()},
                       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    game.waitForLine("the first frame is drawn");
    return watch.seconds();
}

/// From the tap that opens the loading scene to the match's first frame.
double load()
{
    test::GameDriver game({.pixels = true});
    game.toSignIn();
    drawFrame();
    const Vec2 guest = game.button("intro_guestlogin.png")->worldBox().centre();
    game.press(guest);

    // In real time, as the window runs them: the driver's own frames would wait for the pictures.
    const Stopwatch watch;
    input().touchEnded(guest);
    for (;;) {
        const Stopwatch frame;
        director().update(director().frameInterval());
        drawFrame();
        if (game.screen<GameMain>())
            return watch.seconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(director().frameInterval() - frame.seconds()));
    }
}

} // namespace

double launchBesideSquatters()
{
    const Squatter auth(build::kAuthPort);
    const Squatter http(build::kHttpPort);
    return launch();
}

// Side by side, on a network of its own, so that holding the usual ports disturbs nobody else on the machine.
void measureLaunch()
{
    if (!test::enterPrivateNetwork()) {
        std::cerr << "pomo-bench: launch_held_ms needs a network of its own, which needs root\n";
        report("launch_ms", medianMilliseconds(launch), "ms");
        return;
    }
    report("launch_ms", medianMilliseconds(launch), "ms");
    report("launch_held_ms", medianMilliseconds(launchBesideSquatters), "ms");
}

void measureLoading()
{
    report("loading_ms", medianMilliseconds(load), "ms");
}

} // namespace pomo::bench
