/*
 * Sets up the board and answers lookups on it. Construction lays the backdrop, draws a map, makes
 * a sprite for each position from start to goal, then starts listening for touches and for the
 * other device. Map and sprites share the position as key, so a record and its picture are found
 * by the same number.
 */
#include "board/BackgroundLayer.h"

#include "board/FeverStage.h"
#include "board/TileRules.h"
#include "board/TileSprite.h"
#include "data/CommData.h"
#include "data/Ui.h"

namespace pomo {
namespace {

// Each row stands in front of the one above it.
int zOf(int position)
{
    constexpr int kFront = 100;
    if (position == kGoalTile)
        return kFront;
    // The start tile gets 100 - kTileCount, behind the tiles, whose entries run from 0 to
    // kTileCount - 1.
    return kFront - (position == kStartTile ? kTileCount : entryOf(position));
}

} // namespace

BackgroundLayer::BackgroundLayer() : m_friendTileCount(kLayoutFriendTiles)
{
    initBackground();
    seedRandom(static_cast<std::uint32_t>(calendar().seconds()));
    m_tileInfoArray = initData();
    initGameTile();

    // Not swallowing leaves the touch to other listeners as well; outside fever time touchStarsAt
    // ignores it.
    listenToTouches({.began =
                         [this](const Touch& touch) {
                             touchStarsAt(touch.location);
                             return true;
                         },
                     .swallows = false});
    observePeer();
}

// Defined here, where FeverStage and TileSprite are complete; the header only declares them.
BackgroundLayer::~BackgroundLayer() = default;

void BackgroundLayer::initBackground()
{
    const Vec2 centre = size().centre();
    const bool boss = CommData::sharedObject().isBossPomoMode();
    addAt(makePicture("ingame/", "background_top.png"), centre + Vec2{0, 452}, Z::Trim, Tag::BackgroundTop);
    addAt(makePicture("ingame/", boss ? "background_boss.png" : "background.png"), centre, Z::Background,
          Tag::Background);
    addAt(makePicture("ingame/", "background_cheer.png"), centre + Vec2{0, -512}, Z::Trim);
}

void BackgroundLayer::initGameTile()
{
    // Pushed in ascending order, because sprite() uses the position as index.
    for (int position = kStartTile; position <= kGoalTile; ++position) {
        const int tag = static_cast<int>(Tag::FirstPosition) + position;
        m_tileSpriteArray.push_back(add(make<TileSprite>(position), zOf(position), tag));
    }
}

TileSprite& BackgroundLayer::sprite(int position) const
{
    return *m_tileSpriteArray.at(position);
}

int BackgroundLayer::getTileIndexWithPosition(Vec2 point) const
{
    // The start is returned untested, as the answer for a miss.
    int position = kGoalTile;
    while (position > kStartTile && !sprite(position).boundingBox().contains(point))
        --position;
    return position;
}

int BackgroundLayer::getHellTargetTile(int excluded) const
{
    return drawHellTarget(m_tileInfoArray, excluded);
}

int BackgroundLayer::getNormalRandomToHellTile() const
{
    return drawNewHellTile(m_tileInfoArray);
}

std::vector<Vec2> BackgroundLayer::getOpendFriendTileArray() const
{
    std::vector<Vec2> points;
    for (const int tile : m_tileInfoArray.tilesOf(TileKind::FriendOpen))
        points.push_back(pointOf(tile));
    return points;
}

} // namespace pomo
