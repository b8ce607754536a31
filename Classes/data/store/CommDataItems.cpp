/*
 * Holds the player's items as lists of records, one list per item group, and answers questions
 * about them. Attack, chance and defense items are held in amounts and share one set of methods,
 * which treat other groups as empty or ignore them. Blankets, blanket keys and pomos have their
 * own init and add methods. A single record is identified by its low and high server index
 * together, while an item id may occur in several records. initPomoData makes a separate, smaller
 * copy of the pomo list for the list methods at the end.
 */
#include "data/CommData.h"

#include "data/store/Entries.h"
#include "data/store/Lookup.h"
#include "data/strings/Format.h"

namespace pomo {
namespace {

constexpr std::pair<std::string_view, Text> kDescriptions[]{
    {item::kOrange, Text::DescOrange},       {item::kSpeed, Text::DescSpeed},
    {item::kBalloon, Text::DescBalloon},     {item::kGiantBread, Text::DescGiantBread},
    {item::kPopBread, Text::DescPopBread},   {item::kFacebook, Text::DescFacebook},
    {item::kFireworks, Text::DescFireworks}, {item::kSlip, Text::DescSlip},
    {item::kReturn, Text::DescReturn},       {item::kHammer, Text::DescHammer},
    {item::kBomb, Text::DescBomb},           {item::kFeverAdd, Text::DescFeverAdd},
    {item::kGlue, Text::DescGlue},           {item::kHypnosis, Text::DescHypnosis},
    {item::kSweep, Text::DescSweep},         {item::kHellMove, Text::DescHellMove},
    {item::kCannon, Text::DescCannon},       {item::kCasket, Text::DescCasket},
    {item::kDeadZone, Text::DescDeadZone},   {item::kBlind, Text::DescBlind},
    {item::kFreeze, Text::DescFreeze},
};

// Gives methods that return a reference something lasting to refer to when a group has no list.
const Records kNoRecords;

/// The groups whose items are held in amounts.
bool isStacked(ItemGroup group)
{
    return group == ItemGroup::Attack || group == ItemGroup::Chance || group == ItemGroup::Defense;
}

auto numbered(int id)
{
    return having(key::kOwnedItemId, id);
}

} // namespace

const Records& CommData::getOwnedItems(ItemGroup group) const
{
    // Looks the group up with find because operator[] would insert a missing group, which a const
    // method cannot do.
    const auto list = m_items.owned.find(group);
    return list == m_items.owned.end() ? kNoRecords : list->second;
}

const Records& CommData::stackedItems(ItemGroup group) const
{
    // This is the gate for the amount-based methods: asking for blankets or pomos through it finds
    // nothing, even when the player owns some.
    return isStacked(group) ? getOwnedItems(group) : kNoRecords;
}

void CommData::serverInitItemList(ItemGroup group)
{
    if (isStacked(group))
        m_items.owned[group].clear();
}

void CommData::serverAddItemList(ItemGroup group, int lIdx, int hIdx, int pos, int id, int expireTime, int amount,
                                 int enhance, std::string_view data)
{
    if (!isStacked(group))
        return;
    logDebug("serverAddItemList: item {}, amount {}", id, amount);
    // An index pair that is already held gets its amount replaced, not added to: 3 held and 5
    // received gives 5. Position, expiry and the other fields of the old record stay as they were.
    // Note the argument order, which differs between these two calls: the check takes the high
    // index first, the change takes the low one first.
    if (checkExistServerItemDicAtServerIndex(group, hIdx, lIdx))
        serverItemAmountChange(group, lIdx, hIdx, amount);
    else
        m_items.owned[group].push_back(makeOwnedItem(lIdx, hIdx, pos, id, expireTime, amount, enhance, data));
}

bool CommData::checkExistServerItemDicAtServerIndex(ItemGroup group, int hIdx, int lIdx) const
{
    return std::ranges::any_of(stackedItems(group), havingServerIndex(lIdx, hIdx));
}

void CommData::serverItemAmountChange(ItemGroup group, int lIdx, int hIdx, int amount)
{
    logDebug("~~~serverItemAmountChange");
    // Writes the new total as given. When no record has this pair, nothing is changed and no
    // record is created.
    assign(firstRecord(stackedItems(group), havingServerIndex(lIdx, hIdx)), {{key::kAmount, amount}});
}

bool CommData::reduceServerItemDicAtServerIndex(ItemGroup group, int hIdx, int lIdx)
{
    const auto owned = firstRecord(stackedItems(group), havingServerIndex(lIdx, hIdx));
    if (!owned) {
        logDebug("removeServerItemDicAtServerIndex failed");
        return false;
    }
    // Takes one item off the stack: 3 becomes 2, while a stack of 1 is removed altogether, so no
    // record with amount 0 is left for the existence checks to find. The local reference keeps the
    // record alive while it is erased.
    if (const int amount = owned->getInt(key::kAmount); amount > 1)
        owned->set(key::kAmount, amount - 1);
    else
        std::erase(m_items.owned[group], owned);
    return true;
}

int CommData::serverGetItemCount(ItemGroup group, int id) const
{
    int count = 0;
    for (const auto& owned : stackedItems(group)) {
        // The same item can lie in several records, so their amounts are added up: stacks of 2 and
        // 3 count as 5.
        if (owned->getInt(key::kOwnedItemId) == id)
            count += owned->getInt(key::kAmount);
    }
    return count;
}

bool CommData::checkExistServerItemDicAtItemID(ItemGroup group, int id) const
{
    return std::ranges::any_of(stackedItems(group), numbered(id));
}

int CommData::serverGetPosItemCount(ItemGroup group, int pos) const
{
    // Counts records, not amounts, so a stack of 5 at this position counts once.
    return static_cast<int>(std::ranges::count_if(stackedItems(group), having(key::kPos, pos)));
}

Ref<Dictionary> CommData::getServerItemDicAtItemId(ItemGroup group, int id) const
{
    // Pomos are let through besides the stacked groups. Blankets and their keys find nothing here;
    // blankets are looked up with getServerBlanketDicAtItemId.
    return firstRecord(group == ItemGroup::Pomo ? getOwnedItems(group) : stackedItems(group), numbered(id));
}

Ref<Dictionary> CommData::getServerItemDicAtPos(ItemGroup group, int pos) const
{
    return firstRecord(group == ItemGroup::Pomo ? getOwnedItems(group) : stackedItems(group), having(key::kPos, pos));
}

bool CommData::updateServerPosAtServerIndex(ItemGroup group, int hIdx, int lIdx, int pos)
{
    // Unlike the lookups above, this accepts each group except blanket keys. Both branches are
    // const lists, so the reference binds to the real one without copying it. The records are
    // shared, which is why the position can be changed through a const list.
    const Records& list = group == ItemGroup::BlanketKey ? kNoRecords : getOwnedItems(group);
    const bool found = assign(firstRecord(list, havingServerIndex(lIdx, hIdx)), {{key::kPos, pos}});
    if (!found)
        logDebug("updateServerPosAtServerIndex failed");
    return found;
}

int CommData::getServerLeftTimeAtItemId(ItemGroup group, int id) const
{
    // Only blankets and defense items report a remaining time; other groups give 0 whatever their
    // record holds. When an id occurs more than once, the first record decides.
    const bool rented = group == ItemGroup::Blanket || group == ItemGroup::Defense;
    return rented ? intOf(firstRecord(getOwnedItems(group), numbered(id)), key::kOwnedExpireTime) : 0;
}

std::vector<std::string> CommData::getAttackItemArray()
{
    return {item::kFeverAdd, item::kGlue, item::kHypnosis, item::kSweep};
}

std::vector<std::string> CommData::getDefenseItemArray()
{
    return {item::kBlind, item::kFreeze, item::kCannon, item::kHellMove, item::kCasket, item::kDeadZone};
}

std::string CommData::getItemDesc(std::string_view name)
{
    for (const auto& [described, description] : kDescriptions) {
        if (described == name)
            return text(description);
    }
    // A name missing from the table gives an empty description.
    return {};
}

void CommData::serverInitBlanketList()
{
    // serverAddBlanketList sorts incoming items into both lists, so both must be emptied before a
    // new server list is read.
    m_items.owned[ItemGroup::Blanket].clear();
    m_items.owned[ItemGroup::BlanketKey].clear();
}

void CommData::serverAddBlanketList(int lIdx, int hIdx, int pos, int id, int expireTime, int amount, int enhance,
                                    std::string_view data)
{
    logDebug("serverAddBlanketList: item {}", id);
    // A key has the id of its blanket plus kKeyOffset, so ids from the first blanket's key upward
    // go to the key list. checkExistBlanketKey relies on the same offset: it takes the blanket's
    // id, not the key's.
    const bool isKey = id >= itemId::kFirstBlanket + itemId::kKeyOffset;
    putOwnedItem(m_items.owned[isKey ? ItemGroup::BlanketKey : ItemGroup::Blanket],
                 makeOwnedItem(lIdx, hIdx, pos, id, expireTime, amount, enhance, data));
}

void CommData::serverBlanketItemSort()
{
    // Puts the highest item id first and keeps the arrival order among equal ids. The index-based
    // blanket methods read this same list, so an index taken before sorting may mean another
    // blanket afterwards.
    std::ranges::stable_sort(m_items.owned[ItemGroup::Blanket], std::greater(),
                             [](const auto& blanket) { return blanket->getInt(key::kOwnedItemId); });
}

int CommData::getServerBlanketCount() const
{
    return static_cast<int>(getOwnedItems(ItemGroup::Blanket).size());
}

int CommData::getServerBlanketItemIdAtIndex(int index) const
{
    return intOf(recordAt(getOwnedItems(ItemGroup::Blanket), index), key::kOwnedItemId);
}

int CommData::getServerBlanketIndexAtItemID(int id) const
{
    // The index is good only until the blanket list is sorted, cleared or added to.
    return firstIndex(getOwnedItems(ItemGroup::Blanket), numbered(id));
}

Ref<Dictionary> CommData::getServerBlanketDicAtItemId(int id) const
{
    return firstRecord(getOwnedItems(ItemGroup::Blanket), numbered(id));
}

Ref<Dictionary> CommData::getServerBlanketDicAtPos(int pos) const
{
    return firstRecord(getOwnedItems(ItemGroup::Blanket), having(key::kPos, pos));
}

bool CommData::checkExistBlanket(int id) const
{
    return std::ranges::any_of(getOwnedItems(ItemGroup::Blanket), numbered(id));
}

bool CommData::checkExistBlanketKey(int id) const
{
    return std::ranges::any_of(getOwnedItems(ItemGroup::BlanketKey), numbered(id + itemId::kKeyOffset));
}

bool CommData::updateBlanketItemMergeDataAtServerIndex(int hIdx, int lIdx, int expireTime, int amount)
{
    // Both values replace the old ones, so the caller passes the merged totals and not the
    // differences. The return value tells whether the blanket was found.
    const bool found = assign(firstRecord(getOwnedItems(ItemGroup::Blanket), havingServerIndex(lIdx, hIdx)),
                              {{key::kOwnedExpireTime, expireTime}, {key::kAmount, amount}});
    if (!found)
        logDebug("updateBlanketItemMergeDataAtServerIndex failed");
    return found;
}

void CommData::serverInitPomoList()
{
    m_items.owned[ItemGroup::Pomo].clear();
}

void CommData::serverAddPomoList(int lIdx, int hIdx, int pos, int id, int expireTime, int amount, int enhance,
                                 std::string_view data)
{
    logDebug("serverAddPomoList: item {}, enhance {}", id, enhance);
    putOwnedItem(m_items.owned[ItemGroup::Pomo], makeOwnedItem(lIdx, hIdx, pos, id, expireTime, amount, enhance, data));
}

Ref<Dictionary> CommData::getServerPomoCode(int index) const
{
    return recordAt(getOwnedItems(ItemGroup::Pomo), index);
}

void CommData::initPomoData()
{
    // Rebuilds the short pomo list from the owned items with four fields each. These are new
    // records, so a later change to the owned pomos does not show in getPomoListDicAtIndex or
    // isPomoId until this runs again.
    m_items.pomos.clear();
    for (const auto& owned : getOwnedItems(ItemGroup::Pomo)) {
        const int id = owned->getInt(key::kOwnedItemId);
        const int lIdx = owned->getInt(key::kLowIdx);
        const int hIdx = owned->getInt(key::kHighIdx);
        const int enhance = owned->getInt(key::kEnhance);
        logDebug("initPomoData!! : {} {} {} {}", id, lIdx, hIdx, enhance);
        m_items.pomos.push_back(Dictionary::of(
            {{key::kOwnedItemId, id}, {key::kLowIdx, lIdx}, {key::kHighIdx, hIdx}, {key::kEnhance, enhance}}));
    }
}

Ref<Dictionary> CommData::getPomoListDicAtIndex(int index) const
{
    return recordAt(m_items.pomos, index);
}

bool CommData::isPomoId(int id) const
{
    return std::ranges::any_of(m_items.pomos, numbered(id));
}

} // namespace pomo
