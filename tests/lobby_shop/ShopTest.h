/*
 * Gives the shop tests a running game with its own server, and the steps they share for signing
 * in, pressing, answering boxes and comparing balances. A test calls signIn first, which prepares
 * the account on the server and then enters the lobby, so the lobby loads the prepared values.
 */
#pragma once

#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/MainScene.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace pomo::test {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public testing::Test {
protected:
    static constexpr char kClose[] = "popup_btn_close.png";
    static constexpr int kScoreMission = 1000;

    // What the account holds at sign-in; a test names just the values it cares about and keeps the
    // rest.
    struct Player {
        int level = 30;
        int rubies = 100;
        int gold = 10000;
        int mission = kScoreMission;
    };

    explicit ShopTest(Language language = Language::English) : game({.language = language}) {}

    void signIn(const Player& player)
    {
        // Written before the lobby is entered: a later change on the server would not be part of
        // what it loads on entry.
        server.account(game.userId(), [&](server::Account& account) {
            account.setLevel(player.level);
            account.setBalance(server::rubies(player.rubies));
            account.setBalance(server::gold(player.gold));
            account.save(server::Mission{server::MissionType::Daily, player.mission});
        });
        game.toHome();
    }

    /// Until what the button opens, closes or asks for has come to rest.
    void press(std::string_view picture)
    {
        game.tapButton(picture);
        game.advance(0.5);
    }

    void back()
    {
        game.pressBack();
        game.advance(0.5);
    }

    /// The box must come, and is closed with its OK.
    void expectBox(Text message, double withinSeconds = 2)
    {
        EXPECT_EQ(game.waitForBox(withinSeconds), text(message));
        game.answerBox();
    }

    /// In the store, in the header and on the server.
    void expectBalances(int rubies, int gold)
    {
        const MainScene& lobby = *runningLobby<MainScene>();
        EXPECT_EQ(store().getUserRuby(), rubies);
        EXPECT_EQ(store().getUserGold(), gold);
        EXPECT_EQ(lobby.child<Label>(LobbyTag::Rubies)->text(), std::to_string(rubies));
        EXPECT_EQ(lobby.child<Label>(LobbyTag::Gold)->text(), std::to_string(gold));
        EXPECT_EQ(server.balance(game.userId(), server::Point::Ruby), rubies);
        EXPECT_EQ(server.balance(game.userId(), server::Point::Gold), gold);
        EXPECT_FALSE(CommLoading::isShown());
    }

    static CommData& store() { return CommData::sharedObject(); }

    GameDriver game;
    // Refers to the server inside game, so game has to be declared, and thereby constructed,
    // before it.
    TestServer& server = game.server();
};

} // namespace pomo::test
