/*
 * Changes what lies on the tiles during play: reveals the special tiles, lets fish be eaten and
 * grow back, and turns normal tiles into friend, hell, fever or fireworks tiles. Much of the
 * drawing happens after a delay, while the records can change at any moment. Delayed fish steps
 * therefore ask holdsFish again when their time comes. The random forms only draw an entry and
 * pass it to the target forms, so both devices run the same code.
 */
#include "board/BackgroundLayer.h"

#include "board/TileRules.h"
#include "board/TileSprite.h"
#include "data/CommData.h"
#include "match/Stage.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr float kRevealGap = 0.05f;
constexpr float kFishRegrowth = 1.2f;
constexpr int kRemadeSerial = 100;
constexpr int kAddedSerial = 2;

using Face = void (TileSprite::*)();

// Null marks a kind with nothing to reveal. drawOtherTypeDraw uses that as its filter, and
// drawOtherTypeExecute calls the result unchecked, so it must be given one of the kinds listed.
Face revealedFace(TileKind kind)
{
    switch (kind) {
    case TileKind::Friend: return &TileSprite::drawToFriend;
    case TileKind::Hit: return &TileSprite::drawToHit;
    case TileKind::Gold: return &TileSprite::drawToGold;
    case TileKind::Fever: return &TileSprite::drawToFever;
    case TileKind::Hell: return &TileSprite::drawToHell;
    default: return nullptr;
    }
}

} // namespace

void BackgroundLayer::drawOtherTypeTile()
{
    // Comes first because the drawing picks its faces from the kinds in the map.
    settleSpecialTiles(m_tileInfoArray);
    drawOtherTypeDraw();
}

void BackgroundLayer::drawOtherTypeDraw()
{
    float wait = 0;
    for (int tile = 1; tile <= kTileCount; ++tile) {
        if (revealedFace(getTileType(tile))) {
            drawOtherTypeExecute(getTileType(tile), tile, wait);
            // Grows only for tiles that are revealed, so plain tiles leave no pause: the third
            // special tile starts at 0.1 seconds wherever it lies.
            wait += kRevealGap;
        }
    }
}

void BackgroundLayer::drawOtherTypeExecute(TileKind kind, int tile, float wait)
{
    TileSprite& picture = sprite(tile);
    // The face is chosen now, not when the flip runs, so a later change of the record does not
    // alter it.
    picture.run(sequence(delay(wait), call([&picture] { picture.drawTileEffect(); }),
                         TileSprite::flip([&picture, face = revealedFace(kind)] { (picture.*face)(); })));
}

void BackgroundLayer::drawNormalTypeFish()
{
    float wait = 0;
    for (const int tile : m_tileInfoArray.tilesOf(TileKind::Normal)) {
        drawFishAfter(tile, wait);
        wait += kRevealGap;
    }
}

// A fever star only hides the fish for a moment.
bool BackgroundLayer::holdsFish(int tile) const
{
    const TileKind kind = getTileType(tile);
    return kind == TileKind::Normal || kind == TileKind::FeverOpen || kind == TileKind::FeverTouched;
}

void BackgroundLayer::drawFishAfter(int tile, float wait, bool regrown)
{
    // Kind and count are read when the wait is over, as the tile may hold an item by then or a
    // different number of fish.
    runAfter(wait, [=, this] {
        if (holdsFish(tile))
            sprite(tile).drawToNormalWithFish(getMiniFishCount(tile), regrown);
    });
}

void BackgroundLayer::updateFishOnNormal(int tile, bool withEffect, float wait)
{
    runAfter(wait, [=, this] {
        if (!holdsFish(tile))
            return;
        sprite(tile).removeFishOnNormal();
        if (withEffect)
            sprite(tile).drawFishHit();
        const int count = getMiniFishCount(tile);
        if (count < 1 || count > kMaxFish)
            logDebug("unexpected fish count {} on tile {}", count, tile);
        // The record has the new count at once, while the picture stays bare for 1.2 seconds. With
        // a wait of 0.5 the new fish show up after 1.7 seconds.
        m_tileInfoArray.setFish(tile, nextFishCount(count));
        drawFishAfter(tile, kFishRegrowth, true);
    });
}

void BackgroundLayer::changeTileToNormal(int tile)
{
    if (!isTile(tile))
        return;
    // The tile looks bare although its record already counts one fish; changeTileToNormalWithFish
    // draws it later.
    sprite(tile).drawToNormal();
    m_tileInfoArray.setKind(tile, TileKind::Normal);
    m_tileInfoArray.setFish(tile, 1);
}

// Comes a while after the tile was eaten bare: whatever has been put on it since then stays.
void BackgroundLayer::changeTileToNormalWithFish(int tile)
{
    if (!holdsFish(tile))
        return;
    // Keeps the present kind, so that an open or touched star stays one until closeStar turns it
    // back.
    m_tileInfoArray.set(tile, {.type = getTileType(tile), .data = kRemadeSerial, .mini = 1});
    drawFishAfter(tile, 0.5f);
}

void BackgroundLayer::changeTileToFacebook(int tile, Side opener, int friendIndex)
{
    constexpr Size kPhoto{60, 60};
    const auto entry = CommData::sharedObject().getFriendDicAtIndex(friendIndex);
    // An unknown friend index leaves the tile as it was.
    if (!isTile(tile) || !entry)
        return;
    sprite(tile).drawToOpenFriend(makeProfilePhoto(*entry, kPhoto), opener);
    m_tileInfoArray.setKind(tile, TileKind::FriendOpen);
}

void BackgroundLayer::addHellTileNumber(int tile)
{
    if (!isTile(tile))
        return;
    m_tileInfoArray.set(tile, {.type = TileKind::Hell, .data = kAddedSerial});
    sprite(tile).removeFishOnNormal();
    sprite(tile).drawToHell();
}

// Does not check the tile: placePlayerItem and putPeerItem hand over only tiles already drawn or
// checked.
void BackgroundLayer::putFeverTile(int tile)
{
    logDebug("fever add!");
    m_tileInfoArray.set(tile, {.type = TileKind::Fever, .data = kAddedSerial});
    // Clears everything the picture carries, where the hell and friend tiles remove just the fish.
    sprite(tile).removeAllChildren();
    sprite(tile).drawToFever();
}

int BackgroundLayer::addFriendTileRandomPlace()
{
    const int entry = entryOf(drawNormalTile(m_tileInfoArray));
    addFriendTileOnTarget(entry);
    return entry;
}

void BackgroundLayer::addFriendTileOnTarget(int entry)
{
    const int tile = tileOf(entry);
    // Also ends a random placement that found no normal tile; its caller still gets the entry
    // back.
    if (!isTile(tile) || !checkLeftNormalCell())
        return;
    // The count starts at kLayoutFriendTiles, so added friend tiles are numbered on from those of
    // the layout.
    m_tileInfoArray.set(tile, {.type = TileKind::Friend, .data = ++m_friendTileCount});
    sprite(tile).removeFishOnNormal();
    drawOtherTypeExecute(TileKind::Friend, tile, 0.2f);
}

int BackgroundLayer::addFireworksFishRandomPlace(float wait)
{
    logDebug("addFireworksFishRandomPlace!");
    const int entry = entryOf(drawNormalTile(m_tileInfoArray));
    addFireworksFishOnTarget(wait, entry);
    return entry;
}

void BackgroundLayer::addFireworksFishOnTarget(float wait, int entry)
{
    logDebug("addFireworksFishOnTarget! : {}", entry);
    const int tile = tileOf(entry);
    if (!isTile(tile) || !checkLeftNormalCell())
        return;
    // Recorded before the fish has fallen, so no other draw for a normal tile picks this one and a
    // pending regrowth leaves it alone.
    m_tileInfoArray.set(tile, {.type = TileKind::OnFish, .data = kRemadeSerial});
    dropFish(tile, wait);
    // 0.78 is the fall of 0.24, the swelling of 0.04 and the shrinking of 0.5 seconds: the resting
    // fish appears as the falling one is removed.
    sprite(tile).drawRestingFish(wait + 0.78f);
}

void BackgroundLayer::dropFish(int tile, float wait)
{
    constexpr float kFall = 0.24f;
    constexpr int kTrailZ = 60;
    const Vec2 point = pointOf(tile);
    // Shared by the fish and the carrier of its sparks, so that the two come down together.
    const Action fall = sequence(delay(wait), bounceOut(moveTo(kFall, point)));

    addAt(makeFireworksFish(), {point.x, size().height + 10}, Z::FallingFish)
        ->run(sequence(fall, scaleTo(0.04f, 1.7f), scaleTo(0.5f, 1),
                       call([=, this] { sprite(tile).removeFishOnNormal(); }), removeSelf()));

    const auto carrier = addAt(make<Node>(), {point.x, size().height + 13}, Z::FallingFish);
    // Stays for another 0.24 seconds after the fall, as long as the burst on the ground lasts.
    carrier->run(sequence(fall, delay(kFall), removeSelf()));
    burst(*carrier, particlePath("fireworks_pieFollow.plist"),
          {.seconds = kFall, .z = kTrailZ, .scale = 1, .additive = true});
    burst(*carrier, particlePath("fireworks_pieTouchGround.plist"),
          {.wait = wait + kFall, .seconds = kFall, .z = kTrailZ, .scale = 1.2f, .additive = true});
}

} // namespace pomo
