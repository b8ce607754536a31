/*
 * Runs the stage in which the items are laid on the board before the game starts. A single-player
 * game goes straight to the player's panel; in multiplayer the master places first while the other
 * side waits for a notification. Either setLeftItemSet or the last successful drop in
 * PlacementDrag.cpp leads to setEnemyItem, and from there the paths meet in excuteAutoPlace, which
 * closes the stage and starts the game. m_placement.phase decides what a touch or notification may
 * do, and the icons still in the panel are the record of what is left to place.
 */
#include "ingame_ui/PopupLayer.h"

#include "board/BackgroundLayer.h"
#include "board/TileSprite.h"
#include "data/TrophyManager.h"
#include "ingame_ui/Props.h"
#include "match/GameMain.h"
#include "net/CommMulti.h"
#include "net/Notifications.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr char kFolder[] = "placeitem/";
constexpr int kBlanketCopies = 3;
constexpr int kBossSlotCopies = 3;
constexpr float kPlaceSeconds = 15;
constexpr float kGraceSeconds = 1;
constexpr char kGraceKey[] = "placementGrace";

constexpr int kTimeBarTag = 7001;
constexpr int kFirstItemTag = 7011;

enum class Z { Backdrop, TimeFrame, TimeBar, Item, Button };

using Names = std::vector<std::string>;

// The blanket counts three times, and empty or locked slots are dropped: blanket A with the slots
// B, empty and kLock gives A, A, A, B.
Names itemsOf(const std::string& blanket, const std::array<std::string, kItemSlotCount>& slots)
{
    Names items(kBlanketCopies, blanket);
    for (const auto& slot : slots) {
        if (!slot.empty() && slot != item::kLock)
            items.push_back(slot);
    }
    return items;
}

Names opponentItems()
{
    const auto& data = CommData::sharedObject();
    const auto enemy = data.getEnemyDic();
    const auto slot = [&](int index) { return enemy->getText(key::kItemSlots[index]); };
    auto items = itemsOf(enemy->getText(key::kBlanketType), {slot(0), slot(1), slot(2)});
    // Boss mode adds three copies of the first slot to the one itemsOf may have taken, so three
    // filled slots make 3 + 3 + 3 = 9 items.
    if (data.isBossPomoMode())
        items.insert(items.end(), kBossSlotCopies, slot(0));
    return items;
}

/// An opponent who left during placement may have laid some of its items already.
Names missingOpponentItems(const BackgroundLayer& board, const Names& playerItems)
{
    auto missing = opponentItems();
    // Removes one entry per call, so with one of three equal blankets on the board, two stay
    // missing. A name that is not in the list changes nothing.
    const auto strike = [&](std::string_view name) {
        if (const auto found = std::ranges::find(missing, name); found != missing.end())
            missing.erase(found);
    };
    for (const int tile : board.tiles().tilesOf(TileKind::Item)) {
        if (board.getTileOwner(tile) == Side::Enemy)
            strike(board.getTileData(tile));
    }
    // Fever tiles have no owner: the opponent's are those beyond the layout's one and the player's.
    const auto accountedFor = 1 + std::ranges::count(playerItems, item::kFeverAdd);
    // With four fever tiles and two among the player's items, 1 + 2 are accounted for and one is
    // struck. The count is signed, so fewer tiles than that simply skip the loop.
    for (auto count = std::ssize(board.tiles().tilesOf(TileKind::Fever)); count > accountedFor; --count)
        strike(item::kFeverAdd);
    return missing;
}

} // namespace

void PopupLayer::initPlaceItem()
{
    if (m_playOver)
        return;
    if (!CommData::sharedObject().isMultiplayMode())
        return placeItemDrawStart();

    // Both sides need the peer's report, the master after its own turn and the other side before
    // it, so the observer is set before the roles part.
    observe(note::kMultiPlaceItemManager, [this] { multiPlaceItemManager(); });
    if (m_pick.master)
        return placeItemDrawStart();
    m_placement.phase = Placement::Phase::WaitingToPlace;
    placeItemWaitStart([this] { placeItemDrawStart(); });
}

// The peer's report does not run takeOver: multiPlaceItemManager ends the wait and picks the next
// step itself.
void PopupLayer::placeItemWaitStart(std::function<void()> takeOver)
{
    showWaitNotice(Text::OpponentPlacing, Tag::Placement);
    if (auto* match = GameMain::current())
        match->beginWait(Wait::Placement, std::move(takeOver));
}

void PopupLayer::placeItemDrawStart()
{
    logDebug("waiting for the items to be placed");
    const auto& data = CommData::sharedObject();
    sound().voicePlayOneOf({"vo_itemset_01_b", "vo_itemset_02_c"});
    m_placement.phase = Placement::Phase::Placing;
    m_placement.items = itemsOf(data.getPlayerBlanket(), data.getPlayerAddSlots());
    // The blanket's three copies are always in the list, so subtracting them leaves the number of
    // filled slots: 5 items mean 2.
    TrophyManager::Instance().checkArchievementComplete(Achievement::SlotItems,
                                                        static_cast<int>(m_placement.items.size()) - kBlanketCopies);

    // The wait notice has the same tag as the panel, so it must go first, or child(Tag::Placement)
    // could find the notice.
    removeChild(Tag::Placement);
    const auto panel = add(make<Node>(), 0, Tag::Placement);
    panel->add(makeBackdrop(), Z::Backdrop);
    panel->addAt(makePicture(kFolder, "place_text.png"), fromCentre(-1, 76), Z::Backdrop);
    addButton(
        *panel, picturePath(kFolder, "place_btnAuto.png"), fromCentre(-2, -396), [this] { menuAutoCallBack(); },
        Z::Button);
    initPlaceTimer();
    initItemSprite();
}

void PopupLayer::initPlaceTimer()
{
    auto& panel = *child(Tag::Placement);
    constexpr Vec2 kBar = fromCentre(2, 11);
    panel.addAt(makePicture(kFolder, "place_timebar.png"), kBar, Z::TimeFrame);
    panel.addAt(make<Progress>(picturePath(kFolder, "place_timebar_full.png"), Progress::Fill::LeftToRight), kBar,
                Z::TimeBar, kTimeBarTag);
    runPlaceTimer(true);
}

// Both directions reset the bar to zero, so a timer that is switched on again gives the full 15
// seconds, not the rest of the last run.
void PopupLayer::runPlaceTimer(bool on)
{
    auto& bar = *child(Tag::Placement)->child<Progress>(kTimeBarTag);
    bar.stopActions();
    bar.setPercent(0);
    if (on)
        bar.run(sequence(progressTo(kPlaceSeconds, 100), call([this] { autoPlace(); })));
}

void PopupLayer::initItemSprite()
{
    constexpr std::array kColumns{0, -109, 109};
    for (int index = 0; const auto& name : m_placement.items) {
        // Rows of three fill from the middle, then left, then right. Index 4 gets column 4 % 3 = 1
        // and row 4 / 3 = 1, which is the offset (-109, -212), with tag 7015.
        const Vec2 place = fromCentre(kColumns[index % 3], -114 - 98 * (index / 3));
        child(Tag::Placement)->addAt(makeItemIcon(name), place, Z::Item, kFirstItemTag + index++);
    }
}

// Needs the panel to exist. The result is null once the item has been placed, because onTouchEnded
// removes its icon.
Node* PopupLayer::itemPicture(int index) const
{
    return child(Tag::Placement)->child(kFirstItemTag + index);
}

std::vector<int> PopupLayer::itemsLeft() const
{
    std::vector<int> left;
    for (int index = 0; index < std::ssize(m_placement.items); ++index) {
        if (itemPicture(index))
            left.push_back(index);
    }
    return left;
}

void PopupLayer::setLeftItemSet()
{
    if (m_placement.phase != Placement::Phase::Placing)
        return;
    // A dragged item keeps its icon in the hidden panel until it is dropped, so after the drag is
    // cancelled it still counts as left.
    endDrag();
    const auto left = itemsLeft();
    // The batch is announced with its size before the first random place is drawn, and the indices
    // are collected while the panel still exists.
    if (CommData::sharedObject().isMultiplayMode())
        setLeftItemSetMultiPlay(static_cast<int>(left.size()));
    for (const int index : left) {
        sound().effectPlay("se_itemset_02");
        m_board->addPlayerItemRandomPlace(m_placement.items[index]);
    }
    setEnemyItem();
}

// The peer takes the board's random places as one batch.
void PopupLayer::setLeftItemSetMultiPlay(int left)
{
    hidePlaceInterface();
    m_board->multiPlayerItemRandomPlaceSet(left);
}

void PopupLayer::setEnemyItem()
{
    // Leaving Placing first makes onTouchBegan and setLeftItemSet return early, so neither looks
    // for icons in the removed panel.
    m_placement.phase = Placement::Phase::Placed;
    removeChild(Tag::Placement);
    if (!CommData::sharedObject().isMultiplayMode())
        return setEnemyItemSinglePlay();

    // The master's opponent has yet to place, so the master waits; the other side is the last to
    // place and starts after one second. The wait is set up before the peer is told, because
    // multiPlaceItemManager drops a report that finds no placement wait.
    if (m_pick.master)
        placeItemWaitStart([this] { setEnemyItemSinglePlay(); });
    else
        after(kGraceKey, kGraceSeconds, [this] { excuteAutoPlace(); });
    CommMulti::sharedObject().sendPlaceItemTurnEnd();
}

void PopupLayer::setEnemyItemSinglePlay()
{
    // A peer that has reported its turn done has nothing missing, so the board is filled up only
    // without that report.
    if (!m_placement.peerDone) {
        for (const auto& name : missingOpponentItems(*m_board, m_placement.items))
            m_board->addEnemyItemRandomPlace(name);
    }
    excuteAutoPlace();
}

void PopupLayer::multiPlaceItemManager()
{
    auto* match = GameMain::current();
    if (!match || match->waitingFor() != Wait::Placement)
        return;
    match->endWait();
    m_placement.peerDone = true;
    // The same report means two things: in WaitingToPlace it is this side's turn, otherwise both
    // sides are done.
    if (m_placement.phase == Placement::Phase::WaitingToPlace)
        placeItemDrawStart();
    else
        excuteAutoPlace();
}

void PopupLayer::excuteAutoPlace()
{
    // Closing comes first, so neither the grace timer nor a late notification can start the game a
    // second time.
    closePlacement();
    m_board->drawNormalTypeFish();
    if (auto* match = GameMain::current())
        match->startGame();
}

void PopupLayer::closePlacement()
{
    endDrag();
    m_placement.phase = Placement::Phase::Closed;
    forget(note::kMultiPlaceItemManager);
    unschedule(kGraceKey);
    removeChild(Tag::Placement);
}

} // namespace pomo
