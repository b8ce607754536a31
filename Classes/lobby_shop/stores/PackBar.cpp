/*
 * Builds one row of a shop: the bar picture carries the amount, bonus and price, and its button
 * takes over the pack's `buy` callback.
 */
#include "lobby_shop/stores/PackBar.h"

#include "lobby_shop/Shop.h"

namespace pomo {

Ref<Button> addPackBar(Node& content, float y, PackBar pack)
{
    const auto bar = content.addAt(make<Sprite>(pack.barPicture), fromCentre(0, y));
    const Vec2 centre = bar->size().centre();
    // The left anchor makes `amountX` the label's left edge, however long the amount is.
    bar->addAt(pack.amount, centre + Vec2(pack.amountX, 12))->setAnchor(anchor::kLeft);
    bar->addAt(makeLabel(pack.bonus, Font::Display, 20, ink::kCream, anchor::kLeft), centre + Vec2(pack.bonusX, -31));

    auto button = addButton(*bar, pack.buttonPicture, centre + Vec2(196, 0), std::move(pack.buy));
    writeOn(*button, {pack.price, 25, ink::kCream, {15, -25}});
    return button;
}

} // namespace pomo
