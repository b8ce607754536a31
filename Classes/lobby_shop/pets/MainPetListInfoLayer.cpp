/*
 * Fills a popup with the picture, name, level icon, description and bonus of one entry of
 * kPetKinds, all in the constructor.
 */
#include "lobby_shop/pets/MainPetListInfoLayer.h"

#include "data/CommData.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {
namespace {

constexpr float kTextRoom = 215;

enum class Z { Ok = 10, Text = 34, Pet = 35, Mark = 36, Level = 62 };

} // namespace

MainPetListInfoLayer::MainPetListInfoLayer(int kind)
{
    setKeyboardEvent(*this);
    // The button at the foot of the card takes over closing.
    removeCloseBtn();
    Layer& card = content();
    card.addAt(makePicture(kPetListFolder, "petlist_board_info.png"), fromCentre(0, 21));
    addButton(
        card, petPath("petch_board_bt01.png"), fromCentre(0, -113), [this] { removePopupLayer(); }, Z::Ok);

    const CommData& store = CommData::sharedObject();
    // `kind` has to be a valid index of the table.
    const PetKind& about = kPetKinds[kind];
    const std::string name = text(about.name);
    // A Korean name is centred on 96 with room for 88, so it spans 52 to 140 at most; another one
    // starts at 50 and has 165.
    if (store.isKorean())
        card.addAt(makePetLabel(name, 24, 88, anchor::kCentre), fromCentre(96, 119), Z::Text);
    else
        card.addAt(makePetLabel(name, 22, 165), fromCentre(50, 119), Z::Text);
    const float size = store.isKorean() ? 22 : 20;
    card.addAt(makePetLabel(about.description, size, kTextRoom), fromCentre(5, 57), Z::Text);
    card.addAt(makePetLabel(text(Text::PetInfoBonus, about.bonusPercent), size, kTextRoom), fromCentre(5, 0), Z::Text);

    card.addAt(CommUtil::levelIconMake(name, 0.8f), fromCentre(30, 119), Z::Level);
    card.addAt(CommUtil::petMake(name, 1), fromCentre(-88, 55), Z::Pet);
    if (store.IsHave(kind))
        card.addAt(makePicture(kPetListFolder, "petlist_icon_have.png"), fromCentre(-50, 97), Z::Mark);
}

} // namespace pomo
