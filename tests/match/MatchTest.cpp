/*
 * Takes a match from signing in to its first roll, then clears the board and gives the player the
 * turn. PlainMatch passes itself to playToFirstRoll while its StagedMatch base is being built,
 * which works because GameDriver comes first among the bases.
 */
#include "MatchTest.h"

#include "net/CommMulti.h"
#include "net/startup/Loading.h"

namespace pomo::test {
namespace {

Driver& playToFirstRoll(GameDriver& game, const std::function<void(GameDriver&)>& beforePlay, bool twoPlayers)
{
    // A level is worth 100 of the stake: 1000 makes level 10.
    constexpr int kLevel = kStake / 100;
    constexpr int kEnemyLevel = kEnemyStake / 100;
    game.toSignIn();
    game.tapButton("intro_guestlogin.png");
    game.waitForScreen<Loading>("the loading screen");

    CommData& data = CommData::sharedObject();
    data.serverFetchUserInfo(2, 0, 1000, kLevel, 0, 0, 0, 0, "tester");
    data.getEnemyDic()->set(key::kLevel, kEnemyLevel);
    if (twoPlayers) {
        data.multiSetEnemy(1, "Rival", kEnemyLevel, hat::kNone, 1, item::kOrange, item::kLock, item::kLock,
                           item::kLock);
        data.setMultiplayModeEnabled(true);
        CommMulti::sharedObject().setServerInfo("127.0.0.1", 0, 2, 1);
    }
    game.waitForScreen<GameMain>("the match");
    beforePlay(game);
    MatchBot(game, 1).playToFirstRoll();
    return game;
}

} // namespace

PlainMatch::PlainMatch(const std::function<void(GameDriver&)>& beforePlay, bool twoPlayers)
    : StagedMatch(playToFirstRoll(*this, beforePlay, twoPlayers))
{
    clearBoard();
    turnTo(kPlayer);
    clearSounds();
}

void PlainMatch::afflict(Side side, std::string_view item)
{
    landOnItem(side, 20, item, other(side));
    untilNextRoll();
    // Otherwise a later landing on tile 20 would set the item off again.
    board.changeTileToNormal(20);
}

} // namespace pomo::test
