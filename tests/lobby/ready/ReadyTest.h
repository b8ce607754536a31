/*
 * Gives the ready popup tests their shared fixture: a driven game, its test server and shortcuts
 * to both. Helpers that stock the account change the server's side, while data() reads the
 * client's shared object, so tests can compare the two.
 */
#pragma once

#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/MainScene.h"
#include "lobby/ready/ReadyLayout.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace pomo::test {

/// The way from the home panel into a match.
class ReadyTest : public testing::Test {
protected:
    using Command = wire::Command;
    using Tag = ready::Tag;

    /// Places on the attack shelf.
    enum Shelf { kFever, kGlue, kHypnosis, kSweep };

    void own(std::initializer_list<std::pair<int, int>> itemsAndQuantities)
    {
        server.account(game.userId(), [&](server::Account& account) {
            for (const auto& [id, quantity] : itemsAndQuantities)
                account.give(id, quantity);
        });
    }
    // For a blanket the quantity is its rental time.
    void rent(std::string_view blanket) { own({{blanketId(blanket), server::kWeek}}); }
    void setBalance(server::Amount amount)
    {
        server.account(game.userId(), [&](server::Account& account) { account.setBalance(amount); });
    }
    void wear(std::string_view blanket)
    {
        // Looks the position up by id at the time of the call, since it depends on what is owned.
        game.chooseBlanket(data().getServerBlanketIndexAtItemID(blanketId(blanket)));
    }

    static CommData& data() { return CommData::sharedObject(); }
    MainScene& lobby() { return *game.screen<MainScene>(); }
    // Needs the main scene with the popup open; ask popupIsUp first when that is in doubt.
    Layer& popup() { return *lobby().gameReady().popup; }
    bool popupIsUp() { return lobby().child(LobbyTag::GameReady) != nullptr; }
    std::string badge(int shelfPlace) { return popup().child<Label>(Tag::FirstAttackCount + shelfPlace)->text(); }

    GameDriver game;
    // Must stay below game, because members are initialised in the order of their declaration.
    TestServer& server = game.server();
};

} // namespace pomo::test
