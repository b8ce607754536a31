/*
 * Builds the records for friends, stock characters, bosses and owned items. Everybody shown like a
 * friend starts in makeFriendEntry, which fills in defaults and lays the given values over them,
 * so the two tables need to state only what differs. Scores and gift times span several keys and
 * are written by helpers; the builders call these after makeFriendEntry, whose own defaults would
 * otherwise replace their values.
 */
#include "data/store/Entries.h"

#include "data/store/Lookup.h"
#include "data/strings/Format.h"

namespace pomo {
namespace {

using namespace item;

// The number makes both the photo name and the index in the list, and the single score fills all
// three score fields.
struct StockCharacter {
    int number;
    Text name;
    int level;
    const char* hat;
    const char* blanket;
    const char* slots[kItemSlotCount];
    int score;
    int win, lose;
    int gold, silver, bronze;
};

constexpr StockCharacter kStockCharacters[]{
    {4, Text::StockName3, 3, hat::kHelmet, kBalloon, {kHellMove, kLock, kLock}, 72000, 0, 0, 12, 5, 16},
    {3, Text::StockName2, 8, hat::kCrown, kSlip, {kBlind, kDeadZone, kLock}, 210523, 7, 12, 8, 5, 2},
    {2, Text::StockName1, 9, hat::kPirate, kReturn, {kHellMove, kDeadZone, kLock}, 325010, 2, 42, 26, 12, 18},
    {1, Text::StockName0, 14, hat::kPirate, kSpeed, {kCannon, kHellMove, kLock}, 452153, 3, 36, 12, 25, 7},
};

// The one slot item is put into all three slots, and the last three fields become the rewards.
struct Boss {
    Text name;
    const char* blanket;
    const char* slotItem;
    int ruby;
    int gold;
    int petItem;
};

// The row decides the boss's index: the first gets 5000, the fourth 5003. Inserting a row
// renumbers all that follow.
constexpr Boss kBosses[]{
    {Text::BossName0, kSlip, kSlip, 2, 1000, 0},       {Text::BossName1, kHammer, kHammer, 3, 1500, 0},
    {Text::BossName2, kGiantBread, kGlue, 4, 2000, 0}, {Text::BossName3, kHammer, kDeadZone, 4, 3000, 10002},
    {Text::BossName4, kBomb, kBomb, 5, 3500, 10003},   {Text::BossName5, kReturn, kHellMove, 5, 4000, 10005},
    {Text::BossName6, kSlip, kCannon, 5, 4500, 10006},
};

constexpr int kFirstBossIdx = 5000;
constexpr int kBossLevel = 50;
// Puts the target time one second into the past, whereas 0 would make it the present moment.
constexpr int kNoGiftTime = -1;

} // namespace

Ref<Dictionary> makeFriendEntry(std::initializer_list<Dictionary::Entry> entries)
{
    auto entry =
        Dictionary::of({{key::kPhoto, kPlayerPhoto}, {key::kPomoType, hat::kNone}, {key::kBlanketType, kOrange}});
    // Slots start locked, so a caller that names none gets an entry without usable items.
    for (const char* slot : key::kItemSlots)
        entry->set(slot, kLock);
    for (const char* counter :
         {key::kWin, key::kLose, key::kGoldMedals, key::kSilverMedals, key::kBronzeMedals, key::kMessageBlocked})
        entry->set(counter, 0);
    setScores(*entry, 0);
    setGiftTime(*entry, kNoGiftTime);
    // Comes last so that the given values win over the defaults, as when a boss's 1 for blocked
    // messages replaces the 0 set above.
    assign(entry, entries);
    return entry;
}

void setGiftTime(Dictionary& entry, int seconds)
{
    entry.set(key::kGiftTime, seconds);
    // The wait is stored twice, as a length and as a point in time. At clock second 1000, a wait
    // of 60 gives a target of 1060. The target does not move afterwards, so a new wait has to go
    // through this function to keep both in step.
    entry.set(key::kTargetGiftTime, static_cast<double>(calendar().seconds() + seconds));
}

void setScores(Dictionary& entry, int score)
{
    for (const char* scoreKey : {key::kWeekScore, key::kWeekBestScore, key::kBestScore})
        entry.set(scoreKey, score);
}

Records makeStockCharacters(int platformFriendCount)
{
    Records entries;
    for (const StockCharacter& stock : kStockCharacters) {
        // Pads the number to two digits, so 4 gives "npc04.png".
        const std::string photo = fmt::format("npc{:02}.png", stock.number);
        // The numbers in the table fall while the scores rise, so indexes run against the list
        // order: with 10 platform friends the first entry gets 14 and the last 11.
        entries.push_back(makeFriendEntry({
            {key::kIndexNo, platformFriendCount + stock.number},
            {key::kName, text(stock.name)},
            {key::kPhoto, photo},
            {key::kLevel, stock.level},
            {key::kPomoType, stock.hat},
            {key::kBlanketType, stock.blanket},
            {key::kItemSlots[0], stock.slots[0]},
            {key::kItemSlots[1], stock.slots[1]},
            {key::kItemSlots[2], stock.slots[2]},
            {key::kWin, stock.win},
            {key::kLose, stock.lose},
            {key::kGoldMedals, stock.gold},
            {key::kSilverMedals, stock.silver},
            {key::kBronzeMedals, stock.bronze},
            {key::kUserId, kStockUserId},
            {key::kProfileImageUrl, photo},
            {key::kServerIdx, kStockServerIdx},
        }));
        // Has to come after makeFriendEntry, which sets all three scores to 0.
        setScores(*entries.back(), stock.score);
    }
    return entries;
}

Records makeBosses()
{
    Records entries;
    int idx = kFirstBossIdx;
    for (const Boss& boss : kBosses) {
        // The index also serves as the server index, so unlike the stock characters each boss can
        // be found by it. The scores are given one by one because the best week's differs from the
        // other two.
        entries.push_back(makeFriendEntry({
            {key::kIndexNo, idx},
            {key::kName, text(boss.name)},
            {key::kPhoto, "profile_bosspomo.png"},
            {key::kLevel, kBossLevel},
            {key::kPomoType, hat::kPirate},
            {key::kBlanketType, boss.blanket},
            {key::kItemSlots[0], boss.slotItem},
            {key::kItemSlots[1], boss.slotItem},
            {key::kItemSlots[2], boss.slotItem},
            {key::kWeekScore, 99999},
            {key::kWeekBestScore, 999999},
            {key::kBestScore, 99999},
            {key::kUserId, "null"},
            {key::kProfileImageUrl, "null"},
            {key::kServerIdx, idx},
            {key::kMessageBlocked, 1},
            {key::kRewardRuby, boss.ruby},
            {key::kRewardGold, boss.gold},
            {key::kRewardSpecial, boss.petItem},
        }));
        // Replaces the default of -1, so a boss's gift time is due at the moment of building.
        setGiftTime(*entries.back(), 0);
        ++idx;
    }
    return entries;
}

Ref<Dictionary> makeOwnedItem(int lIdx, int hIdx, int pos, int id, int expireTime, int amount, int enhance,
                              std::string_view data)
{
    // The low and high index together identify an item: putOwnedItem drops an older record with
    // the same pair. Item id and expiry use keys of their own here, not those of prices and posts.
    return Dictionary::of({
        {key::kLowIdx, lIdx},
        {key::kHighIdx, hIdx},
        {key::kPos, pos},
        {key::kOwnedItemId, id},
        {key::kOwnedExpireTime, expireTime},
        {key::kAmount, amount},
        {key::kEnhance, enhance},
        {key::kData, data},
    });
}

} // namespace pomo
