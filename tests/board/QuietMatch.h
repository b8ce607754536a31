#pragma once

#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "board/TileSprite.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace pomo::test {

/// A guest's match in which no popup opens, so that nothing moves unless the test says so.
class QuietMatch : public GameDriver {
public:
    explicit QuietMatch(DriverOptions options = {})
        : GameDriver(std::move(options)), match(toGuestMatch()), board(match.board()),
          player(match.piece(Side::Player)), enemy(match.piece(Side::Enemy))
    {
        match.popups().closeForGameEnd();
    }

    /// Makes every tile normal and gives the player the turn.
    void beginOnPlainBoard()
    {
        for (int position = 1; position <= kTileCount; ++position)
            board.changeTileToNormal(position);
        match.orderChoiceEnd(true);
    }

    TileSprite& tile(int position) const { return *board.child<TileSprite>(700 + position); }
    int count(std::string_view picture, const Node& root) const { return std::ssize(sprites(picture, &root)); }
    bool shows(int position, std::string_view picture) const
    {
        return tile(position).pictureName().ends_with(picture) || count(picture, tile(position)) > 0;
    }

    GameMain& match;
    BackgroundLayer& board;
    PomoLayer& player;
    PomoLayer& enemy;
};

} // namespace pomo::test
