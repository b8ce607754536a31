/*
 * Draws the lobby's boards for daily check-in, the daily mission and notices, with their buttons
 * and icons. The check-in board is built from repeated dayCard layers in two rows, and the stamp
 * is a picture of its own that can be laid over a day. describe sorts the results into a folder
 * per board.
 */
#include "Lobby.h"

namespace art {

namespace {

constexpr double kDayWidth = 132;

Drawing dayCard(int day, Point centre, double height)
{
    const Color color = day == 7 ? kRed : kOrange;
    const std::string number = std::to_string(day);
    // Sits 2 above the card's top edge. For a card 190 high at y -18, the top is at 77 and the
    // header spans 35 to 79.
    const Box header{centre.x, centre.y + height / 2 - 20, kDayWidth, 44};
    return layers({at({centre.x, centre.y, kDayWidth, height}, Well{kDarkWell, 20}), at(header, Card{color, 18}),
                   at(header.inset(10, 7).moved(0, 2),
                      Caption{{"Day " + number, number + "일째"}, 24, kWhite, color.darker(0.8)})});
}

void attendanceBoard(Canvas& c)
{
    // The rays, pomo, gift and rubies come before the panel, whose top is at y 278, so their lower
    // parts vanish behind it. The pomo spans 219 to 469 and loses its lowest 59.
    c.place({0, 330, 520, 340}, Rays{});
    c.place({0, 344, 250, 250}, Pomo{.pose = kCheering});
    c.place({-170, 290, 110, 110}, Emoji{"🎁", kWhite, -12});
    c.place({170, 288, 120, 100}, Pile{Ruby{}});
    c.place({0, -72, 640, 700}, Panel{.title = {"Daily Check-in", "출석 체크"}});
    c.draw(note({0, 140, 540, 80},
                {"Come back every day!\nEach present arrives in your mail.",
                 "매일매일 놀러 오세요!\n선물은 우편함으로 보내 드려요."},
                26, Align::Centre));

    // One centre for each of days 1 to 4, read with day - 1. The steps are 152, 154 and 154, so no
    // single factor gives them.
    constexpr double kUpper[]{-228, -76, 78, 232};
    for (int day = 1; day <= 4; ++day)
        c.draw(dayCard(day, {kUpper[day - 1], -18}, 190));
    // Day 6 falls on x 0, with days 5 and 7 at -158 and 158.
    for (int day = 5; day <= 7; ++day)
        c.draw(dayCard(day, {158.0 * (day - 6), -255}, 190));
}

void stamp(Canvas& c)
{
    // Holds the tilt for the whole mark. The outer ring reaches 38 + 3 = 41, which just fits the
    // box of 84 that describe gives it.
    const auto tilt = c.transformed({.turn = -12});
    c.fill(circle({}, 38), kWhite.alpha(0.7));
    c.stroke(circle({}, 38), kRed, 6);
    c.stroke(circle({}, 31), kRed, 2);
    c.place(square({}, 52), Symbol{Symbol::Check, kRed, kWhite});
}

} // namespace

// The button in notice_btn_nosee.png touches the picture's left edge and leaves 16 empty on the
// right and 21 below, so its middle is not the picture's middle.
void describe(const Package& package)
{
    package.folder("main/checkevent/")
        .add({
            {"checkevent_bg.png", {640, 1000}, attendanceBoard},
            {"checkevent_btn01.png", {230, 84}, Button{.caption = {"OK", "확인"}, .textSize = 36}},
            {"checkevent_icon01.png", {120, 120}, at({4, 16, 84, 84}, stamp)},
            {"icon_gold.png", {60, 60}, Coin{}},
            {"icon_ruby.png", {60, 60}, Ruby{}},
        });

    package.folder("main/dailyEvent/")
        .add({
            {"DailyEvent_bg.png",
             {520, 380},
             layers({Panel{.title = {"Today's Mission", "오늘의 미션"}, .color = kDeep}, at({0, 4, 250, 166}, Well{}),
                     at({-180, 0, 136, 136},
                        Pomo{.hat = "helmet", .pose = {.look = 0.7, .arms = 0.6, .mouth = Mouth::Grin}}),
                     at({182, 4, 130, 130}, Rays{}), at({182, 4, 88, 88}, Emoji{"🎁", kWhite, 8})})},
            {"DailyEvent_bt01.png", {180, 68}, Button{.caption = {"OK", "확인"}, .textSize = 32}},
        });

    package.folder("main/notice/")
        .add({
            {"notice_back.png", {540, 720}, layers({Panel{.title = {"Notice", "공지"}}, at({0, 0, 492, 532}, Well{})})},
            {"notice_btn_x.png",
             {62, 62},
             Button{.color = kRed, .icon = Symbol{Symbol::Cross, kWhite, kRed.darker(0.7)}, .radius = 999}},
            {"notice_btn_nosee.png",
             {180, 72},
             at({-8, 10, 164, 50},
                Button{.caption = {"Don't show again", "다시 보지 않기"}, .color = kOrange, .textSize = 17})},
        });
}

} // namespace art
