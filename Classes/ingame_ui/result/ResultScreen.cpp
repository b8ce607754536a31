/*
 * Shows the outcome of a game from m_result and books the rewards as the numbers on screen reach
 * the top bar. On a win, copies of the experience and gold fly up, the labels there are updated on
 * arrival, and the score counts up to include the pet bonus. Leaving early is allowed:
 * btnExitCallBack or guestExit calls settleRewards, and the due flags in m_result keep a reward
 * from being booked twice. The high-score screen reuses Tag::Result after the result panel has
 * gone.
 */
#include "ingame_ui/PopupLayer.h"

#include "data/Screens.h"
#include "data/Settings.h"
#include "ingame_ui/Props.h"
#include "ingame_ui/result/ResultScenery.h"
#include "match/GameMain.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr char kFolder[] = "winlose/";
constexpr char kCountUpKey[] = "countUp";
constexpr int kScoreTag = 8003;
constexpr float kCountUpSeconds = 0.68f;
constexpr float kExpSeconds = 2.56f;
constexpr float kGoldSeconds = 2.68f;
constexpr Vec2 kExpTarget = fromCentre(-184, 429);
constexpr Vec2 kGoldTarget = fromCentre(208, 429);
constexpr Color kLossGrey{136, 114, 106};
constexpr Color kMissionBlue{204, 255, 255};
constexpr Color kPercentYellow{225, 223, 145};

// Backdrop and Screen order the children of the layer, the rest those of a panel. The gap after
// Board leaves room for the scenery, which uses 1 to 4.
enum class Z { Board, Exit = 4, Backdrop = 49, Screen = 50, Bar = 60, Track, Progress, Words, Number, Flying };

// 30 of 120 gives 25. A maximum of zero or less gives 0 instead of a division by zero.
float percentOf(int part, int whole)
{
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) * 100 : 0;
}

std::string percentText(float percent)
{
    // Rounds to whole percent, so 33.4 becomes "33%" and 99.6 already reads "100%".
    return formatText("%.0f%%", {percent});
}

void showDailyMission(Node& panel)
{
    constexpr char kWeekly[] = "main/weekly/";
    constexpr Vec2 kBar = fromCentre(-21, -195);
    panel.addAt(makePicture(kWeekly, "weekly_present.png"), fromCentre(174, -195), Z::Words);
    panel.addAt(makePicture(kWeekly, "weekly_barclean.png"), kBar, Z::Track);

    const auto& data = CommData::sharedObject();
    // A guest or a player without a mission still gets the present and the empty track drawn
    // above.
    if (data.isGuestMode() || data.getDailyMissionCurrentType() == DailyGoal::None)
        return;
    const int progress = data.getDailyMissionCurrentProgress();
    const int count = data.getDailyMissionCurrentCount();
    const auto bar = make<Progress>(picturePath(kWeekly, "weekly_bar.png"), Progress::Fill::LeftToRight);
    // The bar fills from empty in 0.6 seconds, while the words show the final numbers at once: 2
    // of 5 runs to 40 percent beside "(2/5)".
    panel.addAt(bar, kBar, Z::Progress)->run(progressTo(0.6f, percentOf(progress, count)));
    const auto words = formatText("%s (%d/%d)", {data.getDailyMissionCurrentString(), progress, count});
    const auto label = panel.addAt(makeLabel(words, Font::Bold, 18, kMissionBlue), kBar, Z::Words);
    label->setOutline(kOutlineInk, 2);
    label->setMaxWidth(bar->size().width - 20);
}

/// A copy of the number that arrives in the top bar after `seconds`.
Ref<Label> flyToTopBar(Node& panel, const Label& number, Vec2 via, Vec2 target, float seconds)
{
    constexpr float kLeg = 0.36f;
    // Counts back from the arrival: for 2.56 seconds the copy waits 1.84 and then flies two legs
    // of 0.36. An arrival time below 0.72 would make the wait negative.
    const float wait = seconds - 2 * kLeg;
    auto copy = panel.addAt(makeLabel(number.text(), Font::Display, 30, number.color()), number.position(), Z::Flying);
    copy->setOutline(kOutlineInk, 3);
    // The copy lies exactly on the original number, so it stays hidden until it takes off.
    copy->setVisible(false);
    copy->run(sequence(delay(wait), show(), easeIn(moveTo(kLeg, via), 1.5f), moveTo(kLeg, target), fadeOut(0.08f)));
    CommUtil::particleMake(*copy, particlePath("common_starFollow.plist"), wait, 2 * kLeg, copy->size().centre(), -1,
                           false);
    return copy;
}

/// The label pops as `book` runs, amid a burst of stars.
void popAndBook(Node& panel, Label& label, Vec2 stars, float seconds, std::function<void()> book)
{
    // The booking runs at the peak of the pop, 0.04 seconds after the number lands, so the text
    // changes while the label is largest.
    label.run(sequence(delay(seconds), scaleTo(0.04f, 1.1f), call(std::move(book)), scaleTo(0.04f, 1)));
    burst(panel, particlePath("common_starExp.plist"), {.at = stars, .wait = seconds, .seconds = 0.2f, .z = Z::Flying});
}

} // namespace

void PopupLayer::initResult()
{
    auto& data = CommData::sharedObject();
    const bool win = m_result.win;
    if (win && data.isBossPomoMode())
        data.setBossPomoCompleted(true);
    if (!settings().getBool(setting::kMultiTutorial))
        data.setTouturialGamePlayCompleted(true);
    sound().voicePlay(win ? "vo_gameover_02_c" : "vo_gameover_03_a");
    if (!win)
        sound().effectPlay("se_gameover_03");

    add(makeBackdrop(), Z::Backdrop);
    auto& panel = *add(make<Layer>(), Z::Screen, Tag::Result);
    panel.setScale(0);
    panel.run(scaleTo(0.2f, 1));
    panel.addAt(makePicture(kFolder, "win_same_back.png"), fromCentre(0, 15), Z::Board);
    displayTopInfo(panel);
    showDailyMission(panel);
    addButton(
        panel, picturePath(kFolder, "win_btn_exit.png"), fromCentre(0, -282), [this] { btnExitCallBack(); }, Z::Exit);

    // A win starts from the score without the pet bonus, and petBonusResult counts it up later. A
    // loss shows the stake instead, such as "-300".
    const auto score = win ? CommUtil::commaMake(m_result.score) : formatText("-%d", {m_result.lostStake});
    // Anchored at the right, so added digits extend to the left during the count. The tag lets
    // petBonusResult and btnExitCallBack find the label again.
    panel.addAt(makeLabel(score, Font::Display, 50, kNumberOrange, anchor::kRight), fromCentre(89, 195), Z::Number,
                kScoreTag);
    const Color color = win ? kPaleCream : kLossGrey;
    const auto exp = panel.addAt(makeNumber(m_result.rewards.exp, 30, color), fromCentre(-70, -129), Z::Number);
    const auto gold = panel.addAt(makeNumber(m_result.rewards.gold, 30, color), fromCentre(122, -129), Z::Number);
    // A loss has no flying numbers and no pet bonus; what is due is settled when the player
    // leaves.
    if (!win)
        return ResultLose(panel);

    ResultWin(panel);
    sound().effectPlayWithDelay(*flyToTopBar(panel, *exp, fromCentre(-117, 30), kExpTarget, kExpSeconds),
                                "se_gameover_05", kExpSeconds);
    flyToTopBar(panel, *gold, fromCentre(162, 30), kGoldTarget, kGoldSeconds);
    petBonusResult(panel);
}

void PopupLayer::displayTopInfo(Node& panel)
{
    auto& data = CommData::sharedObject();
    const auto at = [](float x) { return fromCentre(x, 434); };
    panel.addAt(makePicture(kFolder, "win_highbar.png"), fromCentre(0, 436), Z::Board);
    panel.addAt(makePicture("main/", "main_level_light.png"), at(-268), Z::Track);
    // Level and experience come from the values saved in m_result, because the profile may already
    // hold the server's new ones.
    auto& level = *panel.addAt(makeNumber(m_result.oldLevel, 35, kNumberOrange), at(-268), Z::Number);

    const float oldPercent = percentOf(m_result.oldExp, m_result.oldMaxExp);
    auto& bar = *panel.addAt(
        make<Progress>(picturePath("main/", "main_level_bar_full.png"), Progress::Fill::LeftToRight), at(-160), Z::Bar);
    bar.setPercent(oldPercent);
    auto& percent = *panel.addAt(makeLabel(percentText(oldPercent), Font::Display, 22, kPercentYellow, anchor::kRight),
                                 at(-104), Z::Number);
    percent.setOutline(kOutlineInk, 2);

    panel.addAt(makeNumber(data.isGuestMode() ? 0 : data.getUserRuby(), 23, kPaleGold, anchor::kRight), at(74),
                Z::Number);
    auto& gold = *panel.addAt(makeNumber(data.getUserGold(), 23, kPaleGold, anchor::kRight), at(280), Z::Number);
    if (!m_result.win)
        return;

    // The captured labels are children of the same panel as the label that runs the action, so
    // they are there when it fires. If the panel is removed earlier the action goes with it, and
    // settleRewards does the booking.
    popAndBook(panel, percent, kExpTarget, kExpSeconds, [this, &data, &level, &bar, &percent] {
        // Booking comes before the profile is read. After a new level the percentage refers to
        // that level's maximum, so the bar may drop: 20 of 200 shows 10.
        bookExp();
        const float newPercent =
            data.isGuestMode() ? 0 : percentOf(data.getUserLeftExp(), data.getUserCurrentLevelMaxExp());
        level.setText(std::to_string(data.getUserLevel()));
        percent.setText(percentText(newPercent));
        bar.setPercent(newPercent);
    });
    popAndBook(panel, gold, kGoldTarget, kGoldSeconds, [this, &data, &gold] {
        bookGold();
        gold.setText(std::to_string(data.getUserGold()));
    });
}

void PopupLayer::petBonusResult(Node& panel)
{
    const auto badge = panel.addAt(make<Node>(), fromCentre(0, 146), Z::Number);
    badge->run(sequence(scaleTo(0.84f, 1.2f), scaleTo(0.12f, 0.9f), scaleTo(0.08f, 1)));
    badge->add(makePicture(kFolder, "win_petbonus.png"));
    const auto percent = formatText("%.2f", {CommData::sharedObject().GetPetBonus()});
    badge->addAt(makeLabel(percent, Font::Display, 30, kBrightYellow, anchor::kRight), {98, -1});
    // The parts stay invisible while the badge grows to 1.2 and fade in as it shrinks, so it seems
    // to land on the panel.
    for (const auto& part : badge->children())
        transparent(part)->run(sequence(delay(0.84f), fadeIn(0.12f)));

    auto& score = *panel.child<Label>(kScoreTag);
    // The badge is at rest after 0.84 + 0.12 + 0.08 = 1.04 seconds, and the count begins 0.2
    // later. The delay and the count share one key, so a single unschedule stops whichever is
    // active.
    score.after(kCountUpKey, 1.24f, [this, &score] { petBonusSumAction(score); });
}

void PopupLayer::petBonusSumAction(Label& label)
{
    m_result.shownScore = m_result.score;
    label.everyFrame(kCountUpKey, [this, &label](float dt) { scoreSchedule(label, dt); });
}

// Spreads the bonus evenly over 0.68 seconds, whatever the frame rate. From 1000 to 1200, a frame
// of 0.02 seconds adds about 5.88 and the label shows 1005 in whole points.
void PopupLayer::scoreSchedule(Label& label, float dt)
{
    const double target = m_result.rankScore;
    m_result.shownScore = std::min(m_result.shownScore + dt * (target - m_result.score) / kCountUpSeconds, target);
    label.setText(CommUtil::commaMake(std::floor(m_result.shownScore)));
    // std::min lands on the target itself, so the exact comparison is met at the end. Without a
    // bonus the first frame already finishes.
    if (m_result.shownScore == target)
        label.unschedule(kCountUpKey);
}

void PopupLayer::btnExitCallBack()
{
    if (CommData::sharedObject().isGuestMode()) {
        // Ends the count whether it is running or still waiting for its start.
        child(Tag::Result)->child(kScoreTag)->unschedule(kCountUpKey);
        // The box dims the screen under it, this button too, and takes it along when the back key closes it.
        showMessage(*this, Text::GuestSignInOffer, [this] { guestExit(); });
        return;
    }
    // Removing the panel also ends the actions that would have booked the rewards, so they are
    // settled first.
    settleRewards();
    removeChild(Tag::Result);
    if (auto* match = GameMain::current())
        match->highscoreCheck();
}

void PopupLayer::guestExit()
{
    // Books whatever the animations have not, before the scene is replaced.
    settleRewards();
    input().removeAllListeners();
    director().replaceScene(scenes().login());
}

void PopupLayer::initHighscore()
{
    sound().voicePlay("vo_gameover_06_a");
    sound().effectPlay("se_gameover_06");

    // Uses the result panel's tag, which is free because btnExitCallBack removes that panel before
    // it calls highscoreCheck.
    auto& panel = *add(make<Node>(), Z::Screen, Tag::Result);
    panel.add(makeBackdrop(), Z::Board);
    decorateHighscore(panel);
    panel.addAt(makeNumber(CommData::sharedObject().getHighScore(), 50, kNumberOrange, anchor::kRight),
                fromCentre(110, -150), Z::Number);
    const auto leave = [] {
        if (auto* match = GameMain::current())
            match->gameEndSceneChange();
    };
    addButton(panel, picturePath("highscore/", "highscore_btn_exit.png"), fromCentre(0, -282), leave, Z::Exit);
}

} // namespace pomo
