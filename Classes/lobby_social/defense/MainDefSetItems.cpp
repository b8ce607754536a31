/*
 * Fills the item shelf of the defense set editor and handles choosing, equipping and buying on it.
 * An index into m_catalogue identifies an offer throughout: it gives the place on the shelf, the
 * tags and the rental days. A tap selects an offer, and the equip and buy buttons then act on that
 * selection. Equipping merely changes m_chosenItems, which the save sends later, whereas a
 * purchase goes to the server at once.
 */
#include "lobby_social/defense/MainDefSetLayer.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "lobby/Purchase.h"
#include "lobby/ready/ItemSlots.h"
#include "lobby_social/defense/DefenseSet.h"

#include <algorithm>

namespace pomo {

using namespace defense;

namespace {

constexpr int kOffersPerRow = 4;
constexpr int kDaysPerPurchase = 7;
constexpr float kPressedScale = 0.96f;

// Gives the tag of an indexed child, so FirstDays + 3 is 2203. Item tags start at 2051 and day
// tags at 2200, so an offer with index 149 would share its tag with the first day label.
constexpr int operator+(MainDefSetLayer::Tag first, int index)
{
    return static_cast<int>(first) + index;
}

// Fills rows from the left and downwards: index 5 is column 1 of row 1, which gives x = -213 + 102
// = -111 and y = -217 - 125 = -342.
constexpr Vec2 offerPlace(int index)
{
    return fromCentre(-213 + 102 * (index % kOffersPerRow), -217 - 125 * (index / kOffersPerRow));
}

} // namespace

void MainDefSetLayer::makeItemButton()
{
    const auto& data = CommData::sharedObject();
    for (const std::string& name : CommData::getDefenseItemArray())
        m_catalogue.push_back({name, rentalDays(data.getServerLeftTimeAtItemId(ItemGroup::Defense, slotItemId(name)))});

    for (int index = 0; index < std::ssize(m_catalogue); ++index) {
        addOffer(index);
        const auto owned = data.getServerItemDicAtItemId(ItemGroup::Defense, slotItemId(m_catalogue[index].name));
        // Items already in the set take the same path as a tap and a press on equip, so they fill
        // the slots in catalogue order and meet the same checks. The last of them stays selected,
        // and one whose days have run out is selected but gets no slot.
        if (owned && owned->getInt(key::kPos) == kInSet) {
            PQchoiceItem(index);
            btnItemEquipCallback();
        }
    }
}

void MainDefSetLayer::addOffer(int index)
{
    const auto& data = CommData::sharedObject();
    const std::string& name = m_catalogue[index].name;
    // A negative discount counts as none: a price of 500 with -1 stays 500 and shows no sale icon,
    // while a discount of 100 shows 400 with the icon.
    const int discount = std::max(data.serverGetDiscountWithItemId(ItemGroup::Defense, slotItemId(name)), 0);
    const int price = data.serverGetPriceWithItemId(ItemGroup::Defense, slotItemId(name)) - discount;
    const auto makeBlock = [&] {
        auto block = makePicture(kFolder, "historyset_block02.png");
        const Vec2 middle = block->size().centre();
        block->addAt(make<Sprite>(boardItemPicture(name)), middle + Vec2{0, 21});
        block->addAt(makeLabel(std::to_string(price), Font::Display, 16, ink::kYellow), middle + Vec2{10, -30})
            ->setMaxWidth(50);
        return block;
    };

    const Vec2 place = offerPlace(index);
    ready::addShelfButton(content(), makeBlock, kPressedScale, place, Tag::FirstItem + index,
                          [this, index] { PQchoiceItem(index); });
    if (discount > 0)
        content().addAt(makePicture("main/", "icon_sale_item.png"), place + Vec2{-24, 40}, Z::Sale);

    const Vec2 badge = place + Vec2{28, 48};
    content().addAt(makePicture(kFolder, "historyset_number.png"), badge, Z::Badge);
    content()
        .addAt(makeLabel("", Font::Bold, data.isKorean() ? 18 : 16, ink::kCream, anchor::kRight), badge + Vec2{1, 0},
               Z::Days, Tag::FirstDays + index)
        ->setMaxWidth(20);
    showDays(index);
}

void MainDefSetLayer::showDays(int index)
{
    content().child<Label>(Tag::FirstDays + index)->setText(std::to_string(m_catalogue[index].days));
}

// The old frame goes before the new one is added under the same tag, so one offer at a time is
// framed. m_selectedItem must be set before applyLocks(), which reads it.
void MainDefSetLayer::PQchoiceItem(int index)
{
    PQitemDrawNoSelect();
    content().child<Label>(Tag::Description)->setText(ready::describeItem(m_catalogue[index].name));
    m_selectedItem = index;
    content().addAt(makePicture(kFolder, "historyset_block_select.png"), offerPlace(index), Z::Selection,
                    Tag::SelectionFrame);
    applyLocks();
}

void MainDefSetLayer::PQitemDrawNoSelect()
{
    content().removeChild(Tag::SelectionFrame);
}

// The number of chosen items is also the next free slot, as the slots have no gaps. With all slots
// full or nothing selected the press does nothing; an item chosen twice brings a message.
void MainDefSetLayer::btnItemEquipCallback()
{
    const int slot = static_cast<int>(m_chosenItems.size());
    if (slot == kItemSlotCount || !m_selectedItem)
        return;
    const auto& [name, days] = m_catalogue[*m_selectedItem];
    if (std::ranges::count(m_chosenItems, name) > 0) {
        showMessage(*this, Text::ItemAlreadyEquipped);
        return;
    }
    if (days < 1)
        return;
    m_chosenItems.push_back(name);
    ready::fillSlot(content(), slot, name, offerPlace(*m_selectedItem),
                    [this, slot] { RemoveSpecialItemFromSlot(slot); });
}

// Later items move up: removing slot 1 from A, B, C leaves A, C, with C now in slot 1. All slots
// are therefore drawn again, and the slot must hold an item, since erase() needs a valid position.
void MainDefSetLayer::RemoveSpecialItemFromSlot(int slot)
{
    m_chosenItems.erase(m_chosenItems.begin() + slot);
    ready::showSlots(content(), m_chosenItems, kItemSlotCount);
}

void MainDefSetLayer::btnItemBuyCallback()
{
    if (m_selectedItem && !m_purchase)
        ingameItemBuyProcess(*m_selectedItem);
}

void MainDefSetLayer::ingameItemBuyProcess(int index)
{
    const int id = slotItemId(m_catalogue[index].name);
    auto* lobby = runningLobby<MainScene>();
    if (!lobby || !checkAffordable(*this, ItemGroup::Defense, id))
        return;

    // The request belongs to the lobby and can outlive the editor, hence the weak reference. The
    // header is updated in either case, the shelf just while the editor is there.
    const auto bought = [lobby, editor = Weak<MainDefSetLayer>(this), index] {
        lobby->updateGoldAndRuby();
        if (editor)
            editor->completedItemBuyDef(index);
    };
    // The lobby asks, so that its header follows even when the editor has been closed meanwhile.
    m_purchase = request(*lobby, {.send = [id](CommNet& net) { buyOrExtend(net, ItemGroup::Defense, id); },
                                  .commands = {Command::BuyItem},
                                  .reply = note::kCompletedItemBuyDef,
                                  .onReply = bought,
                                  .indicator = Indicator::None,
                                  .message = Text::PurchaseFailed});
}

// The count must grow before showDays() reads it. It also opens the way for
// btnItemEquipCallback(), which turns away items with less than one day: 0 becomes 7.
void MainDefSetLayer::completedItemBuyDef(int index)
{
    m_catalogue[index].days += kDaysPerPurchase;
    showDays(index);
    applyLocks();
}

} // namespace pomo
