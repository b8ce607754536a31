/*
 * Registers two modes, each of which plays one signed-in game and checks it against the server on
 * the way. `play` draws the account before the game goes to the lobby, plays one or two matches
 * through `playMatch`, then restarts the game and compares once more. A difference throws and ends
 * the run there, so the server's answers are tallied only for a run that got through.
 */
#include "Player.h"
#include "ServerRoads.h"

#include "data/CommData.h"
#include "data/Settings.h"
#include "lobby/MainScene.h"
#include "match/GameMain.h"
#include "tests/support/MatchBot.h"
#include "tests/support/TestServer.h"

#include <algorithm>

namespace pomo::soak {
namespace {

using test::GameDriver;
using test::SignIn;

void checkAccount(GameDriver& game, SignIn kind)
{
    checkBalances(game, kind);
    checkDice(game, kind);
    checkPets(game, kind);
}

void drawOutfit(Run& run, GameDriver& game)
{
    const CommData& data = CommData::sharedObject();
    // The lobby must be the current screen, so `playMatch` calls `toGameReady` first.
    const GameReady& ready = game.screen<MainScene>()->gameReady();
    game.chooseBlanket(run.below(data.getServerBlanketCount()));
    const auto shelf = CommData::getAttackItemArray();
    // These are attempts, not items: one that lands on an item the player has none of is spent, so
    // fewer may be equipped.
    for (int slots = run.below(ready.openSlots + 1); slots > 0; --slots) {
        const int place = run.below(shelf.size());
        if (const auto count = ready.counts.find(slotItemId(shelf[place]));
            count != ready.counts.end() && count->second > 0)
            game.equip(place);
    }
    // The range leaves out the last friend: with 5 friends it gives 0 to 3. It needs at least two,
    // since `below(0)` would divide by zero.
    if (ready.mode == ReadyMode::Single)
        game.chooseOpponent(run.below(data.getFriendCount() - 1));
}

/// Whether the player won.
bool playMatch(Run& run, GameDriver& game, SignIn kind, ReadyMode mode)
{
    const auto onServer = [&](server::Tally tally) {
        return game.server().account(game.userId(kind),
                                     [tally](server::Account& account) { return account.count(tally); });
    };
    const int wins = onServer(server::Tally::Wins);
    const int losses = onServer(server::Tally::Losses);
    const auto weekScore = [&] {
        return game.server().account(game.userId(kind), [](server::Account& account) { return account.weekScore(); });
    };
    const auto week = [&] {
        return game.server().account(game.userId(kind),
                                     [](server::Account& account) { return account.now().rankingPeriod(); });
    };
    // Read before the match, as the result is judged by the change from here.
    const int weekBefore = weekScore();
    const int weekOfStart = week();

    game.toGameReady(mode);
    drawOutfit(run, game);
    game.startMatch();
    test::Referee::Rewards rewards;
    {
        // The referee and the bot live only in this block, so both are gone before the result
        // screen is left.
        const test::Referee referee(game, run.tally);
        test::MatchBot bot(game, run.seed);
        bot.dawdles = run.oneIn(10);
        bot.stutters = !run.oneIn(3);
        bot.playToResult();
        rewards = referee.checkResult();
    }
    const bool won = game.sprite("win_cha.png");
    ++run.tally[won ? "won" : "lost"];
    // `won` counts as 0 or 1. From 3 wins and 2 losses, a win must give 4 and 2, a loss 3 and 3.
    if (onServer(server::Tally::Wins) != wins + won || onServer(server::Tally::Losses) != losses + !won)
        throw test::DriverError("the server has another result");
    // A loss lowers the week's score by the stake, but not below nothing. A week that turned during the match
    // started from nothing, and the result counts in it.
    const int weekFrom = week() == weekOfStart ? weekBefore : 0;
    // From 200, a change of -500 wants 0 and one of 500 wants 700. If the week has turned, the
    // same gain wants 500.
    if (const int wanted = std::max(0, weekFrom + rewards.rankChange); weekScore() != wanted)
        throw test::DriverError(fmt::format("the week's score went from {} to {}, not {}, for a change of {}",
                                            weekBefore, weekScore(), wanted, rewards.rankChange));

    game.advance(run.below(6));
    game.leaveResult();
    game.closeAnnouncements();
    checkAccount(game, kind);
    checkItems(game, kind, ItemGroup::Attack);
    checkItems(game, kind, ItemGroup::Chance);
    return won;
}

void play(Run& run, ReadyMode mode)
{
    GameDriver game(drawOptions(run));
    const SignIn kind = run.oneIn(3) ? SignIn::Google : SignIn::Facebook;
    if (!run.oneIn(10))
        drawAccount(run, game, kind);
    game.skipStartupPopups(kind);
    saveSetting(setting::kPomo, 1 + run.below(kHats.size()));
    game.toLobby(kind);
    game.closeAnnouncements();
    checkAccount(game, kind);

    const bool won = playMatch(run, game, kind, mode);
    // A boss is beaten once a day.
    if (run.oneIn(3) && CommData::sharedObject().checkUserDice())
        playMatch(run, game, kind, won ? ReadyMode::Single : mode);

    // While the lobby stays open, a spent die comes back after the refill period on the device as on the server.
    if (run.oneIn(3)) {
        game.waitForHome();
        game.advance(server::kDieRefillSeconds);
        checkDice(game, kind);
    }

    game.restart();
    game.toLobby(kind);
    game.waitForHome();
    checkAccount(game, kind);
    tallyServerRoads(run, game.server());
}

// The constructor enters the mode in `Mode::all()` before `main` reads that list. The lambda
// becomes a plain function pointer, so it cannot capture anything.
const Mode kSingle("single", [](Run& run) { play(run, ReadyMode::Single); });
const Mode kBoss("boss", [](Run& run) { play(run, ReadyMode::Boss); });

} // namespace
} // namespace pomo::soak
