/*
 * Lists gold packs and trades rubies for the chosen one. A touch passes through a check of the
 * player's rubies and a confirmation box before the request goes to the lobby server, and a
 * completed trade refreshes the header.
 */
#include "lobby_shop/stores/MainGoldshopLayer.h"

#include "lobby_shop/stores/PackBar.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "main/goldshop/";
constexpr int kGoldPacksGroup = 2;

/// The server decides what is credited; `gold` and `bonus` are only shown.
struct GoldPack {
    const char* gold;
    const char* bonus;
    int rubies;
};

constexpr GoldPack kPacks[]{
    {"5,000", "", 10},
    {"25,000", "+2,500", 50},
    {"50,000", "+10,000", 100},
    {"150,000", "+45,000", 300},
};

} // namespace

MainGoldshopLayer::MainGoldshopLayer() : ShopPopup({269, 433}, {285, 350})
{
    content().addAt(makePicture(kFolder, "goldshop_bg.png"), fromCentre(1, 26));
    // The row index ties a bar to its entry in kPacks and later gives the pack number.
    for (int row = 0; row < std::ssize(kPacks); ++row)
        addPack(row);
}

void MainGoldshopLayer::addPack(int row)
{
    const GoldPack& pack = kPacks[row];
    const auto gold = makeLabel(pack.gold, Font::Display, 60, ink::kYellow);
    gold->setShadow();
    // Bars go down by 145 a row: 226, 81, -64 and -209.
    addPackBar(content(), static_cast<float>(226 - 145 * row),
               {.barPicture = picturePath(kFolder, "goldshop_bar.png"),
                .buttonPicture = picturePath(kFolder, "goldshop_bt_buy.png"),
                .amount = gold,
                .amountX = -162,
                .bonusX = -162,
                .bonus = pack.bonus,
                .price = std::to_string(pack.rubies),
                .buy = [this, row] { choosePack(row); }});
}

void MainGoldshopLayer::choosePack(int row)
{
    // When the check fails, no box opens. Row 2 asks for 100 rubies and, once confirmed, is sent
    // as pack 3.
    if (checkAffordable(*this, Currency::Ruby, kPacks[row].rubies))
        showBox(*this, CommAlertMsg::createWithPointbuy([this, row] { pointBuyStart(row + 1); }));
}

void MainGoldshopLayer::pointBuyStart(int packNumber)
{
    // Only the pack's number travels, not its price or amount; changing kPacks alone changes what
    // is shown and checked here, not what is credited.
    const auto send = [packNumber](CommNet& net) {
        net.requestPointBuy(static_cast<int>(Currency::Gold), kGoldPacksGroup, packNumber);
    };
    trade({.send = send,
           .reply = note::kPointBuyCompleted,
           .onReply = refreshHeader,
           .error = note::kPointBuyFailed,
           .message = Text::PurchaseFailed});
}

} // namespace pomo
