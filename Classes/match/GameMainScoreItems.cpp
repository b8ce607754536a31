/*
 * Carries out the items that bring points or put things on the board: giant bread, friend tiles,
 * fireworks fish and the sweep. Friend tiles and fireworks fish are placed at random by one
 * device, which sends the five entries for the other to repeat. Giant bread and the sweep need no
 * exchange, as they draw nothing. The turn is passed by a timer set along with the show, not by
 * the end of the effects.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "match/GameMain.h"
#include "match/effects/BoardItemEffects.h"
#include "match/effects/ItemEffects.h"
#include "net/CommMulti.h"

namespace pomo {
namespace {

using Entries = std::array<int, kTilesPerBoardItem>;

// Fish 0 waits 0.08 seconds and fish 4 waits 0.4. Drawing and replaying both use this, so the fish
// fall in the same rhythm.
constexpr float fishWait(int fish)
{
    return 0.08f * static_cast<float>(fish + 1);
}

struct SweptRow {
    int firstEntry;
    float wait;
    float flight;
};

// The sweep goes from the row at entry 54 down to the one at 0, each starting 0.16 seconds after
// the last. The flight grows from 0.24 to 0.6 seconds and then stays there.
constexpr SweptRow kSweptRows[]{{54, 0.8f, 0.24f}, {45, 0.96f, 0.36f}, {36, 1.12f, 0.44f}, {27, 1.28f, 0.52f},
                                {18, 1.44f, 0.6f}, {9, 1.6f, 0.6f},    {0, 1.76f, 0.6f}};

bool isSwept(const BackgroundLayer& board, int tile)
{
    // The range is tested first, so the board is never asked about a tile outside it. Tiles 0 and
    // 1 are never swept.
    if (tile <= 1 || tile >= kTileCount)
        return false;
    return board.checkNormalTileIndex(tile) || board.getTileType(tile) == TileKind::OnFish ||
           board.getTileItem(tile) == Item::GiantBread;
}

void logEntries(std::string_view mode, const PeerMessage& tiles)
{
    logDebug("{} {} {} {} {} {} ", mode, tiles["pos1"], tiles["pos2"], tiles["pos3"], tiles["pos4"], tiles["pos5"]);
}

} // namespace

void GameMain::actionItemGiantBread()
{
    sound().effectPlay("se_item_19");
    sndEffectItemNiceBoth();
    serveGiantBread();
}

void GameMain::serveGiantBread()
{
    petCheersJump();
    effectItemGiantBread(*this, scoreOnArrival(shareOf(turnStake(), share::kGiantBread)));
    for (const Side side : kSides)
        piece(side).actionGiantBread();
    passTurnAfter(2.6f);
}

void GameMain::actionItemFriend(Side lander)
{
    if (relay())
        logDebug("actionItemFriend multiplay");
    settle(
        ItemMode::Friend,
        [=, this] {
            // Also sets the timer that passes the turn, so both branches have to call it exactly
            // once.
            showFriendItem(lander);
            Entries at;
            for (int& entry : at)
                entry = m_board->addFriendTileRandomPlace();
            // The five entries are sent in the order they were drawn, after all of them have been
            // filled in.
            if (relay())
                relay()->sendItemFriendAction(at[0], at[1], at[2], at[3], at[4]);
        },
        [=, this](const PeerMessage& tiles) {
            logEntries("kMULTIITEMMODE_FRINED", tiles);
            showFriendItem(lander);
            for (const char* key : kEntryKeys)
                m_board->addFriendTileOnTarget(tiles[key]);
        });
}

void GameMain::showFriendItem(Side lander)
{
    petCheersJump();
    sound().effectPlay("se_item_16");
    if (lander == Side::Player)
        sndEffectItemGoodForPlayer();
    effectItemFriend(*this, pointOf(lander));
    piece(lander).actionFriendItem();
    passTurnAfter(2.6f);
}

void GameMain::actionItemFireworks(Side lander)
{
    if (relay())
        logDebug("actionItemFireworks multiplay");
    // Runs as the dropFish step of launchFireworks, 2.1 seconds into the show. The entries are
    // sent only then, so the peer's show begins after that moment.
    const Step dropAtRandom = [this] {
        Entries at;
        for (int fish = 0; fish < kTilesPerBoardItem; ++fish)
            at[fish] = m_board->addFireworksFishRandomPlace(fishWait(fish));
        if (relay())
            relay()->sendItemFireworksAction(at[0], at[1], at[2], at[3], at[4]);
    };
    settle(
        ItemMode::Fireworks, [=, this] { launchFireworks(lander, dropAtRandom); },
        [=, this](const PeerMessage& tiles) {
            logEntries("kMULTIITEMMODE_FIREWORKS", tiles);
            launchFireworks(lander, [=, this] {
                for (int fish = 0; fish < kTilesPerBoardItem; ++fish)
                    m_board->addFireworksFishOnTarget(fishWait(fish), tiles[kEntryKeys[fish]]);
            });
        });
}

// All times count from this call: the show starts at 0.1 seconds, the fish are dropped at 2.1 and
// the turn passes at 3.9. The longest fish wait is 0.4, so it still fits in between.
void GameMain::launchFireworks(Side lander, Step dropFish)
{
    petCheersJump();
    sndEffectItemNiceBoth();
    later(0.1f, [=, this] {
        piece(lander).actionFireworks();
        effectItemFireworks(*this, pointOf(lander));
    });
    later(2.1f, std::move(dropFish));
    passTurnAfter(3.9f);
}

void GameMain::actionItemSweep(Side lander)
{
    petCheersJump();
    sndEffectItemNiceBoth();
    effectItemPopup(lander, Item::Sweep);
    later(0.8f, [this] {
        effectItemSweep(*this);
        effectItemSweepEatFish();
    });
    passTurnAfter(3);
}

void GameMain::effectItemSweepEatFish()
{
    // Every swept tile is worth the same single share, however many fish lie on it.
    const int perTile = shareOf(turnStake(), share::kFish);
    for (const SweptRow& row : kSweptRows) {
        int sum = 0;
        for (int entry = row.firstEntry; entry < row.firstEntry + kRowLength; ++entry) {
            // The qualifier is needed because the member tileOf, which takes a side, hides the
            // free function that turns an entry into a tile.
            const int tile = pomo::tileOf(entry);
            if (!isSwept(*m_board, tile))
                continue;
            // Only normal tiles have their fish updated; the other swept kinds give points and
            // stay as they are.
            if (m_board->checkNormalTileIndex(tile))
                m_board->updateFishOnNormal(tile, false, row.wait);
            effectSweptFish(*this, BackgroundLayer::pointOf(tile), perTile, row.wait, row.flight);
            sum += perTile;
        }
        // Entry 4 is the middle of a row of nine, so the first burst is at entry 58. It appears
        // even if nothing in the row was swept.
        burst(*this, particlePath("sweep_lineExp.plist"),
              {.at = BackgroundLayer::pointOf(row.firstEntry + 4), .wait = row.wait, .seconds = 0.2f});
        // Each row is scored as one sum when its fish arrive. The first row comes to 0.8 + 0.12 +
        // 0.24 = 1.16 seconds, and five swept tiles worth 20 each add 100 in one step.
        runAfter(row.wait + 0.12f + row.flight, scoreOnArrival(sum));
    }
}

} // namespace pomo
