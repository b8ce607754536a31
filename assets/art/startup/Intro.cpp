/*
 * Paints the title screen, the logo, the loading screen and the tip board, and adds them together
 * with the sign-in buttons. The title is composed of track(), racers() and wordmark(), and the
 * logo uses the same wordmark() at a smaller size. Boxes are measured from the centre of the box
 * being drawn in, with y upwards, and later calls paint over earlier ones.
 */
#include "kit/Kit.h"

namespace art {
namespace {

constexpr Size kScreen{640, 1136};
constexpr Size kSignInButton{420, 76};

/// The game's name, letter by letter, bouncing along a shallow arch.
void wordmark(Canvas& c)
{
    struct Letter {
        const char* glyph;
        Color color;
        Box box;
        double turn;
    };
    // The outer letters sit lower and turn further than the inner two, which makes the arch.
    // Neighbouring boxes overlap, P ending at -103 and the first O beginning at -173, so each
    // letter is painted over the one to its left.
    const Letter letters[]{
        {"P", kOrange, {-198, -6, 190, 230}, -10},
        {"O", kYellow, {-78, 12, 190, 220}, -4},
        {"M", kPink, {66, 12, 210, 220}, 4},
        {"O", kMint, {204, -10, 190, 220}, 10},
    };
    // Lets one set of boxes serve both sizes: 600 by 260 on the title gives a scale of 1, and 330
    // by 143 on the logo gives 0.55.
    const auto scope = c.fitted(600, 260);
    for (const Letter& letter : letters)
        c.place(letter.box, turned(letter.turn, Headline{letter.glyph, letter.color, 160}));
}

/// Stepping stones that wind from the shore to a flag on the horizon.
void track(Canvas& c)
{
    c.place({176, 106, 130, 44}, Floe{1});
    c.place({190, 146, 66, 66}, Emoji{"🏁"});

    // Listed from far to near, so the stones grow from 50 to 80 wide and a nearer one is painted
    // over its neighbour. Each stone takes the colour at its own index, and the loop's 6 must
    // match both arrays.
    const Box stones[]{{84, 94, 50, 36},   {22, 88, 54, 40},   {-48, 78, 60, 44},
                       {-124, 60, 66, 48}, {-202, 32, 74, 54}, {-256, -24, 80, 60}};
    const Color colors[]{kIce, kPink, kIce, kYellow, kIce, kMint};
    for (int i = 0; i < 6; ++i)
        c.place(stones[i], Tile{.color = colors[i], .radius = 10});
    // The fish, balloon and bomb share the x of a stone and lie 26 to 34 higher, so they seem to
    // rest on it. Moving such a stone means moving its item too.
    c.place({-124, 86, 46, 46}, turned(-12, Fish{}));
    c.place({22, 118, 42, 42}, ItemIcon{"balloon"});
    c.place({-256, 10, 54, 54}, ItemIcon{"bomb"});
}

void racers(Canvas& c)
{
    c.place({10, -204, 560, 120}, Floe{3});
    c.place({156, -84, 270, 270},
            Pomo{.blanket = "speed",
                 .hat = "pirateHat",
                 .pose = {.tilt = 8, .look = -0.8, .arms = 0.6, .stride = -1, .mouth = Mouth::Grin},
                 .skin = Skin::Enemy});
    // Overlaps the rival's box between x = 21 and 76, and must come later to stand in front.
    c.place({-84, -76, 320, 320}, Pomo{.pose = kCheering});
    c.place({-222, -184, 72, 72}, Die{6, kWhite, -16});
    c.place({46, -196, 60, 60}, Die{3, kRed, 14});
}

void title(Canvas& c)
{
    c.draw(Backdrop{.horizon = 0.62, .shore = 0});
    c.place({0, 370, 760, 620}, faded(0.5, Rays{kWhite, 18}));
    // The buttons and the white status line lie on deep water.
    c.fill(rect({0, -384, 640, 368}), vertical({kDeep.alpha(0), kDeep.alpha(0.85), kInk}));
    c.place({0, 24, 640, 1136}, track);
    // Painted after the shade, which begins at y = -200, so the floe, whose box reaches down to
    // -274, is not darkened by it.
    c.place({0, -10, 640, 1136}, racers);
    // This box ends at y = -268, so the lowest 300 of the screen is left out of the snowfall.
    c.place({0, 150, 640, 836}, Snowfall{46});
    c.place({0, 400, 620, 260}, Sparkles{7, kWhite, 14, 2});
    c.place({0, 396, 600, 260}, wordmark);
    c.place({0, 266, 430, 66}, Ribbon{{"The great ice race!", "포모의 얼음 대경주!"}, kRed});
}

void logo(Canvas& c)
{
    c.fill(circle({0, 70}, 150), vertical({kIce, kSnow}));
    c.place({0, -24, 250, 60}, Floe{2});
    c.place({0, 80, 270, 270},
            Pomo{.pose = {.tilt = -5, .eyes = Eyes::Closed, .mouth = Mouth::Small, .mood = Mood::Snore, .phase = 0.5}});
    c.place({0, -146, 330, 143}, wordmark);
}

void loading(Canvas& c)
{
    c.draw(Backdrop{.time = Backdrop::Time::Night, .horizon = 0.44, .shore = 0.34});
    c.draw(Snowfall{70});
    // The spinner hops in front of the moon.
    c.place({0, 47, 340, 340}, faded(0.6, Glow{kCream}));
    c.fill(circle({0, 47}, 84), vertical({kWhite, kCream}));
    c.place({0, 330, 520, 110}, Headline{{"Get ready!", "준비하세요!"}});
    c.place({0, 236, 460, 44}, Caption{{"Laying out the track...", "경기장을 만드는 중..."}, 30});
    c.place({222, -150, 150, 110}, Igloo{});
    c.place({-170, -176, 210, 210}, Pomo{.pose = kRunning});
    c.place({30, -186, 190, 190}, Pomo{.blanket = "speed", .pose = kRunning, .skin = Skin::Enemy});
}

/// The tip's label is centred 12 below the picture's centre.
void tipBoard(Canvas& c)
{
    c.place({0, -12, 520, 164}, Card{kDeep, 26, kIce});
    // The card's top edge is at y = 70, so the ribbon, centred on 72, straddles it and must come
    // second.
    c.place({0, 72, 190, 54}, Ribbon{{"TIP", "도움말"}});
}

} // namespace

void describe(const Package& package)
{
    package.folder("intro/").add({
        {"intro_background.png", kScreen, title},
        {"intro_logo.png", {420, 460}, logo},
        {"intro_googlelogin.png", kSignInButton,
         Button{
             .caption = {"Local account", "로컬 계정으로 시작"}, .color = kGreen, .icon = Emoji{"🏆"}, .textSize = 30}},
        {"intro_fbbutton.png", kSignInButton,
         Button{.caption = {"Local friends account", "로컬 친구 계정으로 시작"},
                .color = kBlue,
                .icon = Emoji{"🤝"},
                .textSize = 30}},
        {"intro_guestlogin.png", kSignInButton,
         Button{.caption = {"Play as a guest", "게스트로 시작"}, .color = kOrange, .icon = Die{}, .textSize = 30}},
    });
    package.folder("loading/")
        .add({
            {"loading_bg.png", kScreen, loading},
            {"loading_tip.png", {540, 210}, tipBoard},
        });
}

} // namespace art
