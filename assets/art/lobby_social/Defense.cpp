/*
 * Paints two popups around the defense set, the editor and the record of attacks, with the
 * buttons, blocks, badges and rows that go on them. editor() and record() share pedestal() and
 * rating(), which take the point where a figure goes and lay the plate and label around it.
 * Figures themselves are never drawn here, so those points are a contract with the code that
 * writes them. describe() ties the drawings to file names and sizes.
 */
#include "art/lobby/Wardrobe.h"

namespace art {

namespace {

const Words kAttack{"Attack", "공격력"};
const Words kDefense{"Defense", "방어력"};

/// The floe that the set's pomo stands on, with a plate for the player's level.
Drawing pedestal(Point pomo, Point level)
{
    // The level's number belongs at `level`. With level.x at -138 the plate runs from -199 to -111
    // and "Lv" ends at -162, so the number has the space to the right of that.
    return layers({at({pomo.x, pomo.y, 190, 190}, Glow{kWhite.alpha(0.6)}), at({pomo.x, pomo.y - 58, 150, 54}, Floe{1}),
                   at({level.x - 17, level.y, 88, 38}, Fill{kDeep, 14}),
                   at({level.x - 40, level.y - 1, 32, 24}, Caption{"Lv", 0, kYellow})});
}

/// For a figure that ends at `end`.
Drawing rating(const Words& words, Point end, double height)
{
    // With end.x at 75 the well runs from -71 to 111, the label ends at 17 and the percent sign
    // starts at 79. That leaves 58 for the figure, which must grow to the left.
    return layers({at({end.x - 55, end.y, 182, height}, Well{kInk.alpha(0.75), 14}),
                   at({end.x - 98, end.y, 80, 24}, heading(words, 18, Align::Left)),
                   at({end.x + 16, end.y - 1, 24, 24}, heading("%", 20))});
}

void editor(Canvas& c)
{
    c.place({0, -3, 620, 1026}, Panel{.title = {"Defense Set", "방어 세트"}, .ribbon = kBlue});
    c.shape(roundRect({0, 308, 576, 216}, 18), vertical({kSky, kIce}));
    c.draw(pedestal({-192, 302}, {-138, 378}));
    c.place({-54, 354, 78, 82}, Window{12, kSea});
    c.place({139, 355, 290, 56}, Card{kCream, 14});
    // The two wells are 30 high and their centres 32 apart, so a gap of 2 remains; a greater
    // height needs a greater distance.
    c.draw(rating(kAttack, {75, 270}, 30));
    c.draw(rating(kDefense, {75, 238}, 30));

    c.draw(wardrobe({"Defense items", "방어 아이템"}));
    c.place({0, -262, 576, 288}, Well{});
    c.place({-212, -139, 136, 28}, Caption{{"Item rental", "아이템 대여"}, 21, kYellow, kInk, Align::Left});
    c.place({-10, -342, 64, 64}, Emoji{"🛡️"});
    c.place({152, -342, 244, 96},
            heading({"Rent an item for 7 days.\nUp to three guard your\nboard against attackers.",
                     "아이템은 7일 동안 쓸 수 있어요.\n최대 3개까지 장착해서\n친구의 공격을 막아 보세요."},
                    18, Align::Left));
}

void offerBlock(Canvas& c)
{
    c.draw(Card{kSky, 14});
    c.place({8, -30, 66, 22}, Fill{kInk, 11});
    // The coin overlaps the left end of the price strip by 12, so it has to be drawn after it.
    c.place({-26, -30, 26, 26}, Coin{});
}

void daysBadge(Canvas& c)
{
    // The inset leaves room for the outline, which would otherwise be cut at the picture's edge.
    c.shape(pill(c.box().inset(2)), shaded(kPurple.darker(0.35)), kCream, 2);
    c.place({10, -1, 16, 18}, Caption{{"d", "일"}, 15, kCream, kNone});
}

void record(Canvas& c)
{
    c.draw(Panel{.title = {"Defense Record", "방어 기록"}, .ribbon = kBlue});
    // From here on, as the popup places its labels.
    const auto fromScreenCentre = c.transformed({.at = {-1, 46}});
    c.shape(roundRect({0, 222, 580, 204}, 18), vertical({kSky, kIce}));
    c.draw(pedestal({-200, 216}, {-155, 296}));
    c.place({2, 288, 226, 48}, Card{kCream, 14});
    c.place({-68, 288, 68, 28}, Caption{{"Stake", "판돈"}, 22, kBrown, kNone});
    c.place({-16, 288, 36, 30}, Fish{});
    c.draw(rating(kAttack, {43, 230}, 38));
    c.draw(rating(kDefense, {236, 230}, 38));

    c.place({0, 78, 400, 52}, Ribbon{{"Attacks on your set", "내 방어 세트가 받은 공격"}, kPurple});
    c.place({0, -150, 586, 386}, Well{});
    // Where the first row goes, so that any row covers it.
    c.place({-170, -16, 90, 90}, faded(0.7, Emoji{"🛡️", kNone}));
    // The message is part of the background, and at 44 high it vanishes behind a row of 110.
    c.place({60, -16, 330, 44}, Caption{{"No attacks yet", "아직 받은 공격이 없어요"}, 28, kIce});

    c.place({-85, -386, 406, 62}, Well{kInk.alpha(0.75), 20});
    c.place({-206, -386, 140, 48}, heading({"Points earned", "획득 점수"}, 22));
    c.place({70, -386, 52, 44}, Fish{});
    c.place({0, -444, 560, 30},
            heading({"Collect them to raise your weekly score.", "점수를 받으면 주간 랭킹에 더해져요."}, 20));
}

void historyRow(Canvas& c)
{
    c.place({0, 0, 580, 110}, Card{kDeep, 16, kInk});
    c.place({-236, 0, 88, 88}, Window{10, kIce});
    c.place({-146, 0, 92, 92}, Glow{kSky.alpha(0.7)});
    // The name plate runs across the lower part of both the window and the glow, so it follows
    // them.
    c.place({-188, -31, 180, 28}, Fill{kInk.alpha(0.85), 9});
    c.place({120, 0, 144, 44}, Well{kInk.darker(0.3), 16});
    c.place({70, 0, 36, 30}, Fish{});
}

Drawing outcome(const Words& words, Color color)
{
    return Headline{words, color, 34};
}

} // namespace

// The selection mark is 16 larger than the block in both directions, which gives a rim of 8 when
// both share a centre. The win and lose texts have one size, so either fits the same place in a
// row.
void describe(const Package& package)
{
    package.folder("main/historySet/")
        .add({
            {"historyset_backimage.png", {620, 1040}, editor},
            {"historyset_buttonPomobuy.png",
             {152, 76},
             Button{.caption = {"Change\npomo", "포모\n바꾸기"},
                    .color = kBlue,
                    .icon = Pomo{.hat = "crown"},
                    .textSize = 22}},
            {"historyset_buttonOK.png", {260, 76}, Button{.caption = {"OK", "확인"}, .icon = Symbol{}, .textSize = 38}},
            {"historyset_block02.png", {94, 112}, offerBlock},
            {"historyset_block_select.png", {110, 128}, blockMark},
            {"historyset_number.png", {46, 26}, daysBadge},
        });

    package.folder("main/history/")
        .add({
            {"history_backimage.png", {628, 900}, record},
            {"history_buttonSetchange.png",
             {156, 58},
             Button{.caption = {"Edit set", "세트 변경"}, .color = kBlue, .textSize = 26}},
            {"history_buttonCollect.png", {156, 68}, Button{.caption = {"Collect", "받기"}, .textSize = 30}},
            {"history_longbar.png", {580, 110}, historyRow},
            {"history_longbar_text_win.png", {128, 80}, outcome({"WIN", "방어 성공"}, kGreen)},
            {"history_longbar_text_lose.png", {128, 80}, outcome({"LOSE", "방어 실패"}, kRed)},
            {"history_buttonRevenge.png",
             {80, 84},
             Button{.caption = {"Revenge", "복수"}, .color = kOrange, .icon = Die{.turn = -12}}},
        });
}

} // namespace art
