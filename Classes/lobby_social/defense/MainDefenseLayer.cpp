/*
 * Shows the player's defense set with the results it brought, and pays out their ranking points.
 * The posts held by CommData are the shared state: the total, the list and the payout all read
 * them. Collecting runs as a chain in which each reply starts the next step: credit the points,
 * delete the posts, report the daily goal, close. Credited results are remembered until their
 * deletion succeeds, so that the same points are not offered twice.
 */
#include "lobby_social/defense/MainDefenseLayer.h"

#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/DailyGoals.h"
#include "lobby/LobbyLayout.h"
#include "lobby_shop/pomos/PomoShowcase.h"
#include "lobby_social/defense/DefenseSet.h"
#include "lobby_social/defense/HistoryTableDataSource.h"
#include "lobby_social/defense/MainDefSetLayer.h"
#include "lobby_social/defense/PaidResults.h"
#include "match/Rules.h"

namespace pomo {

using namespace defense;

namespace {

constexpr char kFolder[] = "main/history/";
constexpr Vec2 kFlightEnd{82, -440};

// The editor lies above the history list, which it covers while it is open.
enum class Z { Background = 0, Content = 4, History = 6, Editor = 20 };

// Adds up the posts held at the moment of the call: 12, 8 and 5 give 25, and no posts give 0. The
// shown total and the amount sent both come from here.
int earnedPoints()
{
    const auto& data = CommData::sharedObject();
    int sum = 0;
    for (int index = 0; index < data.getPostCount(); ++index)
        sum += data.getPostDicAtIndex(index)->getInt(key::kRankPoint);
    return sum;
}

} // namespace

MainDefenseLayer::MainDefenseLayer() : CommPopup(kFlightEnd, kFlightEnd, {285, 370})
{
    setKeyboardEvent(*this);
    content().addAt(makePicture(kFolder, "history_backimage.png"), fromCentre(1, -46), Z::Background);
    addCard();
    reloadPlayerInfo();

    // The label and the button must exist before checkHistory(), whose replies write the total
    // into the one and may remove the other. Until then the total reads 0.
    content()
        .addAt(makeLabel("0", Font::Display, 37, ink::kYellow, anchor::kRight), fromCentre(25, -388), Z::Content,
               Tag::Points)
        ->setMaxWidth(160);
    addButton(
        content(), picturePath(kFolder, "history_buttonCollect.png"), fromCentre(210, -383), [this] { collectScore(); },
        Z::Content, Tag::Collect);
    checkHistory();
}

// Drawn once. What a change of the set can alter belongs in reloadPlayerInfo(), which runs again.
void MainDefenseLayer::addCard()
{
    const auto player = CommData::sharedObject().getPlayerDic();
    const int stake = plainStake(player->getInt(key::kLevel));
    content().addAt(makeLevel(*player), fromCentre(-155, 296), Z::Content);
    content().addAt(makeLabel(std::to_string(stake), Font::Bold, 30, kNameInk, anchor::kLeft), fromCentre(8, 288),
                    Z::Content);
    for (const int x : {43, 236})
        content().addAt(makeRating(), fromCentre(x, 230), Z::Content);
    addButton(
        content(), picturePath(kFolder, "history_buttonSetchange.png"), fromCentre(207, 287),
        [this] { btnSetChangeCallback(); }, Z::Content);
}

void MainDefenseLayer::reloadPlayerInfo()
{
    // Removing by tag first lets the same code serve the first drawing, when there is nothing to
    // remove, and every later one without stacking pictures.
    const auto replace = [this](Number tag, const Ref<Sprite>& picture, Vec2 offset) {
        content().removeChild(tag);
        return content().addAt(picture, fromCentre(offset), Z::Content, tag);
    };
    const auto player = CommData::sharedObject().getPlayerDic();
    const std::string blanket = player->getText(key::kBlanketType);
    const std::string hat = player->getText(key::kPomoType);
    replace(Tag::Pomo, CommUtil::pomoMakeWithAnimation(blanket, hat, kPomoScale), {-200, 216});
    replace(Tag::PomoName, makePomoName(hat), {-207, 145})->setScale(kPomoNameScale);

    // The first half of the slots repeats the blanket's name, and the second half takes the
    // player's item slots from 0 on. With three slots per half, slot 4 shows item slot 1 at x =
    // -87 + 264 = 177 under tag 5015.
    for (int slot = 0; slot < 2 * kItemSlotCount; ++slot) {
        const std::string name =
            slot < kItemSlotCount ? blanket : player->getText(key::kItemSlots[slot - kItemSlotCount]);
        replace(static_cast<int>(Tag::FirstSlot) + slot, CommUtil::itemBlueSlotMake(name, 0.8f),
                {-87 + 66 * slot, 162});
    }
}

// The editor goes into this popup's content under the tag that MainDefSetLayer::find() looks for
// while a record is open.
void MainDefenseLayer::btnSetChangeCallback()
{
    content().add(MainDefSetLayer::create(), Z::Editor, LobbyTag::DefenseEditor);
}

// If the results cannot be fetched, there is nothing to collect, so the button goes and the total
// stays at 0.
void MainDefenseLayer::checkHistory()
{
    request(*this, {.send = [](CommNet& net) { net.requestPostInfo(PostFilter::DefenseResults); },
                    .commands = {Command::PostList},
                    .reply = note::kCompletedPostList,
                    .onReply = [this] { completedPostList(); },
                    .error = note::kErrorPostList,
                    .onFailure = [this] { content().removeChild(Tag::Collect); }});
}

void MainDefenseLayer::completedPostList()
{
    // Results that were credited earlier but not deleted are taken out before the count and the
    // total are read, or their points would be offered again. Their deletion is retried without a
    // message; if it fails once more, they stay remembered for the next opening.
    if (const auto paid = dropPaidResults(); !paid.empty()) {
        request(*this, {.send = [paid](CommNet& net) { net.requestDeletePosts(paid); },
                        .commands = {Command::TakePost},
                        .reply = note::kCompletedDeletePost,
                        .onReply = [paid] { forgetPaidResults(paid); },
                        .indicator = Indicator::None,
                        .message = std::nullopt});
    }
    // With no results left the button goes, no list is built and the total keeps its 0.
    if (CommData::sharedObject().getPostCount() == 0)
        return content().removeChild(Tag::Collect);
    content().child<Label>(Tag::Points)->setText(std::to_string(earnedPoints()));
    historyTable();
}

void MainDefenseLayer::historyTable()
{
    content().addAt(make<TableView>(make<HistoryTableDataSource>(), Size{580, 379}, TableView::Direction::Vertical),
                    fromCentre(-290, -340), Z::History, Tag::History);
}

// The button is there before the results arrive, so an early press finds no posts and must send
// nothing. The indicator is kept up because further requests follow; closeDefLayer() takes it down
// at the end.
void MainDefenseLayer::collectScore()
{
    if (CommData::sharedObject().getPostCount() == 0)
        return;
    request(*this, {.send = [](CommNet& net) { net.requestUpdateRank(earnedPoints(), true); },
                    .commands = {Command::UpdateRanking},
                    .reply = note::kRankingPointUpdateCompleted,
                    .onReply = [this] { rankingPointUpdateCompleted(); },
                    .indicator = Indicator::Kept});
}

// The points are counted now. Whatever fails from here on, the popup must not offer them again.
void MainDefenseLayer::rankingPointUpdateCompleted()
{
    // The keys are copied and remembered before the deletion is sent. If it fails, or its reply
    // never comes, the record of what was paid is already there for completedPostList() to use.
    const PostKeys paid = storedResults();
    rememberPaidResults(paid);
    request(*this, {.send = [](CommNet& net) { net.requestDeleteAllPost(); },
                    .commands = {Command::TakePost},
                    .reply = note::kCompletedDeletePost,
                    .onReply =
                        [this, paid] {
                            // Forgotten on success alone. A failed deletion skips this but still
                            // goes on to the daily goal, since the points were credited either
                            // way.
                            forgetPaidResults(paid);
                            checkDailyMission();
                        },
                    .error = note::kErrorPostList,
                    .indicator = Indicator::Kept,
                    .message = std::nullopt,
                    .onFailure = [this] { checkDailyMission(); }});
}

void MainDefenseLayer::checkDailyMission()
{
    // Also after a failed deletion, which has taken it down.
    CommLoading::showLoading();
    reportDailyGoal(DailyGoal::CollectDefense, CommData::sharedObject().getPostCount(),
                    [record = Weak<MainDefenseLayer>(this)] {
                        // The record may be gone by the time the goal has been reported, so it is
                        // reached through a weak reference.
                        if (record)
                            record->closeDefLayer();
                    });
}

// Ends the chain. The notice to reload the ranking comes last, when the points have long been
// credited and the popup has been told to go.
void MainDefenseLayer::closeDefLayer()
{
    CommLoading::closeLoading();
    removePopupLayer();
    notifications().post(note::kReloadRankNotification);
}

} // namespace pomo
