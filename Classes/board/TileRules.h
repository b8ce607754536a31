#pragma once

#include "board/TileMap.h"

namespace pomo {

inline constexpr int kLayoutFriendTiles = 2;

/// The special tiles of a new board at random among its normal ones.
TileMap initData();
/// Moves fever and hell tiles to where they may lie. Draws nothing when they all do.
void settleSpecialTiles(TileMap& tiles);
/// Whether `initData` could have made this map.
bool isValidLayout(const TileMap& tiles);

bool allowsItem(const TileMap& tiles, int tile, Item item);

/// Some tile past this one is still normal.
bool checkLeftNormalCellWithOverPostion(const TileMap& tiles, int tile);

// Each draws a tile at random, and gives 0 without drawing when none qualifies.
int drawNormalTile(const TileMap& tiles);
int drawItemTile(const TileMap& tiles, Item item);
/// Ahead of the other piece, as long as any normal tile is left there.
int drawCopyTile(const TileMap& tiles, Item item, int otherPiece);
int drawHellTarget(const TileMap& tiles, int excluded);
int drawNewHellTile(const TileMap& tiles);

/// Gives up, with 0, after a fixed number of draws.
int drawStarTile(const TileMap& tiles, PerSide<int> pieces);

} // namespace pomo
