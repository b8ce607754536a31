/*
 * Builds the random board, checks and repairs its layout, and picks tiles at random for items,
 * hell and stars. Most draws pass a range and a condition to `drawTile`, where 0 means that no
 * tile qualifies. The conditions read the map as it stands, so a draw is valid only until the map
 * changes. `initData` shuffles first and then lets `settleSpecialTiles` correct what the shuffle
 * put in a forbidden place.
 */
#include "board/TileRules.h"

#include "Prelude.h"

#include <algorithm>

namespace pomo {
namespace {

struct TileRange {
    int first;
    int last;

    bool holds(int tile) const { return tile >= first && tile <= last; }
};

constexpr TileRange kAllTiles{1, kTileCount};
constexpr TileRange kHellTiles{37, kTileCount};
// Ends below 37, the first tile hell may lie on, so a target is always lower on the track than
// hell.
constexpr TileRange kHellTargets{1, 32};
// A fever tile may stay on 43, but is never moved there.
constexpr TileRange kFeverTiles{1, 43};
constexpr TileRange kFeverMoves{1, 42};

struct LayoutShare {
    TileKind kind;
    int count;
};

// The counts must add up to `kTileCount`: 2 + 2 + 2 + 1 + 1 + 53 = 61. With a smaller sum
// `initData` would leave tiles without a kind, and with a larger one `TileMap::set` would drop the
// surplus.
constexpr auto kLayout = std::to_array<LayoutShare>({
    {TileKind::Friend, kLayoutFriendTiles},
    {TileKind::Hit, 2},
    {TileKind::Gold, 2},
    {TileKind::Fever, 1},
    {TileKind::Hell, 1},
    {TileKind::Normal, 53},
});

// Both ends are included: 37 to 61 gives 37 plus a number below 25.
int drawFrom(TileRange range)
{
    return range.first + randomBelow(range.last - range.first + 1);
}

bool anyTile(TileRange range, const auto& qualifies)
{
    for (int tile = range.first; tile <= range.last; ++tile) {
        if (qualifies(tile))
            return true;
    }
    return false;
}

// Redraws until a tile qualifies, which gives the qualifying tiles equal chances. The scan
// beforehand is what guarantees that the loop can end, so the condition must give the same answer
// for a tile throughout the call.
int drawTile(TileRange range, const auto& qualifies)
{
    if (!anyTile(range, qualifies))
        return 0;
    int tile = drawFrom(range);
    while (!qualifies(tile))
        tile = drawFrom(range);
    return tile;
}

bool isStraightNormal(const TileMap& tiles, int tile)
{
    return tiles.is(tile, TileKind::Normal) && !isOnTurn(tile);
}

bool checkIsUpSlipTileIndex(const TileMap& tiles, int tile)
{
    return tiles.itemOn(positionAbove(tile)) == Item::Slip;
}

bool checkIsDownBalloonTileIndex(const TileMap& tiles, int tile)
{
    return tiles.itemOn(positionBelow(tile)) == Item::Balloon;
}

bool checkIsDownHellTileIndex(const TileMap& tiles, int tile)
{
    return tiles.is(positionBelow(tile), TileKind::Hell);
}

// Only fever and hell are bound to a place; both must stay off the turns and inside their range.
bool isMisplaced(const TileMap& tiles, int tile)
{
    switch (tiles[tile].type) {
    case TileKind::Fever: return isOnTurn(tile) || !kFeverTiles.holds(tile);
    case TileKind::Hell: return isOnTurn(tile) || !kHellTiles.holds(tile);
    default: return false;
    }
}

} // namespace

TileMap initData()
{
    TileMap tiles;
    int next = 1;
    for (const auto [kind, count] : kLayout) {
        // Serials start again at 0 for each kind, so they tell apart only tiles of the same kind.
        for (int serial = 0; serial < count; ++serial)
            tiles.set(next++, {.type = kind, .data = serial, .mini = kind == TileKind::Normal ? 1 : 0});
    }
    // A shuffle in place: each tile changes places with itself or a later one, so no record is
    // lost or doubled.
    for (int tile = 1; tile <= kTileCount; ++tile)
        tiles.exchange(tile, drawFrom({tile, kTileCount}));
    settleSpecialTiles(tiles);
    return tiles;
}

// A misplaced tile trades places with a normal tile off the turns. Fever on 50, for example, goes
// to a free tile from 1 to 42, and the normal record comes to 50 with its fish. If nothing is free
// the draw gives 0 and the exchange changes nothing.
void settleSpecialTiles(TileMap& tiles)
{
    const auto isFree = [&](int tile) { return isStraightNormal(tiles, tile); };
    for (int tile = 1; tile <= kTileCount; ++tile) {
        if (isMisplaced(tiles, tile))
            tiles.exchange(tile, drawTile(tiles.is(tile, TileKind::Fever) ? kFeverMoves : kHellTiles, isFree));
    }
}

// Since the counts of the layout fill the board, matching them all leaves no room for another
// kind. Serial numbers are not compared.
bool isValidLayout(const TileMap& tiles)
{
    const auto isComplete = [&](LayoutShare share) { return std::ssize(tiles.tilesOf(share.kind)) == share.count; };
    const auto isWrong = [&](int tile) {
        const int fish = tiles[tile].mini;
        return isMisplaced(tiles, tile) || (tiles.is(tile, TileKind::Normal) && (fish < 1 || fish > kMaxFish));
    };
    return std::ranges::all_of(kLayout, isComplete) && !anyTile(kAllTiles, isWrong);
}

// A balloon under a slip, or a slip over hell, could send a piece round in circles.
bool allowsItem(const TileMap& tiles, int tile, Item item)
{
    const auto refuse = [](const char* reason) {
        logDebug("{}", reason);
        return false;
    };
    if (item == Item::Balloon && tile >= kTopRowTile)
        return refuse("can't place balloon item on top");
    // The same pair is refused from the slip's side below, so it cannot arise whichever of the two
    // is placed first.
    if (item == Item::Balloon && checkIsUpSlipTileIndex(tiles, tile))
        return refuse("can't place balloon item at slip up");
    if (item == Item::Slip && checkIsDownBalloonTileIndex(tiles, tile))
        return refuse("can't place slip item at balloon down");
    if (item == Item::Slip && checkIsDownHellTileIndex(tiles, tile))
        return refuse("can't place slip item at hell down");
    return tiles.is(tile, TileKind::Normal);
}

int drawNormalTile(const TileMap& tiles)
{
    return drawTile(kAllTiles, [&](int tile) { return tiles.is(tile, TileKind::Normal); });
}

int drawItemTile(const TileMap& tiles, Item item)
{
    return drawTile(kAllTiles, [&](int tile) { return allowsItem(tiles, tile, item); });
}

bool checkLeftNormalCellWithOverPostion(const TileMap& tiles, int tile)
{
    return tiles.lastOf(TileKind::Normal) > tile;
}

int drawCopyTile(const TileMap& tiles, Item item, int otherPiece)
{
    // The range depends on a normal tile being left ahead, not on one that allows the item. With
    // the other piece on 40 and a normal tile on 58, the draw covers 41 to 61, and gives 0 if none
    // of those allows it.
    const TileRange range =
        checkLeftNormalCellWithOverPostion(tiles, otherPiece) ? TileRange{otherPiece + 1, kTileCount} : kAllTiles;
    return drawTile(range, [&](int tile) { return allowsItem(tiles, tile, item); });
}

int drawHellTarget(const TileMap& tiles, int excluded)
{
    return drawTile(kHellTargets, [&](int tile) { return isStraightNormal(tiles, tile) && tile != excluded; });
}

// Keeps hell from appearing under a slip, the counterpart of the check in `allowsItem`.
int drawNewHellTile(const TileMap& tiles)
{
    return drawTile(kHellTiles,
                    [&](int tile) { return isStraightNormal(tiles, tile) && !checkIsUpSlipTileIndex(tiles, tile); });
}

// Draws without a scan first, so 0 can also mean that 60 draws missed the tiles that qualify.
int drawStarTile(const TileMap& tiles, PerSide<int> pieces)
{
    constexpr int kMaxDraws = 60;
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        const int tile = drawFrom(kAllTiles);
        if (isStraightNormal(tiles, tile) && tile != pieces.player && tile != pieces.enemy)
            return tile;
    }
    return 0;
}

} // namespace pomo
