#include "lobby_shop/pets/MainPetCheersLayer.h"

#include "data/CommData.h"
#include "lobby/LobbyRequest.h"
#include "lobby/MainScene.h"
#include "lobby/Purchase.h"
#include "lobby_shop/pets/MainPetCheerGachaLayer.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {

void MainPetCheersLayer::addBoxButtons()
{
    const auto offer = [this](const PetBox& box, std::string_view picture, float x) {
        const auto button = addButton(
            content(), petPath(picture), fromCentre(x, -376), [this, box] { popupAskBuy(box); }, Z::Button);
        showBoxPrice(*button, box.item, {10, 15});
    };
    offer(kPremiumBox, "petch_bt02.png", -66);
    offer(kNormalBox, "petch_bt01.png", 165);
}

void MainPetCheersLayer::popupAskBuy(PetBox box)
{
    if (m_purchase)
        return;
    const auto buy = [this, box] { m_purchase = buyBox(*this, box.item, [this, box] { reloadpetShop(box); }); };
    showConfirm(*this, Text::PetBoxConfirm, buy, {}, {320, 100});
}

Weak<LobbyRequest> MainPetCheersLayer::buyBox(Node& buyer, int item, std::function<void()> bought,
                                              std::function<void()> failed)
{
    if (!checkAffordable(buyer, ItemGroup::PetBox, item))
        return {};
    watchDeliveries();
    const int position = CommData::sharedObject().serverGetPostIdxWithItemId(ItemGroup::PetBox, item);
    return request(
        buyer,
        {.send = [position](CommNet& net) { net.requestItemBuy(ItemGroup::PetBox, ItemGroup::PetBox, position); },
         .commands = {Command::BuyItem},
         .reply = note::kCompletedItemBuyPetBox,
         .onReply = std::move(bought),
         .indicator = Indicator::None,
         .message = Text::PurchaseFailed,
         .onFailure = std::move(failed),
         .onDismiss = [this] { relistPets(); }});
}

void MainPetCheersLayer::reloadpetShop(PetBox box)
{
    if (!isClosing())
        m_draw = content().add(MainPetCheerGachaLayer::create(*this, box), Z::Popup);
}

// The lobby listens, because what has been paid for must arrive even when these popups have gone.
void MainPetCheersLayer::watchDeliveries()
{
    MainScene* lobby = runningLobby<MainScene>();
    lobby->observe(note::kCompletedItemBuyPetBox, [lobby] { lobby->updateGoldAndRuby(); });
    lobby->observe(note::kPetDrawn, [lobby] {
        auto* popup = lobby->child<MainPetCheersLayer>(LobbyTag::Pets);
        if (popup && popup->m_draw && popup->m_draw->awaitsPet())
            return;
        adoptPet(lastDrawnPet());
        if (popup)
            popup->reloadStrip();
    });
}

} // namespace pomo
