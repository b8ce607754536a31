/*
 * Sells pet boxes: a touched box asks for confirmation, buyBox sends the purchase, and its answer
 * opens the popup that waits for the pet. A pet that arrives while no such popup waits is adopted
 * by the observer that watchDeliveries leaves with the lobby.
 */
#include "lobby_shop/pets/MainPetCheersLayer.h"

#include "lobby/MainScene.h"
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
    if (isTrading())
        return;
    const auto confirmed = [this, box] { buyBox(box.item, [this, box] { reloadpetShop(box); }); };
    showConfirm(*this, Text::PetBoxConfirm, confirmed, {}, {320, 100});
}

bool MainPetCheersLayer::buyBox(int item, std::function<void()> bought, std::function<void()> failed)
{
    // Comes before the purchase is sent, so that the observer is in place whenever the pet
    // arrives.
    watchDeliveries();
    // On a closing popup no box is opened any more.
    const auto completedItemBuyPetBox = [this, bought = std::move(bought)] {
        if (!isClosing())
            bought();
    };
    return buy(ItemGroup::PetBox, item,
               {.reply = note::kCompletedItemBuyPetBox,
                .onReply = completedItemBuyPetBox,
                .indicator = Indicator::None,
                .onFailure = std::move(failed)});
}

void MainPetCheersLayer::reloadpetShop(PetBox box)
{
    m_draw = content().add(MainPetCheerGachaLayer::create(*this, box), Z::Popup);
}

// The lobby listens, because what has been paid for must arrive even when these popups have gone.
void MainPetCheersLayer::watchDeliveries()
{
    MainScene* lobby = runningLobby<MainScene>();
    lobby->observe(note::kPetDrawn, [lobby] {
        // Looked up at each delivery instead of captured, because the popup that bought the box
        // may be gone by then.
        auto* popup = lobby->child<MainPetCheersLayer>(LobbyTag::Pets);
        if (popup && !popup->isClosing() && popup->m_draw && popup->m_draw->awaitsPet())
            return;
        adoptPet(lastDrawnPet());
        if (popup)
            popup->reloadStrip();
    });
}

} // namespace pomo
