/*
 * Draws the gift boxes in their eight wrappings, the boards and buttons of the pet box screen, and
 * the confetti. A box comes as two pictures, body and lid, made from the same wrapping and added
 * by one loop. The boards differ only in title and colours, and the darkening picture is built on
 * the same table box.
 */
#include "kit/Kit.h"

namespace art {

namespace {

constexpr Size kBoard{460, 580};
constexpr Size kBox{180, 180};
constexpr Size kOneMore{220, 80};
// Shared by the two boards and the dark picture. As these are also equal in size, the dark one
// laid over a board at the same centre covers just the table.
constexpr Box kTable{0, -14, 384, 308};

struct Wrapping {
    Color paper;
    Color ribbon;
    bool premium = false;
};

// The order gives the file numbers: the first entry becomes petlch_giftbox01, the last 08. Moving
// an entry changes which picture carries its colours. The "0" in the name is fixed, so a tenth
// entry would be called 010.
constexpr Wrapping kWrappings[]{
    {kRed, kCream},         {kGreen, kCream},     {kSky, kCream},       {kOrange, kCream},
    {kPurple, kGold, true}, {kPink, kGold, true}, {kMint, kGold, true}, {kSnow, kGold, true},
};

// The body keeps to the lower half, so that the pet that rises behind it ends in full view.
Drawing body(Wrapping wrapping)
{
    // Body and lid fit when laid centre on centre: the body's top is at -47 + 38 = -9 and the
    // lid's lower edge at 6 - 20 = -14, so the lid overlaps it by 5 and no gap shows.
    return [=](Canvas& c) {
        const Path outline = roundRect({0, -47, 136, 76}, 12);
        c.candy(outline, wrapping.paper);
        for (const double x : {-42, 42}) {
            if (wrapping.premium)
                c.place(square({x, -50}, 34), Star{});
            else
                c.place(square({x, -50}, 30), Snowflake{});
        }
        c.shape(rect({0, -47, 24, 74}), shaded(wrapping.ribbon), wrapping.ribbon.darker(0.6), 2);
    };
}

Drawing lid(Wrapping wrapping)
{
    return [=](Canvas& c) {
        // One loop of the bow, mirrored by the sign of `side`. The loops come before the lid,
        // which covers their lower ends, and the ruby or knot comes last to hide where they meet.
        for (const double side : {-1, 1})
            c.candy(blob({{0, 26}, {side * 22, 78}, {side * 66, 66}, {side * 52, 22}}), wrapping.ribbon);
        c.candy(roundRect({0, 6, 156, 40}, 12), wrapping.paper.lighter(0.12));
        c.shape(rect({0, 6, 26, 38}), shaded(wrapping.ribbon), wrapping.ribbon.darker(0.6), 2);
        if (wrapping.premium)
            c.place(square({0, 36}, 38), Ruby{});
        else
            c.candy(circle({0, 36}, 13), wrapping.ribbon);
    };
}

Drawing board(const Words& title, Color ribbon, Color color)
{
    return layers({Panel{.title = title, .color = color, .ribbon = ribbon}, at(kTable, Well{kInk.alpha(0.3)}),
                   at(kTable, Sparkles{14})});
}

/// The price is written 60 right of the centre.
Drawing oneMore(Color color, const Drawing& currency, double priceY)
{
    return layers({Button{.color = color}, at({52, priceY, 92, 32}, Well{color.darker(0.8), 16}),
                   at({10, priceY, 34, 34}, currency), at({-56, 4, 56, 56}, Emoji{"🎁"}),
                   at({40, -17, 124, 24}, Caption{{"One more", "한 번 더"}, 21, kWhite, color.darker(0.8)})});
}

Emitter confetti()
{
    // A short pop aimed upwards, which the negative gravity then pulls back down. The fields are
    // set after the chained calls, so their values are the ones that count.
    Emitter popper = emitters::confetti().over(10, 10).aimed(90, 55).lasting(0.15).scaled(0.7);
    popper.rate = 600;
    popper.life = {1.5, 0.4};
    popper.speed = {200, 90};
    popper.gravity = {0, -240};
    return popper;
}

} // namespace

void describe(const Package& package)
{
    const Folder folder = package.folder("main/petch/");
    int number = 0;
    for (const Wrapping& wrapping : kWrappings) {
        const std::string name = "petlch_giftbox0" + std::to_string(++number);
        folder.add({{name + "_bottom.png", kBox, body(wrapping)}, {name + "_top.png", kBox, lid(wrapping)}});
    }
    folder.add({
        {"petch_board_choice01.png", kBoard, board({"Premium Box", "고급 펫 상자"}, kPink, kPurple.darker(0.3))},
        {"petch_board_choice02.png", kBoard, board({"Pet Box", "일반 펫 상자"}, kOrange, kSea)},
        {"petlch_board_choice_dark.png", kBoard,
         layers({at(kTable, Fill{kInk.alpha(0.85), 16}), at({0, 0, 280, 280}, faded(0.5, Rays{}))})},
        {"boxGlow.png", {420, 420}, layers({Glow{}, inset(50, Glow{kYellow})})},
        {"petch_btn_close.png", {124, 80}, Button{.caption = {"Close", "닫기"}, .color = kRed, .textSize = 30}},
        {"petch_btn_onemoreA.png", kOneMore, oneMore(kGold, Coin{}, 10)},
        {"petch_btn_onemoreB.png", kOneMore, oneMore(kPurple, Ruby{}, 15)},
    });
    package.shared("particle/").addParticles({{"pet_confetti_01.plist", confetti()}});
}

} // namespace art
