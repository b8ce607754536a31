/*
 * Adds the boards that stand in on a desktop for a store, an ad, a browser or a video, along with
 * the buttons and an achievements board. question() gives each of the five boards the same title
 * and explanation layout and takes the picture between them as a drawing, which wellWith() can
 * build from one emoji. The boards carry no buttons, since those are separate pictures.
 */
#include "kit/Kit.h"

namespace art {
namespace {

constexpr Size kQuestionBoard{540, 520};
constexpr Size kChoice{216, 70};

// The middle should stay above y = -38, where the explanation's box begins (-88 + 50), because the
// explanation is painted over it. That box ends at -138, which leaves the lowest 122 of the board
// free.
Drawing question(const Words& title, const Drawing& middle, const Words& explanation)
{
    return layers({
        Panel{.title = title, .ribbon = kPurple},
        middle,
        at({0, -88, 460, 100}, Caption{explanation, 25}),
    });
}

// The well spans y from -28 to 168, which leaves a gap of 10 above the explanation in question().
Drawing wellWith(const char* emoji)
{
    return layers({at({0, 70, 380, 196}, Well{}), at({0, 70, 150, 150}, Emoji{emoji})});
}

// One row of the board. The icon is a Drawing, so an emoji, a star, an item or a pet can stand
// there alike.
struct Achievement {
    Drawing icon;
    Words name;
    Words goal;
};

// Draws the rows without any mark of progress; the signs for unlocked and locked are pictures of
// their own, so this board stays the same whatever has been earned.
void achievements(Canvas& c)
{
    const Achievement rows[]{
        {Emoji{"🐣"}, {"First Steps", "첫걸음"}, {"Reach level 2", "레벨 2 달성"}},
        {Star{}, {"Rising Star", "떠오르는 별"}, {"Reach level 5", "레벨 5 달성"}},
        {Emoji{"🎒"}, {"Well Packed", "준비 완료"}, {"Take 10 items into matches", "경기에 아이템 10개 가져가기"}},
        {Emoji{"🍀"}, {"Chance Taker", "찬스의 달인"}, {"Use 5 chance items", "찬스 아이템 5개 사용"}},
        {ItemIcon{"shield"}, {"On Guard", "철벽 방어"}, {"Put an item in your defense set", "방어 세트에 아이템 넣기"}},
        {Pet{5}, {"Pet Mixer", "펫 조련사"}, {"Mix pets successfully twice", "펫 합성 2번 성공"}},
        {Emoji{"💥"}, {"Never Give Up", "칠전팔기"}, {"Fail a pomo upgrade twice", "포모 강화 2번 실패"}},
        {Emoji{"🏁"}, {"Winner", "승리의 맛"}, {"Win 2 matches", "경기에서 2번 승리"}},
        {Emoji{"👑"}, {"Boss Beater", "보스 사냥꾼"}, {"Beat the boss of the day", "오늘의 보스 물리치기"}},
        {Emoji{"🏆"}, {"Pomo Master", "포모 마스터"}, {"Earn all the others", "다른 업적 모두 달성"}},
    };
    c.draw(Panel{.title = {"Achievements", "업적"}, .ribbon = kPurple});
    // Ten rows 70 apart run from 322 down to -308, and the last card ends at -341, inside the
    // picture's lower edge at -450. As y grows upwards, each row subtracts.
    double y = 322;
    for (const Achievement& row : rows) {
        c.place({0, y, 520, 66}, Card{});
        // The icon ends at x = -197 and the captions' boxes begin at -184, half of their 368, so
        // the two columns stay 13 apart.
        c.place({-222, y + 1, 50, 50}, row.icon);
        c.place({0, y + 14, 368, 28}, Caption{row.name, 23, kInk, kNone, Align::Left});
        c.place({0, y - 11, 368, 24}, Caption{row.goal, 18, kBrown, kNone, Align::Left});
        y -= 70;
    }
}

} // namespace

void describe(const Package& package)
{
    package.folder("host/").add({
        {"host_store.png", kQuestionBoard,
         question({"Pretend Store", "가상 상점"},
                  layers({at({0, 104, 190, 130}, Pile{Ruby{}, 5}), at({0, 0, 380, 48}, Well{})}),
                  {"This store is only pretend.\nNo real money is involved.",
                   "진짜 상점이 아닙니다.\n실제 돈은 결제되지 않습니다."})},
        {"host_ad.png", kQuestionBoard,
         question(
             {"Pretend Ad", "가상 광고"},
             layers({at({0, 70, 380, 196}, Well{}), at({-70, 70, 190, 190}, Pomo{.hat = "glass", .pose = kCheering}),
                     at({90, 70, 110, 110}, Emoji{"📺"})}),
             {"This ad is only pretend.\nThere is nothing to sit through.",
              "진짜 광고가 아닙니다.\n기다리지 않아도 됩니다."})},
        {"host_browser.png", kQuestionBoard,
         question({"Pretend Browser", "가상 브라우저"}, wellWith("🌐"),
                  {"A phone would open a web page\nhere. This desktop version\nhas none to show.",
                   "휴대폰이라면 여기서 웹 페이지가\n열립니다. 이 데스크톱 판에는\n보여 드릴 페이지가 없습니다."})},
        {"host_support.png", kQuestionBoard,
         question({"Pretend Browser", "가상 브라우저"}, wellWith("💬"),
                  {"A phone would open the customer\nsupport page here. This desktop\nversion has no such page.",
                   "휴대폰이라면 여기서 고객 센터\n페이지가 열립니다. 이 데스크톱 판에는\n그 페이지가 없습니다."})},
        {"host_video.png", kQuestionBoard,
         question({"Pretend Video", "가상 영상"}, wellWith("🎬"),
                  {"A phone would play the video\nhere. This desktop version\nhas no videos to show.",
                   "휴대폰이라면 여기서 영상이\n재생됩니다. 이 데스크톱 판에는\n보여 드릴 영상이 없습니다."})},
        {"host_achievements.png", {580, 900}, achievements},
        {"host_buy.png", kChoice, Button{.caption = {"Pretend to buy", "가상 구매"}, .textSize = 26}},
        {"host_watched.png", kChoice, Button{.caption = {"Call it watched", "시청 완료"}, .textSize = 26}},
        {"host_cancel.png", kChoice, Button{.caption = {"Cancel", "취소"}, .color = kRed, .textSize = 26}},
        {"host_close.png", {200, 62}, Button{.caption = {"Close", "닫기"}, .color = kBlue, .textSize = 26}},
        {"host_unlocked.png", {48, 48}, Badge{.color = kGreen, .icon = Symbol{Symbol::Check}}},
        {"host_locked.png", {36, 36}, Symbol{Symbol::Lock, kSilver, kSlate}},
    });
}

} // namespace art
