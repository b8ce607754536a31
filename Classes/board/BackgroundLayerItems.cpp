/*
 * Puts items on tiles and tells the other device about the player's own. Random placements and
 * drops go through placePlayerItem, which sends fever tiles one way and ordinary items through
 * changeItemDataWithIndex to putItem, where record and picture change together. reportItem then
 * sends the placement at once or collects it for a batch. Copies fly across the board first and
 * join the same path when they land.
 */
#include "board/BackgroundLayer.h"

#include "board/TileRules.h"
#include "board/TileSprite.h"
#include "data/CommData.h"
#include "data/Items.h"
#include "match/Stage.h"
#include "net/CommMulti.h"

#include <memory>

namespace pomo {

bool BackgroundLayer::canPlaceItem(int tile, const std::string& name) const
{
    return allowsItem(m_tileInfoArray, tile, itemNamed(name));
}

void BackgroundLayer::addEnemyItemRandomPlace(const std::string& name)
{
    // Needs no check for a failed draw, since putItem ignores a position that is not a tile.
    putItem(drawItemTile(m_tileInfoArray, itemNamed(name)), name, Side::Enemy, ItemArrival::PlacedByComputer);
}

void BackgroundLayer::addPlayerItemRandomPlace(const std::string& name)
{
    if (const int tile = drawItemTile(m_tileInfoArray, itemNamed(name)))
        placePlayerItem(tile, name);
}

bool BackgroundLayer::changeTileWithPosition(Vec2 point, const std::string& name)
{
    const int tile = getTileIndexWithPosition(point);
    // Also turns down a point outside the pictures, for which the lookup gives the start position.
    if (!checkNormalTileIndex(tile))
        return false;
    logDebug("item change~");
    placePlayerItem(tile, name);
    return true;
}

void BackgroundLayer::multiPlayerItemRandomPlaceSet(int count)
{
    logDebug("set multiPlayerItemRandomPlaceSet : {}", count);
    // The array's presence is what switches reportItem from single messages to collecting.
    m_leftItems = {count, make<Array>()};
}

void BackgroundLayer::placePlayerItem(int tile, const std::string& name)
{
    // A fever tile is a kind of tile and not an item, so it has no owner and is reported under the
    // name of its kind.
    if (name == item::kFeverAdd) {
        putFeverTile(tile);
        reportItem(tile, nameOf(TileKind::Fever));
    } else {
        changeItemDataWithIndex(tile, name, Side::Player);
    }
}

// The opponent's items are not reported: the other device would take its own for ours.
void BackgroundLayer::changeItemDataWithIndex(int tile, const std::string& name, Side owner, ItemArrival arrival)
{
    putItem(tile, name, owner, arrival);
    if (owner == Side::Player)
        reportItem(tile, name);
}

// The opponent's copy arrives twice, as the replay and as a report, in either order.
void BackgroundLayer::putItem(int tile, const std::string& name, Side owner, ItemArrival arrival)
{
    const TileDic record{.type = TileKind::Item, .item = name, .owner = owner};
    // The second arrival finds the record equal and stops here, so the picture is not drawn again.
    if (!isTile(tile) || m_tileInfoArray[tile] == record)
        return;
    m_tileInfoArray.set(tile, record);
    sprite(tile).drawToItem(name, owner, arrival);
}

void BackgroundLayer::reportItem(int tile, std::string_view name)
{
    if (!CommData::sharedObject().isMultiplayMode())
        return;
    if (!m_leftItems.placed) {
        CommMulti::sharedObject().sendPlaceItem(entryOf(tile), name);
        return;
    }
    logDebug("bMultiLeftItemMode add multiItemPositionArray type : {}", name);
    m_leftItems.placed->add(Dictionary::of({{"data", name}, {"pos", entryOf(tile)}}));
    // With a count of 3, the first two placements are only collected and the third sends all of
    // them.
    if (m_leftItems.placed->count() == m_leftItems.multiLeftItemCount)
        CommMulti::sharedObject().sendPlaceLeftItem(*m_leftItems.placed);
}

int BackgroundLayer::itemCopyToSameType(int source, int otherPiece)
{
    logDebug("same tile, item copy!");
    const int entry = entryOf(drawCopyTile(m_tileInfoArray, getTileItem(source), otherPiece));
    itemCopyToSameTypeOnTarget(source, entry);
    return entry;
}

void BackgroundLayer::itemCopyToSameTypeOnTarget(int source, int entry)
{
    // Both devices pass this check. The source must still hold an item, because flyCopy reads its
    // owner without asking.
    if (checkItemTileIndex(source) && isTile(tileOf(entry)) && checkLeftNormalCell())
        flyCopy(source, tileOf(entry));
}

void BackgroundLayer::flyCopy(int source, int target)
{
    constexpr float kTakeOff = 0.64f;
    // Taken by value, as the source tile may change before the copy lands.
    const TileDic original = m_tileInfoArray[source];
    // A tenth of a second for every 80 points: a target 400 points away is reached in 0.5 seconds,
    // after the 0.64 seconds of rising and hovering.
    const float flight = (pointOf(target) - pointOf(source)).length() / 80 * 0.1f;
    const Action path = sequence(moveBy(0.12f, {0, 88}), delay(kTakeOff - 0.12f), moveTo(flight, pointOf(target)));
    // The other device's report of this copy may have drawn the tile before the flight ends, icon and all.
    const TileDic copy{.type = TileKind::Item, .item = original.item, .owner = original.owner};
    // Shared because land and settle each hold their own copy of the captures, yet settle must see
    // what land found.
    const auto drawnAlready = std::make_shared<bool>(false);
    const auto land = [=, this] {
        // Has to be asked before changeItemDataWithIndex, which makes the record equal in either
        // case.
        sound().effectPlay("se_itemcopy_02");
        *drawnAlready = m_tileInfoArray[target] == copy;
        changeItemDataWithIndex(target, original.item, *original.owner, ItemArrival::Copied);
    };
    // Runs 0.12 seconds after landing, when the flying icon is about to go. The record is compared
    // again in case the tile was changed in between; an icon would then sit on the wrong tile.
    const auto settle = [=, this] {
        if (!*drawnAlready && m_tileInfoArray[target] == copy)
            sprite(target).addItemIcon(original.item);
    };

    sound().effectPlay("se_itemcopy_01");
    addAt(makeItemIcon(original.item), pointOf(source), Z::Copy)
        ->run(sequence(parallel(path, sequence(scaleTo(0.12f, 1.5f), scaleTo(0.12f, 1.3f))), call(land), scaleTo(0, 1),
                       scaleTo(0.04f, 1.5f), scaleTo(0.08f, 1), call(settle), removeSelf()));

    // The sparks have a carrier of their own, so that they neither swell with the icon nor vanish with it.
    constexpr float kSparksDie = 2;
    const auto carrier = addAt(make<Node>(), pointOf(source), Z::Copy);
    // Stays two seconds beyond the landing so that both bursts can die out. The second one waits
    // for the landing itself, 1.14 seconds for a flight of 400 points.
    carrier->run(sequence(path, delay(kSparksDie), removeSelf()));
    burst(*carrier, particlePath("common_starFollow.plist"),
          {.wait = kTakeOff, .seconds = flight + 0.12f, .z = 100, .scale = 2});
    burst(*carrier, particlePath("common_starExp.plist"),
          {.wait = kTakeOff + flight, .seconds = 0.3f, .z = 101, .scale = 3});
}

} // namespace pomo
