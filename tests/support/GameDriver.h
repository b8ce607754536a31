#pragma once

#include "net/startup/GameApplication.h"
#include "tests/support/Driver.h"
#include "tests/support/TestHost.h"

#include <memory>

namespace pomo {
class GameMain;
class MainScene;
enum class ReadyMode;
} // namespace pomo

namespace pomo::server {
class Account;
}

namespace pomo::test {

class TestServer;

enum class SignIn { Google, Facebook };

/// Drives the whole game: the real application on the stand-in host. The roads play like a person, and each takes the
/// ones before it as far as needed, so a test names only where it wants to be:
///
///     GameDriver game;
///     game.server()...;   // set the scene, if need be
///     game.toLobby();
class GameDriver : public Driver {
public:
    explicit GameDriver(DriverOptions options = {}, std::string profile = "player");
    ~GameDriver() override;

    TestHost& host() { return m_host; }
    /// Started on first use; it outlasts restarts. Only with it do the frames wait for the sockets.
    TestServer& server();
    /// Uses a server that runs elsewhere in place of `server()`, befriended with those profiles.
    void useServer(const Endpoints& endpoints, const std::vector<std::string>& friends = {});
    /// Before the sign-in: the player no longer counts that user among the platform's friends.
    void dropFriend(const std::string& userId);
    /// The id by which the server knows the player.
    const std::string& userId(SignIn kind = SignIn::Facebook) const;

    /// Launches the application, unless it is running: the gate comes next.
    void start();
    /// The program ends and is launched again on the same data folder.
    void restart();

    /// Until the sign-in screen has faded in. With a sign-in kind stored, that sign-in has then just begun.
    void toSignIn();
    /// Presses that kind's button, unless a stored kind is signing in by itself, and waits for nothing more.
    void beginSignIn(SignIn kind = SignIn::Facebook);
    /// Until the lobby is the running scene. Its start-up popups are still to come.
    void toLobby(SignIn kind = SignIn::Facebook);
    /// Makes the account a regular's, for whom the next sign-in shows no notice, tutorial, attendance board or refill.
    void skipStartupPopups(SignIn kind = SignIn::Facebook);
    static void skipStartupPopups(TestServer& server, const std::string& userId);
    /// All of it but the notices, which only the test server can withhold.
    static void skipStartupPopups(server::Account account);
    /// Until the ranking is up on the home panel and no answer of `server()` is on its way.
    MainScene& waitForHome();
    /// A home panel with nothing over it, and an empty server log.
    MainScene& toHome(SignIn kind = SignIn::Facebook);
    /// Until the match is the running scene; the pick of the turn order is still to come.
    GameMain& toGuestMatch();

    // Into a match and back: GameDriverMatches.cpp

    /// From the home panel, until the popup has dropped in. For two players, the search has then begun.
    Layer& toGameReady(ReadyMode mode);
    /// The same for a popup that is already opening. Pages through its tutorial.
    Layer& waitForGameReady();
    /// By their rows in the strips.
    void chooseOpponent(int row);
    void chooseBlanket(int row);
    /// Puts the attack item at that place of the shelf into the next slot.
    void equip(int shelfPlace);
    /// Presses go, against the first opponent unless one is chosen. The pick of the turn order is still to come.
    GameMain& startMatch();
    GameMain& toSingleMatch();
    GameMain& toBossMatch();
    /// From the result, past a high score, to the home panel and whatever is announced over it.
    MainScene& leaveResult();
    /// Closes notices, celebrations, the attendance board and boxes until none comes any more; not the tutorials.
    void closeAnnouncements();

    void scrollTo(const TableView& table, int row);
    void tapRow(const TableView& table, int row);
    /// Gives the text of the box that is up or comes next.
    std::string waitForBox(double seconds = 2);
    /// Presses that button and waits for the box to go.
    void answerBox(std::string_view picture = "comon_btn_ok.png");

    /// The running scene's own layer, when it is a T and no scene change is under way.
    template <class T>
    T* screen() const
    {
        const Scene* scene = director().runningScene();
        if (!scene || scene->children().empty() || director().isChangingScene())
            return nullptr;
        return dynamic_cast<T*>(scene->children().front().get());
    }

    template <class T>
    T& waitForScreen(std::string_view what, double seconds = 30)
    {
        waitFor(
            what, [this] { return screen<T>() != nullptr; }, seconds);
        return *screen<T>();
    }

private:
    std::string m_profile;
    GameApplication m_application;
    TestHost m_host;
    std::unique_ptr<TestServer> m_server;
    bool m_hasServer = false;
    bool m_started = false;
};

} // namespace pomo::test
