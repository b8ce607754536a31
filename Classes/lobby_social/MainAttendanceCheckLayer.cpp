/*
 * Shows a week of attendance rewards and stamps the days attended. The constructor lays out the
 * board, the button and the rewards, then turns the attendance code into a number of days for the
 * stamping step. The button closes the popup first and then asks the lobby, if it is running, for
 * its next popup.
 */
#include "lobby_social/MainAttendanceCheckLayer.h"

#include "lobby/MainScene.h"

namespace pomo {

namespace {

constexpr char kFolder[] = "main/checkevent/";
constexpr char kPomoFolder[] = "main/pomo/";
constexpr int kFirstDay = 1000;
constexpr int kDays = 7;
constexpr int kUpperDays = 4;
constexpr int kFirstStampTag = 1000;

constexpr Vec2 stampPlace(int day)
{
    // Days count from 0 here. Day 2 is in the upper row at x = -236 + 316 = 80; day 5 is second in
    // the lower row, at x = -158 + 158 = 0.
    return day < kUpperDays ? fromCentre(-236 + 158 * day, -42) : fromCentre(-158 + 158 * (day - kUpperDays), -269);
}

} // namespace

MainAttendanceCheckLayer::MainAttendanceCheckLayer(int attendance)
{
    setKeyboardEvent(*this);
    removeCloseBtn();
    content().addAt(makePicture(kFolder, "checkevent_bg.png"), kCanvasCentre, 1);
    addButton(
        content(), picturePath(kFolder, "checkevent_btn01.png"), fromCentre(0, -448), [this] { removeAttendance(); },
        2);
    viewRewardSpr();
    // Code 1002 gives 1002 - 1000 + 1 = 3 stamps. The check keeps the count within 1 to 7, which
    // checkAttendance relies on.
    if (attendance >= kFirstDay && attendance < kFirstDay + kDays)
        checkAttendance(attendance - kFirstDay + 1);
}

void MainAttendanceCheckLayer::removeAttendance()
{
    removePopupLayer();
    if (auto* lobby = runningLobby<MainScene>())
        lobby->popupNext();
}

void MainAttendanceCheckLayer::viewRewardSpr()
{
    // Eight entries fill seven days: the gold and the slip blanket share the fifth day's place,
    // around x = -158.
    const struct {
        std::string picture;
        float scale;
        Vec2 place;
        Wording caption;
        float size;
        Vec2 captionPlace;
    } rewards[]{
        {picturePath(kFolder, "icon_ruby.png"), 1, {-230, -30}, "X 1", 24, {-230, -85}},
        {picturePath("roll/", "roll_btn_double.png"), 1, {-75, -26}, "X 2", 24, {-75, -85}},
        {sharedPath("petcharacters/", "pet_cha04.png"), 0.6f, {80, -30}, Text::AttendancePet, 24, {80, -85}},
        {picturePath(kPomoFolder, "pomo_08_return.png"), 0.45f, {240, -30}, Text::BlanketReturnShort, 24, {240, -85}},
        {picturePath(kFolder, "icon_gold.png"), 0.8f, {-190, -234}, "X300", 24, {-130, -234}},
        {picturePath(kPomoFolder, "pomo_07_slip.png"), 0.45f, {-158, -280}, Text::BlanketSlipShort, 22, {-158, -326}},
        {picturePath(kPomoFolder, "pomo_01_speed.png"), 0.45f, {0, -250}, Text::BlanketSpeedShort, 22, {0, -315}},
        {picturePath(kFolder, "icon_ruby.png"), 1, {158, -250}, "X 10", 24, {158, -315}},
    };
    for (const auto& reward : rewards) {
        content().addAt(make<Sprite>(reward.picture), fromCentre(reward.place), 5)->setScale(reward.scale);
        content()
            .addAt(makeLabel(reward.caption, Font::Bold, reward.size, ink::kCream), fromCentre(reward.captionPlace), 6)
            ->setMaxWidth(120);
    }
}

void MainAttendanceCheckLayer::checkAttendance(int days)
{
    for (int day = 0; day < days; ++day)
        content().addAt(makePicture(kFolder, "checkevent_icon01.png"), stampPlace(day), 7, kFirstStampTag + day);

    // The newest stamp has the highest tag, 1002 for three days. With no days there would be no
    // stamp to find here.
    Node& today = *content().child(kFirstStampTag + days - 1);
    today.setOpacity(0);
    today.run(sequence(delay(0.5f), fadeIn(0), scaleTo(0, 1.5f), scaleTo(0.12f, 0.9f), scaleTo(0.12f, 1)));
}

} // namespace pomo
