#include "Soak.h"

#include "data/CommData.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "net/startup/Loading.h"
#include "net/startup/Login.h"
#include "tests/support/GameDriver.h"
#include "tests/support/MatchBot.h"
#include "tests/support/StagedMatch.h"

namespace pomo::soak {
namespace {

constexpr double kGameClock = 300;
/// With every tile a friend's, and the largest pot to count down.
constexpr double kLongestEndSequence = 30;
/// The player's roll throws itself after this long.
constexpr double kRollTimer = 20;
/// Room on both sides of the clock's end, which is known to a frame or two.
constexpr double kClockMargin = 3;

bool playerRollIsOpen(const test::GameDriver& game, const GameMain& match)
{
    return match.state().turn == Side::Player && game.sprite("roll_button.png", &match.popups()) != nullptr;
}

/// Brings the match to a tie at the clock, which the dice almost never do: as a roll of the player's opens late
/// enough, the enemy is put on the player's tile, and the player leaves that roll to its timer, which outlasts the
/// clock. A match that ends before it is left as it ends.
void stageTie(test::GameDriver& game, test::MatchBot& bot, const GameMain& match, double timeOver)
{
    bot.dawdles = true;
    bot.playUntil(
        "the last stretch", [&] { return match.isGameOver() || timeOver - game.now() < kRollTimer - kClockMargin; },
        timeOver - game.now() + 1);
    const int rollsBefore = match.state().rollCount;
    bot.playUntil(
        "a roll of the player's in the last stretch",
        [&] {
            return match.isGameOver() || (timeOver - game.now() > kClockMargin &&
                                          match.state().rollCount > rollsBefore && playerRollIsOpen(game, match));
        },
        timeOver - game.now() + 1);
    if (!match.isGameOver())
        test::StagedMatch(game).place(Side::Enemy, match.tileOf(Side::Player));
}

std::string drawSlot(Run& run)
{
    switch (run.below(5)) {
    case 0: return item::kLock;
    case 1:
    case 2: return std::string(run.oneOf(kAttackItems));
    default: return std::string(run.oneOf(kDefenseItems));
    }
}

// A guest's own outfits bring only five items and no chance item.
void drawOutfits(Run& run)
{
    CommData& data = CommData::sharedObject();
    data.setPlayerBlanket(std::string(run.oneOf(kBlankets)));
    data.setUserPomo(1 + run.below(kHats.size()));
    data.setPlayerPomo(data.getUserPomoString());
    const std::array slots{drawSlot(run), drawSlot(run), drawSlot(run)};
    data.setPlayerAddSlot(slots[0], slots[1], slots[2]);

    const auto enemy = data.getEnemyDic();
    enemy->set(key::kBlanketType, run.oneOf(kBlankets));
    enemy->set(key::kPomoType, run.oneOf(kHats));
    for (const char* slot : key::kItemSlots)
        enemy->set(slot, drawSlot(run));

    for (const int id : kChanceItems) {
        if (const int amount = run.below(3))
            data.serverAddItemList(ItemGroup::Chance, id, 0, 0, id, 0, amount, 0, {});
    }
    data.ingameChanceItemSet();

    for (int slot = run.below(11); slot > 0; --slot)
        data.addPetDictionary(run.below(10), slot - 1, 0, slot, 0);
}

const Mode kGuest("guest", [](Run& run) {
    test::GameDriver game({.language = run.below(2) ? Language::Korean : Language::English,
                           .seed = run.seed,
                           .checkRedraw = Run::checkRedraw});
    game.toSignIn();
    game.tapButton("intro_guestlogin.png");
    game.waitForScreen<Loading>("the loading screen");
    if (run.below(10) > 0)
        drawOutfits(run);
    game.waitForScreen<GameMain>("the match");
    const GameMain& match = *GameMain::current();
    const double timeOver = game.now() + kGameClock;

    const test::Referee referee(game, run.tally);
    test::MatchBot bot(game, run.seed);
    bot.dawdles = run.below(6) == 0;
    bot.stutters = run.below(3) == 0;
    bot.playToFirstRoll();
    if (run.below(5) == 0)
        stageTie(game, bot, match, timeOver);
    else if (run.below(8) == 0)
        game.tapButton("ingame_btn_auto_off.png");
    bot.playUntil(
        "the end", [&] { return match.isGameOver(); }, timeOver - game.now() + 1);
    bot.playUntil(
        "the result", [&] { return bot.seesResult(); }, kLongestEndSequence);
    referee.checkResult();
    ++run.tally[match.state().timeOver ? "timeOver" : "goal"];
    if (match.tileOf(Side::Player) == match.tileOf(Side::Enemy))
        ++run.tally["tie"];

    game.advance(run.below(4));
    game.tapButton("win_btn_exit.png");
    game.tapButton("comon_btn_ok.png");
    game.waitForScreen<Login>("the sign-in screen");
});

} // namespace
} // namespace pomo::soak
