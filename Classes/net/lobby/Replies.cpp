/*
 * Interprets parts that several lobby replies have in common and writes them to the shared store.
 * Balances are read from the store, overlaid with what a reply reports and written back; items are
 * sorted by their group or number.
 */
#include "net/lobby/Replies.h"

namespace pomo::replies {

bool endsList(int result, const Records& entries)
{
    // An error code is not an end of the list, so a caller has to check for refusals itself.
    return result == rtn::kNothingFound || result == rtn::kNoMoreData || (result == rtn::kOk && entries.empty());
}

Balances Balances::stored()
{
    return {store().getUserRuby(), store().getUserGold(), store().getUserDice(), store().getUserDiceLeftTime()};
}

Balances Balances::updatedBy(const Dictionary& reply) const
{
    // Starting from a copy keeps whatever the reply leaves out: with 5 rubies and 100 gold, a
    // single gold entry of 80 gives 5 and 80. An entry of another type changes nothing.
    Balances updated = *this;
    for (const auto& point : recordOrRecordsAt(reply, "Point")) {
        switch (static_cast<Currency>(point->getInt("Type"))) {
        case Currency::Ruby: updated.ruby = point->getInt("Balance"); break;
        case Currency::Gold: updated.gold = point->getInt("Balance"); break;
        case Currency::Dice:
            updated.dice = point->getInt("Balance");
            // Without "LeftTime" the dice timer keeps its previous value.
            updated.diceLeftTime = point->getInt("LeftTime", diceLeftTime);
            break;
        }
    }
    return updated;
}

void storeGoldAndRuby(const Dictionary& reply)
{
    if (!reply.has("Point"))
        return;
    const Balances balances = Balances::stored().updatedBy(reply);
    // Dice in the same reply are not written here.
    store().serverFetchUserGoldAndRuby(balances.ruby, balances.gold);
}

void storeOwnedItem(ItemGroup list, const Dictionary& item)
{
    // The store's add methods take the same fields in the same order, but the one shared by
    // attack, chance and defense items wants the group in front. The parameter pack is that group,
    // or empty.
    const auto add = [&item](auto operation, auto... group) {
        (store().*operation)(group..., item.getInt("lIdx"), item.getInt("hIdx"), item.getInt("Pos"),
                             item.getInt("ItemId"), item.getInt("ExpireTime"), item.getInt("Amount"),
                             item.getInt("Enhance"), item.getText("Data"));
    };
    switch (list) {
    case ItemGroup::Attack:
    case ItemGroup::Chance:
    case ItemGroup::Defense: return add(&CommData::serverAddItemList, list);
    case ItemGroup::Blanket: return add(&CommData::serverAddBlanketList);
    case ItemGroup::Pomo: return add(&CommData::serverAddPomoList);
    case ItemGroup::Pet: return add(&CommData::serverAddPetList);
    // Boxes are not kept in an owned list.
    case ItemGroup::PetBox: return;
    }
}

bool storeReportedPet(const Dictionary& item)
{
    const int id = item.getInt("ItemId");
    // The store counts pets from 0, so the first pet number becomes index 0 and the last one
    // accepted becomes kPetKindCount - 1.
    if (id < itemId::kFirstPet || id >= itemId::kFirstPet + kPetKindCount)
        return false;
    store().setServerPetIndex(id - itemId::kFirstPet, item.getInt("lIdx"), item.getInt("hIdx"));
    return true;
}

} // namespace pomo::replies
