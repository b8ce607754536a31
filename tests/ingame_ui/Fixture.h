/*
 * Shares among the in-game UI tests their short names, a timing tolerance, access to the data
 * singleton and a listing of the item tiles that one side owns.
 */
#pragma once

#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "data/strings/Format.h"
#include "ingame_ui/HudLayer.h"
#include "net/Notifications.h"
#include "tests/support/OfflineMatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pomo::test {

using Mode = Lineup::Mode;
using Tag = PopupLayer::Tag;

/// A chain of steps may lose a frame at each link.
inline constexpr double kSlack = 4 * Driver::kFrame;

inline CommData& store()
{
    return CommData::sharedObject();
}

// Tiles of other kinds, fever tiles among them, are left out. The names come back sorted and with
// duplicates kept, so expected lists must be written in alphabetical order.
inline std::vector<std::string> itemsOf(const GameMain& match, Side owner)
{
    std::vector<std::string> names;
    for (const int tile : match.board().tiles().tilesOf(TileKind::Item)) {
        if (match.board().getTileOwner(tile) == owner)
            names.push_back(match.board().getTileData(tile));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace pomo::test
