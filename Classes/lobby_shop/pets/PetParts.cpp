#include "lobby_shop/pets/PetParts.h"

#include "lobby_shop/Shop.h"

namespace pomo {
namespace {

constexpr Color kBoxPriceInk{255, 223, 145};

} // namespace

Ref<Label> makePetLabel(Wording wording, float size, float room, Vec2 anchor)
{
    auto label = makeLabel(std::move(wording), Font::ExtraBold, size, ink::kCream, anchor);
    label->setMaxWidth(room);
    return label;
}

void repaintButton(Button& button, std::string_view name)
{
    for (Node* picture : {button.normalPicture(), button.pressedPicture()}) {
        picture->removeAllChildren();
        static_cast<Sprite*>(picture)->setPicture(petPath(name));
    }
}

void showMixPrice(Button& button, int price)
{
    writeOn(button, {std::to_string(price), 23, ink::kCream, {15, 10}});
}

void showBoxPrice(Button& button, int item, Vec2 offset)
{
    const int price = CommData::sharedObject().serverGetPriceWithItemId(ItemGroup::PetBox, item);
    writeOn(button, {std::to_string(price), 25, kBoxPriceInk, offset});
}

} // namespace pomo
