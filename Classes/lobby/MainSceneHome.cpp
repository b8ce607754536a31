/*
 * Builds the home panel with its shortcuts, mail badge, mission bar, dice row and ranking table,
 * and handles taps on ranking rows. The panel has to be added first, because the later steps look
 * it up again through panel(). The mail count lives in CommData, and the badge is redrawn from it.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "lobby/LobbyRules.h"
#include "lobby_social/WeeklyTableDataSource.h"

namespace pomo {

namespace {

constexpr Size kRankingSize{570, 445};
constexpr Vec2 kMailBadge = fromCentre(267, 338);

Ref<Label> makeWeekCountdown()
{
    // The count is in hours or in days, as the second value tells, and the suffix follows it.
    const auto [count, inHours] = weekLeft(calendar().localNow());
    const std::string unit = text(inHours ? Text::WeekHoursSuffix : Text::WeekDaysSuffix);
    return makeLabel(std::to_string(count) + unit, Font::ExtraBold, 21, ink::kCream, anchor::kLeft);
}

void addMailBadge(Layer& home, float scale)
{
    const int count = CommData::sharedObject().getPostMainDisplayCount();
    if (count < 1)
        return;
    // The tagged label stands for the whole badge: once it exists only its text changes, so
    // picture and label are not stacked again and the scale matters just at creation.
    if (Label* badge = home.child<Label>(HomeTag::MailBadge))
        return badge->setText(std::to_string(count));
    home.addAt(makePicture(kWeeklyFolder, "weekly_letterbox_red.png"), kMailBadge, 3)->setScale(scale);
    home.addAt(makeLabel(std::to_string(count), Font::Display, 19, ink::kCream), kMailBadge, 7, HomeTag::MailBadge)
        ->setMaxWidth(28);
}

} // namespace

void MainScene::initWeeklyLayer()
{
    Layer& home = addPanel(Panel::Home, picturePath(kWeeklyFolder, "weekly_bg.png"));
    home.addAt(makeWeekCountdown(), fromCentre(CommData::sharedObject().isKorean() ? -144 : -40, 243));

    const auto addShortcut = [&](std::string_view picture, Vec2 offset, Callback<Button&> callback) {
        addButton(home, picturePath(kWeeklyFolder, picture), fromCentre(offset), std::move(callback), 1);
    };
    addShortcut("rubygift_btn.png", {212, 244}, [this] { btnOpenADCallback(); });
    addShortcut("achieve_btn.png", {106, 315}, [this] { btnOpenArchievementCallback(); });
    addShortcut("weekly_option.png", {176, 315}, [this] { btnOptionCallback(); });
    addShortcut("weekly_letterbox.png", {246, 315}, [this] { btnMessageboxCallback(); });
    addShortcut("weekly_dailyquestion.png", {-218, -267}, [this] { btnDailyEventCallback(); });
    addButton(home, picturePath(kMainFolder, "main_btn_plus.png"), fromCentre(38, 319),
              [this] { btnDiceBuyCallback(); });

    addMailBadge(home, 1.2f);
    addMissionBar(home);
    weeklyTable();
    initDice();
}

// The table starts hidden, and its rows are requested by reloadRank only after it can be found
// under its tag.
void MainScene::weeklyTable()
{
    const auto table = make<TableView>(make<WeeklyTableDataSource>(), kRankingSize, TableView::Direction::Vertical);
    table->onRowTapped([this](TableCell& row) { weeklyRowTouched(row.index()); });
    table->setVisible(false);
    panel(Panel::Home)->addAt(table, fromCentre(-285, -233), 6, HomeTag::Ranking);
    reloadRank();
}

TableView* MainScene::rankingTable() const
{
    const Layer* home = panel(Panel::Home);
    return home ? home->child<TableView>(HomeTag::Ranking) : nullptr;
}

// The boss row has no friend behind it and is handled first. Below it, row 4 selects friend index
// 3, which is stored before the profile opens; the player's own index leads to the own profile
// instead.
void MainScene::weeklyRowTouched(int row)
{
    logDebug("cell touched at index: {}", row);
    if (isBusy())
        return;
    if (row == kBossRow)
        return changeAnimationWithNowPoupTag(Panel::Home, Panel::BossProfile);

    m_selectedFriend = row - 1;
    const bool own = m_selectedFriend == CommData::sharedObject().getPlayerIndex();
    changeAnimationWithNowPoupTag(Panel::Home, own ? Panel::OwnProfile : Panel::FriendProfile);
}

void MainScene::changePostCountLabel()
{
    if (Layer* home = panel(Panel::Home))
        addMailBadge(*home, 1.26f);
}

void MainScene::announceMail()
{
    // Counted before the redraw, so that a first mail, going from 0 to 1, creates the badge.
    CommData::sharedObject().addPostMainDisplayCount();
    changePostCountLabel();
}

} // namespace pomo
