/*
 * Adds the item icons, their slots, and the pets with their level badges. Grades count from 1 in
 * file names and captions but from 0 where a pet or its colour is looked up, so the drawing
 * lambdas subtract 1.
 */
#include "Slot.h"

namespace art {

namespace {

constexpr Size kItem{64, 64};
constexpr Size kSlot{76, 76};

Drawing lockedSlot(Color color)
{
    return layers({slotFrame(color), at({0, 2, 44, 44}, Symbol{Symbol::Lock, kGold})});
}

// Two neighbouring kinds share a colour: 6 and 7 both give index 3, red. The five colours cover
// kinds 0 to 9; a kind outside that range would read beyond the table.
Color gradeColor(int kind)
{
    constexpr Color kColors[] = {kGreen, kBlue, kPurple, kRed, kGold};
    return kColors[kind / 2];
}

} // namespace

void describe(const Package& package)
{
    const Folder items = package.folder("main/item/");
    for (const std::string name : kItemNames)
        items.add({{"item_" + name + ".png", kItem, ItemIcon{name}}});
    items.add({
        {"item_slot.png", kSlot, slotFrame(kCream)},
        {"item_slotLock.png", kSlot, lockedSlot(kSlate)},
        {"item_slotblue.png", kSlot, slotFrame(kSky)},
        {"item_slotblueLock.png", kSlot, lockedSlot(kSea)},
    });

    package.shared("petcharacters/").add(frames("pet_cha", 1, kPetKinds, {110, 110}, [](Canvas& c, int grade) {
        c.draw(Pet{grade - 1});
    }));
    package.folder("main/petch/").add(frames("petch_levelicon", 1, kPetKinds, {48, 48}, [](Canvas& c, int grade) {
        const Color color = gradeColor(grade - 1);
        c.draw(Badge{.color = color, .shape = Badge::Shape::Shield});
        c.place({0, 13, 26, 15}, Caption{"Lv", 0, kCream, color.darker(0.8)});
        c.place({0, -3, 34, 27}, Caption{std::to_string(grade), 0, kWhite, color.darker(0.8)});
    }));
}

} // namespace art
