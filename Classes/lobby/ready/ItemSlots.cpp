/*
 * Draws the row of item slots and the shelf buttons that fill it. Each picture is found again by a
 * base tag plus its index, so the drawing functions can replace what stands there without keeping
 * pointers. `showSlots` redraws the whole row, while `fillSlot` animates a single slot and expects
 * a picture to be in it already.
 */
#include "lobby/ready/ItemSlots.h"

#include "data/CommData.h"
#include "lobby/ready/ReadyLayout.h"

namespace pomo::ready {
namespace {

constexpr float kFlightSeconds = 0.4f;

// Indexes 0, 1 and 2 lie at x -228, -148 and -68; the player's slots go on at 72, 152 and 232.
constexpr Vec2 blanketItemPlace(int index)
{
    return fromCentre(-228 + 80 * index, -26);
}

constexpr Vec2 slotPlace(int slot)
{
    return fromCentre(72 + 80 * slot, -26);
}

} // namespace

void showBlanketItems(Node& popup, std::string_view blanket)
{
    for (int index = 0; index < kItemSlotCount; ++index) {
        popup.removeChild(Tag::FirstBlanketItem + index);
        popup.addAt(makeItem(blanket), blanketItemPlace(index), Z::Content, Tag::FirstBlanketItem + index);
    }
}

void showSlots(Node& popup, std::span<const std::string> items, int openSlots)
{
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        const bool filled = slot < std::ssize(items);
        const char* vacancy = slot < openSlots ? item::kEmpty : item::kLock;
        // An item that is still flying in shares its slot's tag.
        popup.removeChildren(Tag::FirstSlot + slot);
        popup.addAt(makeItem(filled ? items[slot] : vacancy), slotPlace(slot), Z::Content, Tag::FirstSlot + slot);
        if (!filled)
            popup.removeChild(Tag::FirstRemove + slot);
    }
}

void fillSlot(Node& popup, int slot, std::string_view name, Vec2 shelf, std::function<void()> remove)
{
    // The old picture stays until the new one has landed, so for 0.4 seconds two nodes carry the
    // slot's tag.
    popup.child(Tag::FirstSlot + slot)->run(sequence(delay(kFlightSeconds), removeSelf()));
    popup.addAt(makeItem(name), shelf, Z::Content, Tag::FirstSlot + slot)
        ->run(parallel(moveTo(kFlightSeconds, slotPlace(slot)),
                       sequence(scaleTo(kFlightSeconds / 2, 2.4f), scaleTo(kFlightSeconds / 2, 1))));

    const auto button = addButton(popup, path("grn_delete.png"), slotPlace(slot) + Vec2{24, 25}, std::move(remove),
                                  Z::Remove, Tag::FirstRemove + slot);
    button->setOpacity(0);
    button->run(fadeIn(kFlightSeconds));
}

// The popup keeps the menu and the menu keeps the button, so the returned reference outlives the
// local handles.
Button& addShelfButton(Node& popup, const std::function<Ref<Sprite>()>& makeFace, float pressedScale, Vec2 place,
                       Number tag, std::function<void()> chosen)
{
    const auto pressed = makeFace();
    const auto button = make<Button>(makeFace(), pressed, std::move(chosen));
    pressed->setScale(pressedScale);
    // An 80 wide face at scale 0.84 moves by 40 * 0.16 = 6.4, half of the width it loses, and so
    // shrinks toward its middle.
    pressed->setPosition(pressed->size().centre() * (1 - pressedScale));
    button->setPosition(place);
    button->setTag(tag);
    popup.add(make<Menu>(button), Z::Content, tag);
    return *button;
}

std::string describeItem(std::string_view name)
{
    const std::string description = CommData::getItemDesc(name);
    return description.empty() ? text(Text::DescNone) : description;
}

} // namespace pomo::ready
