/*
 * Manages the state around a match: the opponent, the daily boss and the chance items used during
 * play. getEnemyDic hides where the opponent comes from, so callers need not know the mode. Chance
 * items are counted locally while playing and reported to the server afterwards, one request at a
 * time, with each reply starting the next. That chain ends in a posted notification, for
 * completion or for an error.
 */
#include "data/CommData.h"

#include "data/CommUtil.h"
#include "data/Settings.h"
#include "data/TrophyManager.h"
#include "data/store/Entries.h"
#include "data/store/Lookup.h"
#include "net/CommNet.h"
#include "net/Notifications.h"

namespace pomo {
namespace {

constexpr int kDaysInWeek = 7;

} // namespace

void CommData::resetGamePlayMode()
{
    m_match.boss = false;
    m_match.twoPlayer = false;
    m_match.opponentLeft = false;
    m_match.networkedEnemy = nullptr;
}

void CommData::setPlayerAddSlot(std::string first, std::string second, std::string third)
{
    m_match.slots = {std::move(first), std::move(second), std::move(third)};
}

void CommData::multiSetEnemy(int serverIdx, std::string_view name, int level, std::string_view pomoType, int pomoLevel,
                             std::string_view blanketType, std::string_view item1, std::string_view item2,
                             std::string_view item3)
{
    logDebug("multiSetEnemy: user {}, level {}, {} in {}", serverIdx, level, pomoType, blanketType);
    // Uses the same keys as a friend entry, so the networked opponent can be read by the same
    // code. The opponent is known only by server index, hence "none" for the user id and picture.
    m_match.networkedEnemy = Dictionary::of({
        {key::kIndexNo, 0},
        {key::kName, name},
        {key::kPhoto, kPlayerPhoto},
        {key::kLevel, atLeastFirstLevel(level)},
        {key::kPomoType, pomoType},
        {key::kPomoLevel, pomoLevel},
        {key::kBlanketType, blanketType},
        {key::kItemSlots[0], item1},
        {key::kItemSlots[1], item2},
        {key::kItemSlots[2], item3},
        {key::kUserId, "none"},
        {key::kProfileImageUrl, "none"},
        {key::kServerIdx, serverIdx},
    });
}

Ref<Dictionary> CommData::getEnemyDic() const
{
    // The boss mode is tested first and wins over multiplayer; with neither set, the opponent is a
    // friend list entry.
    if (isBossPomoMode())
        return bossPomoGetDic();
    if (isMultiplayMode() || isMultiplayOutMode())
        return getMultiplayEnemeyDic();
    return getFriendDicAtIndex(getEnemyIndex());
}

int CommData::getEnemyLevel() const
{
    return atLeastFirstLevel(intOf(getEnemyDic(), key::kLevel));
}

void CommData::initBossPomoData()
{
    m_bosses = makeBosses();
    bossPomoSelectTodayIndex();
}

void CommData::bossPomoSelectTodayIndex()
{
    // Choosing a boss also clears the completed mark, so calling this again on the same day makes
    // the boss count as unbeaten.
    setBossPomoCompleted(false);
    const std::tm now = calendar().localNow();
    logDebug("bossPomoSelectTodayIndex : today {}", now.tm_wday);
    // Until kBossChangeHour the previous day's boss stays. On a Sunday (0) before that hour the
    // sum is 0 - 1 + 7 = 6, Saturday's boss. Without adding kDaysInWeek the remainder would be -1,
    // which is no valid index.
    const int daysBack = now.tm_hour < kBossChangeHour ? 1 : 0;
    m_bossIndex = (now.tm_wday - daysBack + kDaysInWeek) % kDaysInWeek;
}

Ref<Dictionary> CommData::bossPomoGetDic() const
{
    return recordAt(m_bosses, m_bossIndex);
}

std::string CommData::bossPomoGetName() const
{
    return textOf(bossPomoGetDic(), key::kName);
}

std::string CommData::bossPomoGetBlanket() const
{
    return textOf(bossPomoGetDic(), key::kBlanketType);
}

int CommData::bossPomoGetRewardRuby() const
{
    return intOf(bossPomoGetDic(), key::kRewardRuby);
}

int CommData::bossPomoGetRewardGold() const
{
    return intOf(bossPomoGetDic(), key::kRewardGold);
}

std::string CommData::bossPomoGetRewardPetFileName() const
{
    // The reward is stored as an item id, so the first pet's id is taken off to get the pet code.
    // A reward that is no pet gives the text "null", not an empty string.
    const int code = intOf(bossPomoGetDic(), key::kRewardSpecial) - itemId::kFirstPet;
    return isPetKind(code) ? petPictureName(code) : "null";
}

bool CommData::getTodayBossPomoCompleted() const
{
    return settings().getBool(setting::kBossCompleted);
}

void CommData::setBossPomoCompleted(bool completed)
{
    saveSetting(setting::kBossCompleted, completed);
}

void CommData::ingameChanceItemSet()
{
    // Takes the counts once at the start of play; later use lowers only this copy, and the owned
    // items are left alone until the server is told. The list of spent items starts empty again.
    for (const int id : kChanceItems)
        m_chance.atHand[id] = serverGetItemCount(ItemGroup::Chance, id);
    m_chance.spent.clear();
}

int CommData::ingameChanceItemCount(int id) const
{
    const auto count = m_chance.atHand.find(id);
    return count == m_chance.atHand.end() ? 0 : count->second;
}

void CommData::ingameUseChanceItem(int id)
{
    // Only ids in kChanceItems affect the achievement and the count, but whatever id is passed
    // joins the spent list and is looked at later by useSlotItem.
    if (std::ranges::count(kChanceItems, id) > 0) {
        TrophyManager::Instance().checkArchievementComplete(Achievement::ChanceItems, 1);
        --m_chance.atHand[id];
    }
    m_chance.spent.push_back(id);
}

void CommData::ingameUseItemRemoveServer()
{
    useSlotItem(0);
}

void CommData::useSlotItem(int index)
{
    // Remembered so that completedItemUse knows where to go on. With two spent items the calls run
    // 0, 1, 2, and index 2 is past the end, which posts completion.
    m_chance.reported = index;
    if (index >= std::ssize(m_chance.spent)) {
        postLater(note::kCompletedChanceItemRemove);
        return;
    }

    logDebug("useSlotItem : {}", index);
    const auto owned = getServerItemDicAtItemId(ItemGroup::Chance, m_chance.spent[index]);
    if (!owned) {
        // An item no longer among the owned ones is skipped without a request, so it does not hold
        // up the rest.
        useSlotItem(index + 1);
        return;
    }

    const Owner& waiting = m_chance.awaitingReply;
    // The observers are in place before the request is sent, so even an immediate reply is
    // noticed.
    notifications().observe(waiting, note::kCompletedItemUse, [this] { completedItemUse(); });
    notifications().observe(waiting, note::kErrorItemUse, [this] { errorItemUse(); });
    // The result screen waits for the end of this chain, so a reply that will never come has to end it too.
    notifications().observe(waiting, note::kRelogin, [this] { errorItemUse(); });
    notifications().observe(waiting, note::kRequestFailed, [this](const Value& refusal) {
        // This notification also reports other failed commands; only a refused item use may end
        // the chain.
        if (failedCommand(refusal) == wire::Command::UseItem)
            errorItemUse();
    });
    CommNet::sharedObject().requestItemUse(ItemGroup::Chance, owned->getInt(key::kLowIdx),
                                           owned->getInt(key::kHighIdx));
}

void CommData::completedItemUse()
{
    // The old observers must go before the next item registers its own. Otherwise one reply would
    // be handled more than once and items would be passed over.
    notifications().forgetAll(m_chance.awaitingReply);
    useSlotItem(m_chance.reported + 1);
}

void CommData::errorItemUse()
{
    notifications().forgetAll(m_chance.awaitingReply);
    // An error ends the whole chain: the spent items after this one are not reported.
    postLater(note::kErrorChanceItemRemove);
}

} // namespace pomo
