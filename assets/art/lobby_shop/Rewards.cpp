#include "art/lobby/Lobby.h"

namespace art {
namespace {

constexpr Size kOfferButton{280, 72};

/// In Korean the partner app's card and button stand in front of it.
void giftScene(Canvas& c)
{
    const Path edge = roundRect(c.box(), 18);
    const auto inside = c.clipped(edge);
    c.draw(Fill{vertical({kInk, kDeep, kSea})});
    c.draw(Snowfall{24});
    c.place({0, -90, c.box().w, 126}, Sea{});
    c.place({0, -38, 250, 76}, Floe{2});
    c.place({0, 38, 150, 150}, Pomo{.pose = kCheering});
    c.place({-84, 0, 64, 64}, Emoji{"🎁"});
    c.place({86, -2, 76, 64}, Pile{Ruby{}, 3});
}

void partnerCard(Canvas& c)
{
    c.draw(Card{kCream, 20});
    c.place({-84, 4, 92, 92}, layers({Tile{.color = kMint, .radius = 22}, inset(14, Emoji{"🪶"})}));
    c.place({48, 4, 164, 44}, Caption{"Quillnote", 34, kMint.darker(0.5), kNone});
}

Pictures offerButton(const std::string& name, const Drawing& button)
{
    return {{name + ".png", kOfferButton, button}, {name + "Dis.png", kOfferButton, disabled(button)}};
}

} // namespace

void describe(const Package& package)
{
    package.shared("Common/").add({
        {"gift_board.png", {380, 540}, layers({Panel{.color = kDeep}, at({0, -102, 324, 280}, giftScene)})},
        {"gift_quillnoteimg.png", {280, 140}, partnerCard},
    });
    package.folder("main/").add({{"main_ruby.png", {40, 40}, Ruby{}}});
    package.folder("main/gift/")
        .add(
            Pictures{{"gift_font.png", {270, 56}, Headline{{"Free Rubies", "무료 루비"}, kPink}}} +
            offerButton("gift_btn_Ad",
                        Button{.caption = {"Watch an ad", "광고 보기"}, .icon = Symbol{Symbol::Play}, .textSize = 28}) +
            offerButton("gift_btn_Quillnote",
                        Button{.caption = {"Install the app", "앱 설치하기"}, .color = kBlue, .textSize = 28}));

    package.folder("main/option/")
        .add({
            {"entercode_bg.png",
             {600, 290},
             panel({.title = {"Coupon", "쿠폰 입력"}, .ribbon = kPink},
                   {at({1, 46, 450, 62}, Well{kDarkWell, 20}),
                    at({-180, -42, 76, 76}, Emoji{.glyph = "🎟", .turn = -12}), at({180, -42, 70, 70}, Emoji{"🎁"})},
                   {1, 26})},
        });
}

} // namespace art
