/*
 * Draws the mailbox: its panel, a row for one letter, and the buttons and icons that go with it.
 * The notice for an empty box is part of the panel itself, so mailPanel and row depend on each
 * other's sizes and colour.
 */
#include "kit/Kit.h"

namespace art {

namespace {

constexpr Size kContent{54, 54};
// Used by the list's well and by the strip behind a row. If the two differed, the strip would show
// as a patch.
constexpr Color kListGround = rgb(0x294f8d);

void mailPanel(Canvas& c)
{
    c.draw(Panel{.title = {"Mailbox", "우편함"}});
    c.place({0, 42, 586, 464}, Well{kListGround});
    // Where the first row goes, so that any row covers it.
    c.place({-170, 217, 90, 90}, faded(0.7, Emoji{"📭", kNone}));
    // On the same line as the mailbox picture, so one row covers both: centred here, the card
    // spans y 165 to 269 and the picture 172 to 262.
    c.place({60, 217, 330, 44}, Caption{{"No mail yet", "받은 우편이 없어요"}, 28, kIce});
}

void row(Canvas& c)
{
    // Hides the empty mailbox, which would show between two rows.
    c.place({0, 0, 120, 110}, Fill{kListGround});
    c.place({0, 0, 572, 104}, Card{kSea, 18, kInk});
    c.place({-234, 1, 76, 76}, Window{14, kIce});
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/msg/")
        .add({
            {"msg_bg.png", {620, 700}, mailPanel},
            {"msg_line.png", {580, 110}, row},
            {"msg_btn_all.png",
             {300, 78},
             Button{.caption = {"Receive all", "모두 받기"}, .icon = Emoji{"🎁"}, .textSize = 32}},
            {"msg_btn_get.png",
             {88, 94},
             layers({Button{.radius = 16},
                     at({0, -24, 78, 26}, Caption{{"Get", "받기"}, 21, kWhite, kGreen.darker(0.8)})})},
            {"msg_btn_gift.png", kContent, inset(3, Emoji{"🎁"})},
            {"msg_btn_dice.png", kContent, inset(4, Die{.turn = -10})},
            {"msg_btn_fish.png", kContent, inset(3, Ruby{})},
            {"msg_pomoboss.png",
             {100, 100},
             layers({Fill{vertical({kIce, kSky})},
                     at({0, -8, 124, 124}, Pomo{.hat = "crown", .pose = {.eyes = Eyes::Happy}}),
                     at({26, -26, 40, 40}, Emoji{"💌", kWhite, -12})})},
        });
}

} // namespace art
