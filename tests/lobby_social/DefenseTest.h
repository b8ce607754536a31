/*
 * Plays the game against a test server and reaches the defense popups by tapping, so that tests
 * can compare what is shown with what the account holds. Items go into the account first, then the
 * record is opened, from it the editor, and there items are chosen and saved. The helpers share
 * one game and one server, and those that act in the editor need it to be open already. Opening
 * the editor also empties the server's log, so position updates read later belong to that editing.
 */
#pragma once

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "lobby_social/defense/MainDefSetLayer.h"
#include "lobby_social/defense/MainDefenseLayer.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace pomo::test {

/// The roads to the defense popups, and the server's view of the set.
class DefenseTest : public testing::Test {
protected:
    using Account = server::Account;
    using Command = wire::Command;
    using Tag = MainDefSetLayer::Tag;

    static constexpr int kDay = 86400;
    static constexpr int kDeadZone = 3000, kCasket = 3001, kFreeze = 3002, kCannon = 3003, kHellMove = 3004,
                         kBlind = 3005;
    static constexpr int kSlipBlanket = 4002, kBombBlanket = 4005, kOrange = 4010;
    static constexpr int kGlass = 5000, kCrown = 5001, kHelmet = 5002, kPlain = 5004;

    template <class Work>
    auto player(Work work)
    {
        return server.account(game.userId(), work);
    }

    /// `quantity` is a rental's seconds.
    void own(int id, int quantity, bool inSet = false, int enhance = 0)
    {
        player([&](Account& account) {
            const auto owned = account.findItem(id);
            // An item already owned keeps its quantity; a second call changes only the flag and
            // the enhancement. Both return to their defaults when left out: own(kCrown, 1) after
            // own(kCrown, 1, true, 3) takes the crown out of the set and sets its enhancement to
            // 0.
            server::Item item = owned ? *owned : account.give(id, quantity);
            item.inDefenseSet = inSet;
            item.enhance = enhance;
            account.save(item);
        });
    }

    std::vector<int> savedSet()
    {
        std::vector<int> ids;
        for (const server::Item& item : player([](Account& account) { return account.items(); })) {
            if (item.inDefenseSet)
                ids.push_back(item.itemId);
        }
        return ids;
    }

    /// Each as its item's number and its new position.
    std::vector<std::pair<int, int>> positionUpdates()
    {
        std::vector<std::pair<int, int>> updates;
        for (const Json::Value& sent : server.requests(Command::UpdateItemPos)) {
            // The request names the item by its key in the account, not by its item number, so the
            // account must still hold the item when this is called.
            const auto item = player([&](Account& account) { return account.itemWithKey(sent["lIdx"].asInt()); });
            updates.emplace_back(item.itemId, sent["Pos"].asInt());
        }
        return updates;
    }

    void settle() { game.advance(0.6); }

    MainDefenseLayer& openRecord()
    {
        if (!game.screen<MainScene>())
            game.toHome();
        game.tap(mainButton::kDefenseRecord);
        settle();
        return *game.find<MainDefenseLayer>();
    }

    MainDefSetLayer& openEditor()
    {
        if (!game.find<MainDefenseLayer>())
            openRecord();
        server.clearLog();
        game.tapButton("history_buttonSetchange.png");
        settle();
        return *game.find<MainDefSetLayer>();
    }

    void select(const std::string& item)
    {
        for (Button* block : game.buttons("historyset_block02.png")) {
            if (game.sprite("item_" + item + ".png", block))
                return game.tap(*block);
        }
        FAIL() << item << " is not on offer";
    }

    void equip(const std::string& item)
    {
        select(item);
        game.tapButton("grn_equip.png");
    }

    void chooseBlanket(int id)
    {
        // Rows follow CommData's own blanket order, so the item number has to be turned into an
        // index first.
        game.tapRow(*game.find<TableView>(game.find<MainDefSetLayer>()),
                    CommData::sharedObject().getServerBlanketIndexAtItemID(id));
    }

    void save()
    {
        game.tapButton("historyset_buttonOK.png");
        game.waitFor("the editor's end", [&] { return !game.find<MainDefSetLayer>(); });
    }

    /// The items that stand in three slots of a popup, every one of them.
    std::vector<std::string> itemsIn(const CommPopup& popup, int firstTag)
    {
        std::vector<std::string> candidates = CommData::getDefenseItemArray();
        candidates.insert(candidates.end(), kBlankets.begin(), kBlankets.end());
        std::vector<std::string> names;
        // Looping over the tags on the outside keeps the slots' order whatever order the children
        // have: a firstTag of 10 reads 10, 11, 12. An empty slot adds no name, so the result can
        // be shorter than the row of slots.
        for (int tag = firstTag; tag < firstTag + kItemSlotCount; ++tag) {
            for (const auto& node : popup.content().children()) {
                std::ranges::copy_if(candidates, std::back_inserter(names), [&](const std::string& name) {
                    return node->tag() == tag && game.sprite("item_" + name + ".png", node.get());
                });
            }
        }
        return names;
    }

    static const std::string& textOf(const CommPopup& popup, Number tag)
    {
        return popup.content().child<Label>(tag)->text();
    }

    std::string headerGold() { return game.screen<MainScene>()->child<Label>(LobbyTag::Gold)->text(); }

    GameDriver game;
    // Bound to a part of `game`, so `game` has to be declared before it.
    TestServer& server = game.server();
};

} // namespace pomo::test
