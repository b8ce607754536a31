#include "art/lobby/Lobby.h"

namespace art {
namespace {

constexpr Size kOfferButton{280, 72};

/// The window of the board under the ad button. In Korean the partner app's card fills it from the top and its button
/// stands on the sea, so that the offer takes the window whole rather than half of the scene.
constexpr Box kGiftWindow{0, -104, 324, 276};
constexpr Size kPartnerCard{324, 172}; // as wide as the window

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
    c.draw(Card{kCream, 18});
    c.place({0, -64, c.box().w - 24, 6}, Fill{kMint.alpha(0.5), 3});
    c.place({-92, 6, 104, 104}, layers({Tile{.color = kMint, .radius = 24}, inset(16, Emoji{"🪶"})}));
    c.place({56, 6, 180, 48}, Caption{"Quillnote", 36, kMint.darker(0.5), kNone});
}

Pictures offerButton(const std::string& name, const Drawing& button)
{
    return {{name + ".png", kOfferButton, button}, {name + "Dis.png", kOfferButton, disabled(button)}};
}

} // namespace

void describe(const Package& package)
{
    package.shared("Common/").add({
        {"gift_board.png", {380, 540}, layers({Panel{.color = kDeep}, at(kGiftWindow, giftScene)})},
        {"gift_quillnoteimg.png", kPartnerCard, partnerCard},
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
