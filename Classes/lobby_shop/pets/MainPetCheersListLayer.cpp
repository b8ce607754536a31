/*
 * Fills a grid with the kinds of pets, marks those that the player owns, and opens a card for the
 * one touched. The constructor calls initListdata before petList, which reads the kinds from the
 * store's list.
 */
#include "lobby_shop/pets/MainPetCheersListLayer.h"

#include "data/CommData.h"
#include "lobby_shop/pets/MainPetListInfoLayer.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {
namespace {

constexpr std::array kColumns{-213, -69, 73, 214};
// Four columns and three rows hold twelve pets. With a larger kPetKindCount, petList would read
// past the end of kRows.
constexpr std::array kRows{196, 15, -174};
constexpr Color kNameOutline{255, 10, 10};

enum class Z { Pet = 10, Level = 14, Mark = 15, Card = 20 };

} // namespace

MainPetCheersListLayer::MainPetCheersListLayer() : CommPopup({}, {}, {285, 322})
{
    setKeyboardEvent(*this);
    CommData::sharedObject().initListdata();
    content().addAt(makePicture(kPetListFolder, "petlist_bg.png"), fromCentre(0, -44));
    petList();
}

void MainPetCheersListLayer::petList()
{
    const CommData& store = CommData::sharedObject();
    for (int index = 0; index < kPetKindCount; ++index) {
        // The position in the list decides the place in the grid, while the code found there picks
        // the name, the mark and the card.
        const int kind = store.getPetListDicAtIndex(index)->getInt(key::kPetCode);
        const std::string name = text(kPetKinds[kind].name);
        // Goes row by row: index 6 gives column 6 % 4 = 2 and row 6 / 4 = 1, so its offset from
        // the centre is (73, 15).
        const Vec2 place = fromCentre(kColumns[index % kColumns.size()], kRows[index / kColumns.size()]);

        const auto label = content().addAt(makeLabel(name, Font::Bold, 22, kPetNameInk), place + Vec2{0, -68}, Z::Pet);
        label->setOutline(kNameOutline, 1);
        label->setMaxWidth(118);

        const auto button = CommUtil::petMake(name);
        button->setScale(0.75f);
        button->setPosition(place);
        button->setCallback([this, kind] { initPetPopupView(kind); });
        content().add(make<Menu>(button), Z::Pet);

        content().addAt(CommUtil::levelIconMake(name, 1), place + Vec2{-52, 55}, Z::Level);
        if (store.IsHave(kind))
            content().addAt(makePicture(kPetListFolder, "petlist_icon_have.png"), place + Vec2{23, 28}, Z::Mark);
    }
}

void MainPetCheersListLayer::initPetPopupView(int kind)
{
    content().add(MainPetListInfoLayer::create(kind), Z::Card);
}

} // namespace pomo
