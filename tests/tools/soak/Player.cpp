/*
 * Draws a random past for a test account, then compares what the game holds or shows with what the
 * test server has stored. The draw functions take their choices from `Run`, so their order is part
 * of what a seed means: one draw added or moved changes those that follow. The check functions
 * read both sides and throw through `expectSame` at the first difference. Pets and items are
 * compared as multisets, so their order does not matter but duplicates count.
 */
#include "Player.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "lobby_shop/pets/OwnedPet.h"
#include "tests/support/TestServer.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace pomo::soak {
namespace {

using server::Account;
using server::ItemKind;
using test::GameDriver;
using test::SignIn;

constexpr double kMonday = 1'767'571'200;
/// Each side adds a die in its own second.
constexpr double kRefillSlack = 3;

void drawItems(Run& run, Account& account)
{
    for (const server::Offer& offer : server::kOffers) {
        const ItemKind kind = server::kindOf(offer.itemId);
        // The kind is tested first, so a pet box uses up no random number.
        if (kind == ItemKind::PetBox || run.oneIn(2))
            continue;
        if (server::isStacked(offer.itemId)) {
            account.give(offer.itemId, 1 + run.below(3));
        } else if (server::isRented(offer.itemId)) {
            // One rental in eight gets a time of 1 to 600, which may run out during play;
            // `checkItems` allows for that. The others last at least a day.
            account.give(offer.itemId, run.oneIn(8) ? 1 + run.below(600) : server::kDay + run.below(server::kWeek));
        } else {
            server::Item item = account.give(offer.itemId);
            // This changes a local copy, so `save` must follow. Only a pomo draws a level, from 0
            // up to and including `kMaxPomoLevel`.
            item.enhance = kind == ItemKind::Pomo ? run.below(kMaxPomoLevel + 1) : 0;
            account.save(item);
        }
    }
}

void drawPets(Run& run, Account& account)
{
    // Up to 2 is added to this below, so the highest kind reached is `kPetKinds - 1`. With three
    // neighbouring kinds to draw from, any four pets include two alike.
    const int humblest = run.below(server::kPetKinds - 2);
    for (int count = run.below(14); count > 0; --count) {
        server::Item pet = account.give(server::kFirstPet + humblest + run.below(3));
        // `count` falls by one for each pet, so no two pets get the same pet slot. With 5 pets,
        // the slots tried are 4, 3, 2, 1 and 0.
        const int slot = isPetSlot(count - 1) && run.oneIn(3) ? count - 1 : kNoPetSlot;
        pet.data = fmt::format("{},{}", slot, run.below(kMaxMixPoints + 1));
        account.save(pet);
    }
}

void drawMail(Run& run, Account& account, int sender)
{
    using server::PostType;
    for (int count = run.below(10); count > 0; --count) {
        // The whole list is built for each mail, so a mail takes five draws whichever entry is
        // picked.
        account.mail(run.oneOf(std::to_array<server::Post>({
            {PostType::Mission, run.oneOf(server::kAttendanceRewards).reward},
            {PostType::WeeklyRank, run.oneOf(server::kWeeklyRewards)},
            {PostType::Quest, {{}, run.oneOf(server::kPacks).itemId}},
            {PostType::FriendGift, {server::kFriendGift}, {}, sender},
            {PostType::Defense, {}, fmt::format(R"({{"RankPoint":{}}})", 500 * run.below(3)), sender},
        })));
    }
}

template <class T>
void expectSame(std::string_view what, const T& inGame, const T& onServer)
{
    if (inGame != onServer)
        throw test::DriverError(fmt::format("{}: the game has {}, the server {}", what, inGame, onServer));
}

int shownFigure(const MainScene& lobby, LobbyTag counter)
{
    std::string digits = lobby.child<Label>(counter)->text();
    // Without this, `std::stoi` would stop at the comma and read "1,234" as 1. A label without a
    // number makes it throw, which also fails the run.
    std::erase(digits, ',');
    return std::stoi(digits);
}

std::vector<server::Item> serverItems(GameDriver& game, SignIn kind, ItemKind wanted)
{
    auto items = game.server().account(game.userId(kind), [](Account& account) { return account.items(); });
    std::erase_if(items, [wanted](const server::Item& item) { return server::kindOf(item.itemId) != wanted; });
    return items;
}

ItemKind kindOf(ItemGroup group)
{
    // Any group not named here is compared with the pomos, so a new group needs its own case.
    switch (group) {
    case ItemGroup::Attack: return ItemKind::Attack;
    case ItemGroup::Chance: return ItemKind::Chance;
    case ItemGroup::Defense: return ItemKind::Defense;
    case ItemGroup::Blanket: return ItemKind::Blanket;
    default: return ItemKind::Pomo;
    }
}

} // namespace

test::DriverOptions drawOptions(Run& run)
{
    return {.language = run.oneIn(2) ? Language::Korean : Language::English,
            .seed = run.seed,
            .startTime = kMonday + run.below(server::kWeek),
            .checkRedraw = soak::Run::checkRedraw};
}

void drawAccount(Run& run, GameDriver& game, SignIn kind)
{
    const int sender = game.server().idxOf(run.oneIn(4) ? "stranger" : "sample-ben");
    game.server().account(game.userId(kind), [&](Account& account) {
        // Each level at which a reward rate changes, and the one after it.
        const int level = run.oneOf(std::array{1, 4, 9, 10, 11, 19, 20, 21, 25, 26, 30, 49, 60, server::kMaxLevel});
        // Either one point below `expMax` or at the very start of the level.
        account.setLevel(level, run.oneIn(2) ? server::expMax(level) - 1 : 0);
        account.setBalance(server::gold(run.oneOf(std::array{0, 1000, 20'000, 300'000, 300'000})));
        account.setBalance(server::rubies(run.oneOf(std::array{0, 5, 60, 2000, 2000})));
        // At least one, because `play` starts the first match without asking for the dice.
        account.setBalance(server::dice(run.oneOf(std::array{1, 3, 5, 12})));
        account.addWeekScore(run.oneOf(std::array{0, 21'000, 96'000, 500'000}));
        drawItems(run, account);
        drawPets(run, account);
        drawMail(run, account, sender);
    });
}

void checkBalances(GameDriver& game, SignIn kind)
{
    CommData& data = CommData::sharedObject();
    const auto [gold, rubies, level, exp] = game.server().account(game.userId(kind), [](Account& account) {
        return std::array{account.balance(server::Point::Gold), account.balance(server::Point::Ruby), account.level(),
                          account.exp()};
    });
    expectSame("gold", data.getUserGold(), gold);
    expectSame("rubies", data.getUserRuby(), rubies);
    expectSame("level", data.getUserLevel(), level);
    expectSame("experience", data.serverGetUserInfoIntegerForKey(key::kExp), exp);
    if (const MainScene* lobby = game.screen<MainScene>()) {
        expectSame("the header's gold", shownFigure(*lobby, LobbyTag::Gold), gold);
        expectSame("the header's rubies", shownFigure(*lobby, LobbyTag::Rubies), rubies);
    }
}

void checkDice(GameDriver& game, SignIn kind)
{
    const auto inGame = [] { return CommData::sharedObject().getUserDice(); };
    const auto onServer = [&] { return game.server().balance(game.userId(kind), server::Point::Dice); };
    // The sides may stand at 4 and 5 for a moment, so both are read again until they agree or the
    // slack is over.
    game.runUntil([&] { return inGame() == onServer(); }, kRefillSlack);
    expectSame("dice", inGame(), onServer());
}

void checkPets(GameDriver& game, SignIn kind)
{
    using Pets = std::multiset<std::tuple<int, int, std::string>>;
    Pets inGame, onServer;
    for (int index = 0; const auto pet = petAt(index); ++index)
        inGame.emplace(pet->lIdx, pet->code, fmt::format("{},{}", pet->slot, pet->mixPoints));
    for (const server::Item& pet : serverItems(game, kind, ItemKind::Pet))
        onServer.emplace(pet.key, pet.itemId - server::kFirstPet, pet.data.empty() ? "999,0" : pet.data);
    expectSame("pets", inGame, onServer);
}

void checkItems(GameDriver& game, SignIn kind, ItemGroup group)
{
    // The server puts the orange blanket in the defense set by itself when another one runs out.
    const auto placed = [](int id, bool inSet) { return inSet && id != itemId::kOrangeBlanket; };
    std::multiset<std::array<int, 5>> inGame, onServer;
    const auto owned = serverItems(game, kind, kindOf(group));
    for (const server::Item& item : owned)
        onServer.insert({item.key, item.itemId, item.amount, item.enhance, placed(item.itemId, item.inDefenseSet)});

    const double runSeconds = game.steppedCalendar().now() - *game.options().startTime;
    for (const auto& item : CommData::sharedObject().getOwnedItems(group)) {
        const int itemKey = item->getInt(key::kLowIdx);
        const int id = item->getInt(key::kOwnedItemId);
        // Expiry times count from the start of the run. After 100 seconds, a rental that ends at
        // 101 or earlier may be gone on the server.
        const bool mayHaveRunOut = server::isRented(id) && item->getInt(key::kOwnedExpireTime) <= runSeconds + 1;
        // Such a rental is left out only if the server has dropped it. While the server still
        // lists it, it must match like any other item.
        if (!mayHaveRunOut || std::ranges::count(owned, itemKey, &server::Item::key) > 0) {
            inGame.insert({itemKey, id, item->getInt(key::kAmount), item->getInt(key::kEnhance),
                           placed(id, item->getInt(key::kPos))});
        }
    }
    expectSame(fmt::format("item list {}", static_cast<int>(group)), inGame, onServer);
}

} // namespace pomo::soak
