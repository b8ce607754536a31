#pragma once

namespace pomo {

/// The track is a serpentine of seven rows with nine positions each: the start, 61 tiles and the goal.
inline constexpr int kStartTile = 0;
inline constexpr int kTileCount = 61;
inline constexpr int kGoalTile = 62;
inline constexpr int kRowLength = 9;
inline constexpr int kTopRowTile = 54;

inline constexpr int kTileStepX = 68;
inline constexpr int kTileStepY = 110;

/// Only tiles have a record; the start and the goal have none.
constexpr bool isTile(int position)
{
    return position > kStartTile && position < kGoalTile;
}

constexpr bool checkFinishTile(int position)
{
    return position >= kGoalTile;
}

/// The relay counts tiles from 0.
inline constexpr int kNoEntry = -1;

constexpr int entryOf(int tile)
{
    return tile - 1;
}

constexpr int tileOf(int entry)
{
    return entry + 1;
}

constexpr int rowOf(int position)
{
    return position / kRowLength;
}

constexpr bool rowRunsLeft(int position)
{
    return rowOf(position) % 2 == 1;
}

/// The long tile where a row turns upwards.
constexpr bool checkLongTile(int position)
{
    return isTile(position) && position % kRowLength == kRowLength - 1;
}

/// A corner or the tile right above it.
constexpr bool isOnTurn(int tile)
{
    return checkLongTile(tile) || checkLongTile(tile - 1);
}

/// Whether the step from here goes to the left.
constexpr bool checkReverseDirect(int position)
{
    return rowRunsLeft(position) && !checkLongTile(position);
}

/// Off the board these give a number that is no tile.
constexpr int positionAbove(int position)
{
    return 2 * kRowLength * (rowOf(position) + 1) - 1 - position;
}

constexpr int positionBelow(int position)
{
    return 2 * kRowLength * rowOf(position) - 1 - position;
}

constexpr int getXpositionAtTileNumber(int position)
{
    constexpr int kLeftEdge = 48;
    constexpr int kGoalShift = 7;
    const int along = position % kRowLength;
    const int column = rowRunsLeft(position) ? kRowLength - 1 - along : along;
    return kLeftEdge + column * kTileStepX + (position == kGoalTile ? kGoalShift : 0);
}

constexpr int getYpositionAtTileNumber(int position)
{
    constexpr int kBottomRow = 160;
    constexpr int kCornerLift = 14;
    return kBottomRow + rowOf(position) * kTileStepY + (checkLongTile(position) ? kCornerLift : 0);
}

} // namespace pomo
