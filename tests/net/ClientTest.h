#pragma once

#include "data/Screens.h"
#include "net/CommMulti.h"
#include "net/CommNet.h"
#include "tests/data/DataTest.h"

#include <random>

namespace pomo::test {

using Texts = std::vector<std::string>;

inline CommNet& net()
{
    return CommNet::sharedObject();
}

/// A lobby that only counts what the clients tell it.
struct CountingLobby final : LobbyScreen {
    void logoutOtherSync() override { ++signedInElsewhere; }
    void multiLogoutOtherPlayer() override { ++opponentsLeft; }
    void lastweekRankReloadPostCount() override { ++rewardsMailed; }
    void btnRubyBuyCallback() override {}
    void btnGoldBuyCallback() override {}
    void btnDiceBuyCallback() override {}
    void onQuitBoxClosed() override {}

    int signedInElsewhere = 0;
    int opponentsLeft = 0;
    int rewardsMailed = 0;
};

class ClientTest : public DataTest {
protected:
    /// What has been posted since the last call, without the sockets' own notifications.
    Texts takePosted()
    {
        Texts names = game.posted();
        std::erase_if(names, [](const std::string& name) { return name.find("TcpModule") != std::string::npos; });
        game.clearPosted();
        return names;
    }

    Ref<CountingLobby> stageLobby() { return game.stage(make<CountingLobby>(), static_cast<int>(ScreenTag::Lobby)); }

    /// The body with one value swapped for a hostile one, or with a few bytes damaged.
    static std::string mutate(std::string body, std::mt19937& random)
    {
        static constexpr std::array kValues{"null",  "true", "-1",     "0",  "2147483647", "-2147483648",
                                            "1e308", "\"\"", "\",,\"", "[]", "{}",         "[null,[],{}]"};
        const std::size_t at = random() % body.size();
        if (const std::size_t colon = body.find(':', at); colon != std::string::npos && random() % 4 != 0)
            return body.insert(colon + 1, kValues[random() % kValues.size()] + std::string(R"(,"was":)"));
        return body.replace(at, random() % 3, 1, static_cast<char>(random()));
    }
};

} // namespace pomo::test
