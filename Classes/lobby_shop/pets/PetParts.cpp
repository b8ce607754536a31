/*
 * Gives pet labels their common font and colour and writes a box's price, looked up by item, on
 * its button.
 */
#include "lobby_shop/pets/PetParts.h"

namespace pomo {

Ref<Label> makePetLabel(Wording wording, float size, float room, Vec2 anchor)
{
    auto label = makeLabel(std::move(wording), Font::ExtraBold, size, ink::kCream, anchor);
    label->setMaxWidth(room);
    return label;
}

void showBoxPrice(Button& button, int item, Vec2 offset)
{
    writeOn(button, {std::to_string(Price(ItemGroup::PetBox, item).amount), 25, kPriceInk, offset});
}

} // namespace pomo
