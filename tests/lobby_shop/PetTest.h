/*
 * The fixture shared by the pet tests: a driven game, its scripted server and the checks that
 * compare the two. Balances are set first, then open() stocks the account, signs in and opens the
 * popup, and from there a test works by taps. Pets are compared as lists in order, the game's own
 * from petAt and the server's rebuilt from stored items.
 */
#pragma once

#include "data/CommData.h"
#include "data/Ui.h"
#include "lobby/MainScene.h"
#include "lobby_shop/pets/MainPetCheersLayer.h"
#include "tests/support/PetRoads.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace pomo::test {

// GoogleTest finds this overload by argument lookup and uses it to print pets when a comparison
// fails.
inline void PrintTo(const PetState& pet, std::ostream* out)
{
    *out << fmt::format("kind {} in slot {} with {} points", pet.kind, pet.slot, pet.mixPoints);
}

class PetTest : public testing::Test {
protected:
    using Command = wire::Command;
    using Pets = std::vector<PetState>;

    static constexpr int kUnrelatedMission = 2000;

    // Pets and mission must be stored before toHome, so that the game loads them on signing in.
    // Clearing the log last leaves the tests just the commands they cause themselves.
    void open(const Pets& pets, int missionId = kUnrelatedMission)
    {
        givePets(game, pets);
        server.account(game.userId(), [&](server::Account& account) {
            account.save(server::Mission{server::MissionType::Daily, missionId});
        });
        game.toHome();
        openPets(game);
        server.clearLog();
    }

    void setBalance(server::Amount amount)
    {
        server.account(game.userId(), [&](server::Account& account) { account.setBalance(amount); });
    }

    MainPetCheersLayer* popup() { return game.find<MainPetCheersLayer>(); }
    bool shows(std::string_view words) { return game.label(words) != nullptr; }
    int stripRows() { return game.find<TableView>()->rowCount(); }

    /// The "Data" of every item update so far.
    std::vector<std::string> updates()
    {
        std::vector<std::string> data;
        for (const Json::Value& update : server.requests(Command::UpdateItem))
            data.push_back(update["Data"].asString());
        return data;
    }

    static Pets shownPets()
    {
        Pets pets;
        // petAt yields nothing past the last pet, which ends the loop.
        for (int index = 0; const auto pet = petAt(index); ++index)
            pets.push_back({pet->code, pet->slot, pet->mixPoints});
        return pets;
    }

    /// The game and the server both hold just these pets, and agree on the balances.
    void expectOwned(const Pets& expected)
    {
        // Gives outstanding answers half a second to arrive, which callers that keep time must
        // count in.
        game.advance(0.5);
        EXPECT_EQ(shownPets(), expected);
        EXPECT_EQ(server.account(game.userId(), storedPets), expected);
        EXPECT_EQ(CommData::sharedObject().getUserGold(), server.balance(game.userId(), server::Point::Gold));
        EXPECT_EQ(CommData::sharedObject().getUserRuby(), server.balance(game.userId(), server::Point::Ruby));
    }

    GameDriver game;
    // Bound to the driver's server, so it must stay declared after game, as members are
    // initialised in order of declaration.
    TestServer& server = game.server();

private:
    static Pets storedPets(server::Account& account)
    {
        Pets pets;
        for (const server::Item& item : account.items()) {
            if (server::kindOf(item.itemId) != server::ItemKind::Pet)
                continue;
            PetState& pet = pets.emplace_back(PetState{item.itemId - server::kFirstPet});
            // Data of "3,40" gives slot 3 and 40 points. A field that cannot be read keeps the
            // default of PetState.
            std::sscanf(item.data.c_str(), "%d,%d", &pet.slot, &pet.mixPoints);
        }
        return pets;
    }
};

} // namespace pomo::test
