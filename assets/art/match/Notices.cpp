/*
 * Paints what a match announces: markers over the players, shouts, bonus and fever panels, the
 * gold cards and the letters and stopwatch of the tapping game. Some helpers paint straight onto a
 * Canvas, while others return a Drawing that remembers its arguments and paints later. describe()
 * gathers them into lists of file name, size and drawing for the folders. Wells are left empty
 * where the game counts a total, and numbered names come from a position in a list or a loop
 * counter, so order matters there.
 */
#include "Reaper.h"

namespace art {
namespace {

constexpr Size kScreen{640, 1136};
constexpr Size kShout{600, 440};

// It keeps to the left of its picture, so that it stays on screen over the last tile of a row.
Drawing marker(const Words& words, Color color)
{
    // Capturing by value copies the words and the colour into the drawing. A capture by reference
    // would dangle, because the temporaries passed in are gone by the time the picture is painted.
    return [=](Canvas& c) {
        // In a picture 96 wide the balloon covers x -43 to 7, and the rest to the right stays
        // empty on purpose.
        const Path balloon = pill({-18, 6, 50, 24}).add(polygon({{-32, -3}, {-18, -3}, {-30, -15}}, 2));
        c.shape(balloon, shaded(color), kWhite, 2.5);
        c.place({-18, 6, 44, 20}, Caption{words, 17, kWhite, color.darker(0.8)});
    };
}

void dropPin(Canvas& c)
{
    // Angles count from straight up. At 124 degrees on a radius of 18 around (0, 10) the arc ends
    // at about (15, 0), the mirror image of the corner at (-15, 0), so both sides of the point
    // match. Change the radius or the angle and the corner has to move too.
    const Path pin = Path().move({0, -30}).line({-15, 0}).arc({0, 10}, 18, -124, 124).close();
    c.shape(pin, shaded(kRed), kWhite, 3);
    c.fill(circle({0, 10}, 7), kWhite);
}

// It stands above the middle of the screen, clear of the notice that the rival has left or given up.
Drawing shout(const Words& words, Color color)
{
    // The rays reach up to y 220, exactly the top of a picture 440 high, so the shout cannot move
    // higher without being cut.
    return layers({at({0, 80, 600, 280}, Rays{color.lighter(0.4)}), at({0, 80, 560, 150}, Headline{words, color})});
}

// The game counts the total into the well, ending at (115, -138).
void friendBonus(Canvas& c)
{
    c.place({0, -50, 460, 330}, Panel{.title = {"Friend Bonus", "친구 보너스"}, .ribbon = kPink});
    c.place({0, -18, 110, 110}, ItemIcon{"facebook"});
    c.place({0, -138, 400, 92}, Well{});
    // The fish starts at x 123, which is 8 to the right of where the total ends.
    c.place({158, -138, 70, 52}, Fish{});
}

// The picture's centre lies 72 below the card's. The photo covers 204 square around (2, -72), with the name under it.
void friendPanel(Canvas& c)
{
    // The print leaves 24 beside and above the photo and 64 below it, where the name goes. Move
    // the print and the photo together.
    const Box print{2, -92, 252, 292};
    c.place(square({0, 0}, 620), layers({Glow{kInk.alpha(0.7)}, Rays{kPink}}));
    c.shadow(roundRect(print, 14));
    c.place(print, Card{kWhite, 14, kInk});
    c.shape(rect(square({2, -72}, 204)), kIce, kSky, 3);
    // The strip of tape is turned about a point 2 below the print's top edge, so it lies half on
    // the print and half above it.
    const auto tilt = c.transformed({.at = {2, 52}, .turn = -4});
    c.fill(roundRect({0, 0, 96, 26}, 4), kPink.alpha(0.9));
}

// One row of the table in goldCards(). The rows are filled by position, so the order of the fields
// must stay as it is; the colour tints both the rays and the title.
struct GoldCard {
    Words title;
    Words meaning;
    Drawing picture;
    Color color;
};

Drawing steps(int count)
{
    return [=](Canvas& c) {
        const bool ahead = count > 0;
        // The sign mirrors the whole scene. For -3 the arrow runs from x 125 to -125, the pomo
        // moves to 56 and the number to -66. A count of 0 would count as a step back.
        const double way = ahead ? 1 : -1;
        c.candy(arrow({-125 * way, -50}, {125 * way, -50}, 74), ahead ? kGreen : kRed);
        c.place(square({-56 * way, 26}, 170), Pomo{.pose = ahead ? kRunning : kStartled});
        // std::to_string() writes the minus itself, so just the plus has to be added.
        c.place(square({66 * way, 36}, 100),
                Headline{(ahead ? "+" : "") + std::to_string(count), ahead ? kGreen : kRed});
    };
}

void swap(Canvas& c)
{
    c.place(square({-88, 0}, 150), Pomo{.pose = kStartled});
    c.place(square({88, 0}, 150), Pomo{.blanket = "speed", .pose = kStartled, .skin = Skin::Enemy});
    // The icon comes last because it overlaps both pomos by 29.
    c.place(square({}, 84), ItemIcon{"change"});
}

Drawing tileOf(Color color, const Drawing& icon, Box where = {0, 0, 140, 166})
{
    return at(where, Tile{color, icon, {}, 22});
}

// `tile` must bring its own box, as tileOf() gives it, because it is placed in a box of no size
// that merely moves its centre to x 78. A drawing that fills the box it gets would have no extent
// here. With a tile 116 wide, its left edge at 20 meets the end of the arrow.
Drawing carriedTo(const Drawing& tile, const Pose& pose)
{
    return layers({at(square({-88, 0}, 150), Pomo{.pose = pose}), at({78, 0, 0, 0}, tile),
                   at(square({-6, 0}, 52), Symbol{Symbol::Right, kOrange, kWhite})});
}

Drawing face(const GoldCard& card)
{
    // The texts are at most 310 wide, to fit the cream field of 336 that cardBack() leaves inside
    // its two insets. Both pictures measure 400 by 500, so their centres coincide when one is laid
    // on the other.
    return layers({at({0, 50, 300, 230}, Rays{card.color.lighter(0.3)}), at({0, 50, 280, 190}, card.picture),
                   at({0, -92, 310, 72}, Headline{card.title, card.color}),
                   at({0, -164, 290, 66}, Caption{card.meaning, 25, kBrown, kNone})});
}

void cardBack(Canvas& c)
{
    const Box card = c.box().inset(14);
    c.shadow(roundRect(card, 32));
    c.candy(roundRect(card, 32), kGold, 4);
    c.shape(roundRect(card.inset(18), 20), vertical({kWhite, kCream}), kOrange, 3);
    c.place({0, 212, 340, 68}, Ribbon{{"Gold Card", "황금 카드"}});
}

Pictures goldCards()
{
    const Box small{0, 0, 116, 140};
    const Color hell = rgb(0x2c1446);
    // The position in this list becomes the number in the file name, from 0 for "Forward 3!" to 9
    // for "Blank!". Inserting or moving a row changes the picture behind the later numbers, so new
    // cards belong at the end.
    const std::vector<GoldCard> cards{
        {{"Forward 3!", "앞으로 3칸!"}, {"Hop three tiles ahead.", "세 칸 앞으로 이동해요."}, steps(3), kGreen},
        {{"Forward 5!", "앞으로 5칸!"}, {"Hop five tiles ahead.", "다섯 칸 앞으로 이동해요."}, steps(5), kGreen},
        {{"Back 3!", "뒤로 3칸!"}, {"Slide three tiles back.", "세 칸 뒤로 물러나요."}, steps(-3), kRed},
        {{"Back 5!", "뒤로 5칸!"}, {"Slide five tiles back.", "다섯 칸 뒤로 물러나요."}, steps(-5), kRed},
        {{"To Hell!", "지옥행!"},
         {"You are pulled onto\nthe hell tile.", "지옥 칸으로\n끌려가요."},
         carriedTo(tileOf(hell, reaper, small), kCrying),
         kPurple},
        {{"To Fever!", "피버로 출발!"},
         {"Fly to the fever tile\nand tap the stars.", "피버 칸으로 날아가\n별을 터치하세요."},
         carriedTo(tileOf(kPink, ItemIcon{"feveradd"}, small), kCheering),
         kPink},
        {{"Swap!", "자리 바꾸기!"}, {"The two pomos\ntrade places.", "두 포모가 서로\n자리를 바꿔요."}, swap, kBlue},
        {{"More Hell!", "지옥 추가!"},
         {"One more tile\nturns into hell.", "지옥 칸이\n하나 더 생겨요."},
         layers({tileOf(hell, reaper), at({84, 52, 90, 70}, Headline{"+1", kRed})}),
         kPurple},
        {{"Giant Bread!", "대왕 붕어빵!"},
         {"A feast for both:\nthe score goes up.", "다 함께 냠냠!\n점수가 올라가요."},
         layers({at({0, 0, 240, 170}, Fish{}), Sparkles{7, kYellow, 14}}),
         kOrange},
        {{"Blank!", "꽝!"},
         {"Nothing happens.", "아무 일도 없어요."},
         at(square({}, 220), Pomo{.pose = {.eyes = Eyes::Closed, .mouth = Mouth::Small, .mood = Mood::Snore}}),
         kSlate},
    };
    Pictures pictures{{"goldcard_bg.png", {400, 500}, cardBack}};
    for (size_t number = 0; number < cards.size(); ++number)
        pictures.push_back({"goldcard_text" + std::to_string(number) + ".png", {400, 500}, face(cards[number])});
    return pictures;
}

void stopwatch(Canvas& c, int frame)
{
    c.candy(roundRect({0, 41, 24, 14}, 4), kGold);
    c.candy(circle({0, -6}, 41), kRed);
    c.shape(circle({0, -6}, 31), kWhite, kInk, 2);
    // The wedge shows the time left. Frame 0 has the full disc, frame 3 the part from 216 to 360
    // degrees in orange, and frame 5 has none, because its wedge would start and end at 360.
    if (frame < 5)
        c.fill(wedge({0, -6}, 0, 28, 72 * frame, 360), frame < 3 ? kGreen : kOrange);
    c.stroke(polyline({{0, -6}, Point{0, -6} + polar(26, 72 * frame)}), kInk, 4);
    c.fill(circle({0, -6}, 5), kInk);
}

Drawing total(double y, const Words& whose)
{
    // `y` is the centre of the well and the caption stands 62 above it, so a total needs room from
    // y - 36 to y + 82. The fish begins at x 104, just after the place where the figure ends.
    return layers(
        {at({0, y, 340, 72}, Well{}), at({132, y, 56, 42}, Fish{}), at({0, y + 62, 340, 40}, Caption{whose, 30})});
}

// The game counts the totals into the wells, ending at x 96.
void feverResult(Canvas& c)
{
    c.place({0, 40, 440, 290}, Panel{.title = {"Fever Over!", "피버 종료!"}, .ribbon = kPink});
    c.draw(total(-16, {"Stars collected", "모은 별 점수"}));
}

void feverResults(Canvas& c)
{
    c.place({0, 40, 440, 700}, Panel{.title = {"Fever Over!", "피버 종료!"}, .ribbon = kPink});
    c.draw(total(196, {"Your stars", "내 별 점수"}));
    c.draw(total(-230, {"Opponent's stars", "상대의 별 점수"}));
    c.place(square({0, 10}, 260), Rays{});
    c.place(square({-100, 10}, 190), Pomo{.pose = kCheering});
    c.place(square({100, 10}, 190), Pomo{.blanket = "speed", .pose = kCheering, .skin = Skin::Enemy});
    // The plus covers the spot where the two pomos meet, so it follows them.
    c.place(square({0, 10}, 56), Symbol{Symbol::Plus, kYellow});
}

void feverTitle(Canvas& c)
{
    c.draw(Rays{kPink});
    c.place({0, 40, 480, 150}, Headline{{"Fever Time!", "피버 타임!"}, kGold});
    c.place({-160, -60, 60, 60}, sticker(Star{}));
    c.place({30, -60, 310, 56}, Caption{{"Tap the stars!", "별을 터치하세요!"}, 42});
}

} // namespace

void describe(const Package& package)
{
    // Both states share the words and the size, so the button does not jump when it is switched.
    const Words autoPlay{"AUTO", "자동"};
    Pictures ingame{
        {"playerMark.png", {96, 44}, marker({"YOU", "나"}, kOrange)},
        {"playerMark_boss.png", {96, 44}, marker({"BOSS", "보스"}, kRed)},
        {"ingame_btn_auto_off.png", {124, 56}, Button{autoPlay, kSlate, Symbol{Symbol::Play}}},
        {"ingame_btn_auto_on.png", {124, 56}, Button{autoPlay, kGreen, Symbol{Symbol::Again}}},
        {"droppin.png", {44, 66}, dropPin},
        {"ingame_textStart.png", kShout, shout({"START!", "출발!"}, kOrange)},
        {"ingame_textGoal.png", kShout, shout({"GOAL!", "골인!"}, kGold)},
        {"ingame_textTimeOver.png", kShout, shout({"TIME OVER", "시간 종료"}, kRed)},
        {"ingame_friendsBonus.png", {470, 440}, friendBonus},
    };
    // The first entry is the end of the file name, after "ingame_popup_", and not a text that is
    // shown.
    const std::vector<std::tuple<std::string, Words, Color>> captions{
        {"cannon", {"Cannon!", "대포!"}, kOrange},     {"hellmove", {"To Hell!", "지옥행!"}, kPurple},
        {"hypnosis", {"Hypnosis!", "최면!"}, kPurple}, {"glue", {"Stuck!", "끈끈이!"}, kGreen},
        {"casket", {"Cursed!", "관의 저주!"}, kRed},   {"blind", {"Blind!", "먹물!"}, kSlate},
        {"sweep", {"Sweep!", "싹쓸이!"}, kGold},
    };
    for (const auto& [item, words, color] : captions)
        ingame.push_back({"ingame_popup_" + item + ".png", {220, 88}, Headline{words, color}});
    package.folder("ingame/").add(ingame);

    package.folder("goldcard/").add(goldCards());

    // The folder is kept in a variable because the loop below adds to it again.
    const Folder friends = package.folder("friend/");
    friends.add({
        {"fb_pannel.png", {620, 620}, friendPanel},
        {"fb_congratuation.png", {440, 96}, Headline{{"A friend drops by!", "친구가 놀러 왔어요!"}, kPink}},
    });
    for (int star = 1; star <= 3; ++star) {
        // The sides come to 96, 82 and 68. The star is inset by 4 to make room for its sticker
        // rim, while the shadow fills the whole side and so matches the star with its rim.
        const int side = 110 - 14 * star;
        friends.add({{numbered("fb_star_", star), {side, side}, sticker(inset(4, Star{}))},
                     {numbered("fb_shd_", star), {side, side}, tinted(kInk, faded(0.4, Star{}))}});
    }

    // The English call has one letter more than the Korean one.
    package.folder("randomCard/")
        .add(frames("rc_stopwatch_", 0, 5, {96, 104}, stopwatch) +
             Pictures{
                 {"rc_pannel.png", {560, 320}, [](Canvas& c) { c.candy(burst(c.box().inset(8), 14), kRed, 5); }},
                 {"rc_txt_G.png", {112, 150}, Headline{{"T", "연"}}},
                 {"rc_txt_O.png", {112, 150}, Headline{{"A", "타"}}},
                 {"rc_txt_O2.png", {112, 150}, Headline{"P"}},
                 {"rc_txt_excl.png", {64, 150}, Headline{"!"}},
                 {"randomArrow.png",
                  {80, 80},
                  [](Canvas& c) {
                      // Unturned, the arrow already points to the lower left, about 42 degrees
                      // away from straight down, which any rotation has to allow for.
                      c.shape(arrow({26, 28}, {-26, -30}, 44), shaded(kYellow));
                  }},
             });

    package.folder("fever/").add({
        {"fever_title.png", {490, 400}, feverTitle},
        {"fever_combo.png", {130, 42}, Headline{{"COMBO", "콤보"}, kGreen}},
        {"fever_spotLight.png", {340, 340}, Glow{kYellow.alpha(0.55)}},
        {"fever_stop.png", {450, 380}, feverResult},
        {"fever_stop_multi.png", {450, 790}, feverResults},
        {"fever_skull.png", {180, 180}, ItemIcon{"deadZone"}},
        {"fever_skullAdd.png", {380, 380}, Glow{kRed.alpha(0.6)}},
        {"fever_allWarn.png", kScreen, Fill{radial({kRed.alpha(0), kRed.alpha(0.1), kRed.darker(0.3).alpha(0.6)})}},
    });
}

} // namespace art
