/*
 * Takes the application from launch to the lobby, the home panel or a guest match, each road
 * calling the one before it. The application, the shared endpoints and the host's identity must
 * all name the same server, so useServer sets the three together. Until then the application
 * points at ports where nothing listens, and beginSignIn creates the test server if none has been
 * chosen.
 */
#include "tests/support/GameDriver.h"

#include "data/Screens.h"
#include "lobby/MainScene.h"
#include "match/GameMain.h"
#include "net/startup/Login.h"
#include "tests/support/TestServer.h"

namespace pomo::test {
namespace {

/// Nothing listens there, so a test never reaches a game that is running on this machine.
Endpoints nowhere()
{
    return {.authPort = 1, .httpPort = 1};
}

} // namespace

// Members are initialised in the order of their declaration, so m_profile and m_application must
// stay declared before m_host, which is built from both.
GameDriver::GameDriver(DriverOptions options, std::string profile)
    : Driver(std::move(options)), m_profile(std::move(profile)), m_application(nowhere()),
      m_host(m_application, host::localIdentity(m_profile, nowhere()))
{
}

GameDriver::~GameDriver()
{
    stopRuntime();
}

TestServer& GameDriver::server()
{
    if (!m_server) {
        m_server = std::make_unique<TestServer>(*this);
        useServer(m_server->endpoints());
    }
    return *m_server;
}

void GameDriver::useServer(const Endpoints& endpoints, const std::vector<std::string>& friends)
{
    m_hasServer = true;
    m_application.setEndpoints(endpoints);
    Endpoints::shared() = endpoints;
    m_host.setIdentity(host::localIdentity(m_profile, endpoints, friends));
}

void GameDriver::dropFriend(const std::string& userId)
{
    host::Identity identity = m_host.identity();
    std::erase_if(identity.facebookFriends, [&](const host::Account& other) { return other.id == userId; });
    m_host.setIdentity(std::move(identity));
}

const std::string& GameDriver::userId(SignIn kind) const
{
    return kind == SignIn::Google ? m_host.identity().google.id : m_host.identity().facebook.id;
}

void GameDriver::start()
{
    // The first call gets the old false and launches; later ones get true and return, so toSignIn
    // can call this each time.
    if (std::exchange(m_started, true))
        return;
    m_host.start();
    launch(m_application);
}

void GameDriver::restart()
{
    stopRuntime();
    startRuntime();
    m_started = false;
    start();
}

void GameDriver::toSignIn()
{
    start();
    waitForScreen<Login>("the sign-in screen");
}

void GameDriver::beginSignIn(SignIn kind)
{
    if (!m_hasServer)
        server();
    toSignIn();
    if (const auto picture = kind == SignIn::Google ? "intro_googlelogin.png" : "intro_fbbutton.png"; button(picture))
        tapButton(picture);
}

void GameDriver::toLobby(SignIn kind)
{
    beginSignIn(kind);
    waitFor("the lobby", [] { return runningLobby<Node>() != nullptr; });
}

void GameDriver::skipStartupPopups(SignIn kind)
{
    skipStartupPopups(server(), userId(kind));
}

void GameDriver::skipStartupPopups(TestServer& server, const std::string& userId)
{
    server.answerHttp("/appnotice/", {200, R"({"list":[]})"});
    server.account(userId, [](server::Account& account) { skipStartupPopups(account); });
}

void GameDriver::skipStartupPopups(server::Account account)
{
    constexpr int kTutorialQuest = 4000;
    account.save(server::Quest{kTutorialQuest, 1, server::QuestState::Paid});
    server::Mission attendance = account.mission(server::MissionType::Attendance);
    attendance.progress = attendance.target();
    account.save(attendance);
    // Points go only to an account that has played and has none this week: level 1 with 0
    // experience gets nothing, level 1 with 10 experience gets 100.
    if (account.weekScore() == 0 && (account.level() > 1 || account.exp() > 0))
        account.addWeekScore(100);
}

// After the panel is idle, steps 15 frames at a time until the server's command count stays the
// same between two looks: counts of 4, 6 and 6 end the loop at the third. As `heard` starts empty,
// at least one such step is taken; without m_server there is none.
MainScene& GameDriver::waitForHome()
{
    waitFor("the home panel", [this] {
        const auto* lobby = screen<MainScene>();
        const Layer* home = lobby ? lobby->panel(Panel::Home) : nullptr;
        return home && !lobby->isBusy() && find<TableView>(home);
    });
    // A chain sends its next request within a few frames of an answer.
    for (std::optional<std::size_t> heard; m_server && heard != m_server->commands().size(); step(15))
        heard = m_server->commands().size();
    return *screen<MainScene>();
}

// The account has to be changed before the sign-in that reads it. The log is cleared last, once
// the traffic has settled, so that a test finds only what its own actions send.
MainScene& GameDriver::toHome(SignIn kind)
{
    skipStartupPopups(kind);
    toLobby(kind);
    MainScene& lobby = waitForHome();
    server().clearLog();
    return lobby;
}

GameMain& GameDriver::toGuestMatch()
{
    toSignIn();
    tapButton("intro_guestlogin.png");
    waitFor("the match", [] { return runningMatch<Node>() != nullptr; });
    return static_cast<GameMain&>(*runningMatch<Node>());
}

} // namespace pomo::test
