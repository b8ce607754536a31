#pragma once

#include "server/Calendar.h"

#include <array>

/// Every price, level and reward. Figures marked "shown" are also drawn by the game and must stay equal to its own.
namespace pomo::server {

enum class Point { None = 0, Ruby = 1, Gold = 2, Dice = 3, GoldMedal = 100, SilverMedal = 101, BronzeMedal = 102 };

struct Amount {
    Point type = Point::None;
    int count = 0;
};

constexpr Amount rubies(int count)
{
    return {Point::Ruby, count};
}

constexpr Amount gold(int count)
{
    return {Point::Gold, count};
}

constexpr Amount dice(int count)
{
    return {Point::Dice, count};
}

// Items

enum class ItemKind { Unknown, Attack, Chance, Defense, Blanket, BlanketKey, Pomo, PetBox, Pack, Pet };

inline constexpr int kOrangeBlanket = 4010;
inline constexpr int kPlainPomo = 5004;
inline constexpr int kFirstPremiumBox = 7000;
inline constexpr int kFirstPet = 10000;
inline constexpr int kPetKinds = 10;

inline constexpr int kFirstWeeklyPack = 8000;
inline constexpr int kLevelPack = 9000;
inline constexpr int kHighLevelPack = 9001;
inline constexpr int kRankRisePack = 9002;
inline constexpr int kFirstBossPack = 9600;
/// Only titles its mail: the game opens no pack of this number.
inline constexpr int kTutorialLabel = 9700;

struct Pack {
    int itemId;
    int rubies;
    int gold;
    int pet = 0;
};

/// Shown, but for the rank-rise pack.
inline constexpr auto kPacks = std::to_array<Pack>({
    {8000, 7, 7000},
    {8001, 5, 5000},
    {8002, 3, 3000},
    {kLevelPack, 1, 300},
    {kHighLevelPack, 300, 30000},
    {kRankRisePack, 1, 200},
    {9600, 2, 1000},
    {9601, 3, 1500},
    {9602, 4, 2000},
    {9603, 4, 3000, 10002},
    {9604, 5, 3500, 10003},
    {9605, 5, 4000, 10005},
    {9606, 5, 4500, 10006},
});

constexpr ItemKind kindOf(int itemId)
{
    struct Range {
        int first, last;
        ItemKind kind;
    };
    using enum ItemKind;
    for (const Range& range : std::to_array<Range>({{1000, 1003, Attack},
                                                    {2000, 2003, Chance},
                                                    {3000, 3005, Defense},
                                                    {4000, 4010, Blanket},
                                                    {4500, 4509, BlanketKey},
                                                    {5000, 5004, Pomo},
                                                    {6000, 6001, PetBox},
                                                    {7000, 7001, PetBox},
                                                    {10000, 10009, Pet}})) {
        if (itemId >= range.first && itemId <= range.last)
            return range.kind;
    }
    for (const auto& pack : kPacks) {
        if (pack.itemId == itemId)
            return Pack;
    }
    return Unknown;
}

/// A rented item's quantity, in a shop or a mail, is a number of seconds.
constexpr bool isRented(int itemId)
{
    return kindOf(itemId) == ItemKind::Defense || (kindOf(itemId) == ItemKind::Blanket && itemId != kOrangeBlanket);
}

constexpr bool isStacked(int itemId)
{
    return kindOf(itemId) == ItemKind::Attack || kindOf(itemId) == ItemKind::Chance;
}

// Shops

struct Offer {
    int group;
    int position;
    int itemId;
    int quantity;
    Amount price;
    int discount = 0;
};

/// The blankets' prices are shown.
inline constexpr auto kOffers = std::to_array<Offer>({
    {1, 1, 1000, 1, gold(200)},           {1, 2, 1001, 1, gold(300)},      {1, 3, 1002, 1, gold(400), 100},
    {1, 4, 1003, 1, gold(250)},

    {2, 1, 2000, 1, rubies(1)},           {2, 2, 2001, 1, rubies(1)},      {2, 3, 2002, 1, rubies(2)},
    {2, 4, 2003, 1, rubies(2)},

    {3, 1, 3000, kWeek, gold(1200)},      {3, 2, 3001, kWeek, gold(1000)}, {3, 3, 3002, kWeek, gold(800)},
    {3, 4, 3003, kWeek, gold(1500), 300}, {3, 5, 3004, kWeek, gold(1500)}, {3, 6, 3005, kWeek, gold(600)},

    {4, 1, 4000, kWeek, gold(1000)},      {4, 2, 4001, kWeek, gold(3000)}, {4, 3, 4002, kWeek, gold(5000)},
    {4, 4, 4003, kWeek, gold(2000)},      {4, 5, 4004, kWeek, gold(2000)}, {4, 6, 4005, kWeek, gold(2000)},
    {4, 7, 4006, kWeek, gold(5000)},      {4, 8, 4007, kWeek, gold(1000)}, {4, 9, 4008, kWeek, gold(2000)},
    {4, 10, 4009, kWeek, gold(2000)},

    {5, 1, 5000, 1, gold(5000)},          {5, 2, 5001, 1, gold(10000)},    {5, 3, 5002, 1, rubies(50)},
    {5, 4, 5003, 1, rubies(80)},

    {6, 1, 4500, 1, rubies(5)},           {6, 2, 4501, 1, rubies(5)},      {6, 3, 4502, 1, rubies(5)},
    {6, 4, 4503, 1, rubies(10)},          {6, 5, 4504, 1, rubies(15)},     {6, 6, 4505, 1, rubies(20)},
    {6, 7, 4506, 1, rubies(25)},          {6, 8, 4507, 1, rubies(30)},     {6, 9, 4508, 1, rubies(40)},
    {6, 10, 4509, 1, rubies(50)},

    {10, 1, 6000, 1, gold(1000)},         {10, 2, 6001, 1, gold(900)},     {10, 3, 7000, 1, rubies(10)},
    {10, 4, 7001, 1, rubies(9)},
});

struct Exchange {
    int group;
    int position;
    Amount price;
    Amount goods;
};

/// Shown.
inline constexpr auto kExchanges = std::to_array<Exchange>({
    {2, 1, rubies(10), gold(5000)},
    {2, 2, rubies(50), gold(27500)},
    {2, 3, rubies(100), gold(60000)},
    {2, 4, rubies(300), gold(195000)},
    {3, 1, rubies(5), dice(5)},
});

struct StoreProduct {
    int position;
    const char* code;
    int cents;
    int rubies;
};

inline constexpr int kStoreGroup = 1;
/// The rubies are shown, as a pack and its bonus.
inline constexpr auto kStoreProducts = std::to_array<StoreProduct>({
    {1, "ruby_10", 99, 10},
    {2, "ruby_50", 499, 55},
    {3, "ruby_100", 999, 120},
    {4, "ruby_300", 2999, 390},
    {5, "ruby_500", 4999, 700},
});

// Pets and upgrades

/// Percent for each pet kind.
inline constexpr std::array<int, kPetKinds> kNormalBoxOdds{40, 30, 18, 9, 3};
inline constexpr std::array<int, kPetKinds> kPremiumBoxOdds{0, 0, 30, 30, 20, 12, 5, 2, 1};

/// Shown. Each by how many levels the material is below the target; the gold first by the target's kind.
inline constexpr std::array kMixPercent{100, 50, 25, 10};
inline constexpr std::array kMixPoints{0, 38, 17, 7};
inline constexpr int kMixGold[kPetKinds - 1][kMixPercent.size()] = {
    {50},
    {100, 75},
    {200, 150, 113},
    {400, 300, 225, 169},
    {800, 600, 450, 338},
    {1600, 1200, 900, 675},
    {3200, 2400, 1800, 1350},
    {6400, 4800, 3600, 2700},
    {12800, 9600, 7200, 5400},
};
inline constexpr int kSureMixPoints = 100;

struct Upgrade {
    Amount price;
    int percent;
};

/// From level 1 on. The prices are shown.
inline constexpr auto kUpgrades = std::to_array<Upgrade>({
    {gold(1000), 95},
    {gold(1000), 85},
    {gold(1000), 75},
    {gold(1000), 65},
    {gold(1000), 55},
    {rubies(2), 50},
    {rubies(2), 40},
    {rubies(2), 30},
    {rubies(2), 20},
    {rubies(2), 15},
});
inline constexpr Amount kProtectionPrice = rubies(2);
inline constexpr Amount kRecoveryPrice = rubies(4);

// Levels and dice

inline constexpr int kMaxLevel = 99;

struct LevelBand {
    int firstLevel;
    int exp;
    int morePerLevel;
};

inline constexpr auto kLevelBands = std::to_array<LevelBand>({
    {1, 2000, 1000},
    {10, 12000, 2000},
    {30, 55000, 4000},
});

/// The experience that leads from `level` to the next.
constexpr int expMax(int level)
{
    int exp = 0;
    for (const LevelBand& band : kLevelBands) {
        if (level >= band.firstLevel)
            exp = band.exp + band.morePerLevel * (level - band.firstLevel);
    }
    return exp;
}

inline constexpr int kFullDice = 5;
inline constexpr int kDieRefillSeconds = 480;
inline constexpr std::array kStartingBalances{gold(20000), rubies(50), dice(kFullDice)};

// Rewards

struct Reward {
    Amount points;
    int itemId = 0;
    int quantity = 1;
};

struct AttendanceReward {
    int day;
    Reward reward;
};

inline constexpr int kFirstAttendanceId = 1000;
inline constexpr int kAttendanceDays = 7;
inline constexpr int kGiftRental = 3 * kDay;
/// Shown.
inline constexpr auto kAttendanceRewards = std::to_array<AttendanceReward>({
    {0, {rubies(1)}},
    {1, {{}, 2003, 2}},
    {2, {{}, 10003}},
    {3, {{}, 4001, kGiftRental}},
    {4, {gold(300)}},
    {4, {{}, 4002, kGiftRental}},
    {5, {{}, 4003, kGiftRental}},
    {6, {rubies(10)}},
});

struct DailyMission {
    int id;
    int target;
    Amount reward;
};

/// A daily mission's goal is its number over this. The gift goal asks for gifts sent to friends.
inline constexpr int kIdsPerGoal = 1000;
inline constexpr int kGiftGoal = 8;

/// The game judges a score mission (1000 to 1002) itself and reports it as one step.
inline constexpr auto kDailyMissions = std::to_array<DailyMission>({
    {1000, 1, gold(500)}, {2000, 5, gold(1000)}, {4000, 1, rubies(1)},  {5000, 1, gold(500)},  {6000, 1, rubies(1)},
    {7000, 1, gold(500)}, {8000, 1, gold(300)},  {9000, 1, rubies(2)},  {1001, 1, gold(1000)}, {2001, 7, gold(1500)},
    {4001, 2, rubies(2)}, {5001, 3, gold(1000)}, {6001, 3, rubies(3)},  {7001, 1, rubies(1)},  {8001, 3, gold(600)},
    {9001, 1, gold(800)}, {1002, 1, rubies(5)},  {2002, 10, rubies(5)}, {4002, 3, rubies(3)},  {5002, 5, rubies(3)},
    {6002, 5, rubies(5)}, {7002, 1, dice(2)},    {8002, 5, rubies(2)},  {9002, 1, dice(3)},
});

/// The quest of level n has the number `kLevelQuestBase` + n.
inline constexpr int kLevelQuestBase = 1999;
inline constexpr int kHighLevel = 50;
inline constexpr int kFirstBossQuest = 3000;
inline constexpr int kBossCount = 7;
inline constexpr int kTutorialQuest = 4000;
inline constexpr Reward kTutorialReward{rubies(10), kTutorialLabel};

/// Shown. By last week's rank; the last is for all the rest.
inline constexpr auto kWeeklyRewards = std::to_array<Reward>({
    {{Point::GoldMedal, 1}, kFirstWeeklyPack},
    {{Point::SilverMedal, 1}, kFirstWeeklyPack + 1},
    {{Point::BronzeMedal, 1}, kFirstWeeklyPack + 2},
    {gold(1000)},
});

inline constexpr Amount kFriendGift = dice(1);
inline constexpr int kGiftPauseSeconds = kHour;

inline constexpr int kAdsPerDay = 25;
inline constexpr Amount kAdReward = rubies(2);
inline constexpr Amount kPartnerReward = rubies(50);

struct Coupon {
    const char* code;
    Amount reward;
};

/// An account's used coupons are stored by their place here: add new ones at the end.
inline constexpr auto kCoupons = std::to_array<Coupon>({{"POMO-WELCOME", rubies(30)}, {"POMO-GOLDBAG", gold(5000)}});

} // namespace pomo::server
