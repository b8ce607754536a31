#pragma once

#include "data/CommData.h"
#include "ingame_ui/PopupLayer.h"
#include "match/Stage.h"
#include "tests/support/GameDriver.h"
#include "tests/support/MatchBot.h"
#include "tests/support/StagedMatch.h"

#include <gmock/gmock.h>

namespace pomo::test {

inline constexpr Side kPlayer = Side::Player;
inline constexpr Side kEnemy = Side::Enemy;
/// Every delayed step waits for a frame, and so does the roll that follows it.
inline constexpr double kSlack = 0.09;
/// The player's stake. The other side is of a lower level, so that a score paid by the wrong side's level shows.
inline constexpr int kStake = 1000;
inline constexpr int kEnemyStake = 600;
/// The pot when the match begins.
inline constexpr int kOpeningPot = kStake + kEnemyStake;

/// A guest's match at its first roll, on a board of normal tiles. The player is of level 10, the other side of
/// level 6, and neither wears a hat.
struct PlainMatch : GameDriver, StagedMatch {
    PlainMatch() : PlainMatch([](GameDriver&) {}) {}
    /// `beforePlay` runs when the match is on screen.
    explicit PlainMatch(const std::function<void(GameDriver&)>& beforePlay, bool twoPlayers = false);

    bool isOpen(PopupLayer::Tag popup) const { return match.popups().child(popup) != nullptr; }
    int count(TileKind kind) const { return static_cast<int>(board.tiles().tilesOf(kind).size()); }
    bool showsIce() const { return sprite("TileFreezeNormal_03.png") != nullptr; }
    bool showsCasket() const { return match.child(MatchTag::Casket) != nullptr; }
    /// The side gets the status of the other's item, on tile 20, and the next roll opens.
    void afflict(Side side, std::string_view item);
};

} // namespace pomo::test
