/*
 * Lets the player drag an item icon from the placement panel onto a board tile, with a magnifying
 * lens and markers that show where it may go. A touch on an icon sets m_placement.dragged, hides
 * the panel and adds the carried pictures; moves shift them and redraw the marker; the release
 * tries the tile and brings the panel back. The dragged index must be set before markers are
 * drawn, since they are judged for that item.
 */
#include "ingame_ui/PopupLayer.h"

#include "board/BackgroundLayer.h"
#include "board/TileSprite.h"
#include "ingame_ui/CMagnifier.h"
#include "ingame_ui/Props.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "placeitem/";
constexpr Size kLensSize{130, 130};
constexpr float kLensZoom = 1.6f;

// Marker is left out of kCarried because markers stay on their tiles; onBoardRemove clears them.
enum class DragTag { Pin = 7002, SmallCopy = 7003, Marker = 7004, Picture = 7006, Lens = 7007 };
enum class Z { Marker = 3, SmallCopy = 5, Lens = 7, Picture = 7, Pin = 8 };

/// What follows the finger, and how far above it.
constexpr std::pair<DragTag, float> kCarried[]{
    {DragTag::Pin, 0}, {DragTag::SmallCopy, 0}, {DragTag::Picture, 100}, {DragTag::Lens, 150}};

} // namespace

bool PopupLayer::onTouchBegan(const Touch& touch)
{
    if (m_placement.phase != Placement::Phase::Placing || m_placement.dragged)
        return false;
    // Placed items have no icon any more, so they cannot be picked up again.
    for (const int index : itemsLeft()) {
        if (itemPicture(index)->boundingBox().contains(touch.location)) {
            m_placement.dragged = index;
            hidePlaceInterface();
            showItemDrop(touch.location);
            return true;
        }
    }
    return false;
}

void PopupLayer::onTouchMoved(const Touch& touch)
{
    if (!m_placement.dragged)
        return;
    // The pin has no lift, so its position is the last point that was followed. Small steps
    // therefore add up until one axis reaches a full unit.
    const Vec2 step = touch.location - child(DragTag::Pin)->position();
    if (std::abs(step.x) < 1 && std::abs(step.y) < 1)
        return;
    followFinger(touch.location);
    onBoardDraw(touch.location);
}

void PopupLayer::onTouchEnded(const Touch& touch)
{
    if (!m_placement.dragged)
        return;
    const int index = *m_placement.dragged;
    const auto& name = m_placement.items[index];
    // The tile is changed only if the item is allowed there. If either call fails the icon stays,
    // and the item can be dragged again.
    if (m_board->canPlaceItem(m_board->getTileIndexWithPosition(touch.location), name) &&
        m_board->changeTileWithPosition(touch.location, name)) {
        sound().effectPlay("se_itemset_02");
        itemPicture(index)->removeFromParent();
    }
    showPlaceInterface();
    if (itemsLeft().empty())
        setEnemyItem();
}

void PopupLayer::showItemDrop(Vec2 finger)
{
    // The lens keeps showing every marker, while the board shows only the one under the finger.
    for (int tile = 1; tile <= kTileCount; ++tile)
        onBoardDrawWithIndex(tile);
    const auto lens = make<CMagnifier>(kLensSize);
    lens->setScaleFactor(kLensZoom);
    // The order matters: the markers are on the board and the panel is already hidden, while the
    // lens itself has not yet been added.
    lens->initWithCurrentScreen();
    add(lens, Z::Lens, DragTag::Lens);
    onBoardRemove();

    const auto& name = m_placement.items[*m_placement.dragged];
    add(makePicture(kFolder, "place_magnifier.png"), Z::Pin, DragTag::Pin)->setAnchor(anchor::kBottom);
    add(makeItemIcon(name), Z::SmallCopy, DragTag::SmallCopy)->setScale(0.7f);
    const auto picture = add(makeItemIcon(name), Z::Picture, DragTag::Picture);
    picture->setAnchor(anchor::kBottom);
    picture->setScale(1.2f);
    followFinger(finger);
}

// Needs all the carried nodes, so showItemDrop calls it last. For a finger at (200, 300) the
// picture goes to (200, 400) and the lens to (200, 450), while the lens still looks at (200, 300).
void PopupLayer::followFinger(Vec2 finger)
{
    for (const auto& [tag, lift] : kCarried)
        child(tag)->setPosition(finger + Vec2{0, lift});
    child<CMagnifier>(DragTag::Lens)->lookAt(finger);
}

// Also called when nothing is dragged, by setLeftItemSet and closePlacement. Once dragged is
// reset, later moves and the release of that touch are ignored.
void PopupLayer::endDrag()
{
    m_placement.dragged.reset();
    for (const auto& [tag, lift] : kCarried)
        removeChild(tag);
    onBoardRemove();
}

// The panel is hidden rather than removed because its icons record what is left. The timer stops
// too, so autoPlace cannot fire in the middle of a drag.
void PopupLayer::hidePlaceInterface()
{
    sound().effectPlay("se_itemset_01");
    child(Tag::Placement)->setVisible(false);
    runPlaceTimer(false);
}

void PopupLayer::showPlaceInterface()
{
    if (!m_placement.dragged)
        return;
    endDrag();
    child(Tag::Placement)->setVisible(true);
    runPlaceTimer(true);
}

void PopupLayer::onBoardDrawWithIndex(int tile)
{
    // A finger outside the board gives no valid tile, and then no marker is drawn.
    if (!isTile(tile))
        return;
    const bool allowed = m_board->canPlaceItem(tile, m_placement.items[*m_placement.dragged]);
    const std::string ending = checkLongTile(tile) ? "_long.png" : ".png";
    const auto marker =
        allowed ? makeGlow(kFolder, "place_onboard" + ending) : makePicture(kFolder, "place_noboard" + ending);
    addAt(marker, BackgroundLayer::pointOf(tile), Z::Marker, DragTag::Marker);
}

void PopupLayer::onBoardDraw(Vec2 finger)
{
    // Clearing first leaves at most one marker, the one under the finger.
    onBoardRemove();
    onBoardDrawWithIndex(m_board->getTileIndexWithPosition(finger));
}

void PopupLayer::onBoardRemove()
{
    removeChildren(DragTag::Marker);
}

} // namespace pomo
