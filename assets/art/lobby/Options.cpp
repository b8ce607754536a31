/*
 * Draws the options panel, its switches, and the buttons for videos, coupons, support and
 * accounts. The panel has the four settings' wells, icons and names but no switches; those are
 * pictures of their own, one for each side and state. A change to the wells in setting therefore
 * has to leave room for kSwitch.
 */
#include "Lobby.h"

namespace art {

namespace {

constexpr Size kSwitch{74, 52};
constexpr Size kVideo{134, 104};
constexpr Size kWide{278, 72};
constexpr Size kLogout{204, 80};

Drawing setting(Point place, const char* glyph, const Words& caption)
{
    // The name's box ends 18 units left of the centre and the well 142 right of it. That leaves
    // 160 units, enough for two switches of 74 side by side.
    return layers({at({place.x, place.y, 284, 64}, Well{}), at(square(place + Point{-118, 0}, 34), Emoji{glyph}),
                   note({place.x - 58, place.y, 80, 40}, caption, 21)});
}

// The colour matters just for the chosen side. The other is a dim well with grey text, so ON and
// OFF differ there by their caption alone.
Drawing side(const Words& caption, Color color, bool chosen)
{
    if (chosen)
        return Button{.caption = caption, .color = color, .textSize = 21};
    // The two insets keep the unlit side smaller than the lit button, though both pictures have
    // the same size.
    return layers({inset(3, Well{kInk.alpha(0.6)}), inset(9, Caption{caption, 19, kSlate.lighter(0.2), kNone})});
}

Drawing video(const Words& caption, const char* glyph)
{
    return Button{.caption = caption, .color = kPurple, .icon = Emoji{glyph}, .radius = 22, .textSize = 21};
}

} // namespace

void describe(const Package& package)
{
    // Shared by the normal and the clicked picture of each side, so a switch keeps its wording
    // when it changes state.
    const Words on{"ON", "켬"}, off{"OFF", "끔"};
    package.folder("main/option/")
        .add({
            {"option_bg.png", kPanelSize,
             panel({.title = {"Options", "설정"}},
                   {setting({-145, 256}, "🔊", {"Sound", "효과음"}), setting({145, 256}, "🎵", {"Music", "음악"}),
                    setting({-145, 186}, "💬", {"Voices", "목소리"}), setting({145, 186}, "🎁", {"Gifts", "선물"}),
                    at({0, -225, 568, 124}, Well{kDarkWell})})},
            {"option_on_normal.png", kSwitch, side(on, kGreen, false)},
            {"option_on_click.png", kSwitch, side(on, kGreen, true)},
            {"option_off_normal.png", kSwitch, side(off, kRed, false)},
            {"option_off_click.png", kSwitch, side(off, kRed, true)},
            {"option_btnmovie_intro.png", kVideo, video({"Intro", "인트로"}, "🎬")},
            {"option_btnmovie_01.png", kVideo, video({"Video 1", "영상 1"}, "📺")},
            {"option_btnmovie_02.png", kVideo, video({"Video 2", "영상 2"}, "📺")},
            {"option_btnmovie_03.png", kVideo, video({"Video 3", "영상 3"}, "📺")},
            {"option_btn_coupon.png", kWide,
             Button{.caption = {"Coupon", "쿠폰 입력"}, .color = kGold, .icon = Emoji{"🎟️"}, .textSize = 27}},
            {"option_btn_customer.png", kWide,
             Button{.caption = {"Support", "고객 센터"}, .color = kMint, .icon = Emoji{"🛟"}, .textSize = 27}},
            {"option_btn_logout_google.png", kLogout,
             Button{.caption = {"Sign out of\nlocal account", "로컬 계정\n로그아웃"}, .color = kBlue, .textSize = 22}},
            {"option_btn_logout_fb.png", kLogout,
             Button{
                 .caption = {"Sign out of\nfriends account", "친구 계정\n로그아웃"}, .color = kBlue, .textSize = 22}},
            {"option_btn_dropout.png",
             {184, 72},
             Button{.caption = {"Delete\naccount", "계정 삭제"}, .color = kRed, .textSize = 21}},
        });
}

} // namespace art
