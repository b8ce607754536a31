#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pomo {

/// The lobby server's number for a kind of item: names both an owned list and a price list.
/// Number 6 is the pets among the owned lists, and the blanket keys in the shop.
enum class ItemGroup {
    Attack = 1,
    Chance = 2,
    Defense = 3,
    Blanket = 4,
    Pomo = 5,
    Pet = 6,
    BlanketKey = 6,
    PetBox = 10
};

enum class Currency { Ruby = 1, Gold = 2, Dice = 3 };

/// Item names. A blanket bears the name of the item that it brings.
namespace item {
inline constexpr char kOrange[] = "orange";
inline constexpr char kSpeed[] = "speed";
inline constexpr char kBalloon[] = "balloon";
inline constexpr char kGiantBread[] = "giantBread";
inline constexpr char kPopBread[] = "popBread";
inline constexpr char kFacebook[] = "facebook";
inline constexpr char kFireworks[] = "fireworks";
inline constexpr char kSlip[] = "slip";
inline constexpr char kReturn[] = "return";
inline constexpr char kHammer[] = "hammer";
inline constexpr char kBomb[] = "bomb";

inline constexpr char kSweep[] = "sweep";
inline constexpr char kFeverAdd[] = "feveradd";
inline constexpr char kHypnosis[] = "hypnosis";
inline constexpr char kGlue[] = "glue";

inline constexpr char kDeadZone[] = "deadZone";
inline constexpr char kCasket[] = "casket";
inline constexpr char kFreeze[] = "freeze";
inline constexpr char kCannon[] = "cannon";
inline constexpr char kHellMove[] = "hellmove";
inline constexpr char kBlind[] = "blind";

/// What a slot without an item holds.
inline constexpr char kLock[] = "lock";
inline constexpr char kEmpty[] = "empty";
inline constexpr char kClose[] = "close";
} // namespace item

namespace hat {
inline constexpr char kNone[] = "none";
inline constexpr char kGlass[] = "glass";
inline constexpr char kCrown[] = "crown";
inline constexpr char kHelmet[] = "helmet";
inline constexpr char kPirate[] = "pirateHat";
} // namespace hat

/// Item numbers, as the lobby server knows them.
namespace itemId {
inline constexpr int kFirstAttack = 1000;

inline constexpr int kDiceChange = 2000;
inline constexpr int kOddEven = 2001;
inline constexpr int kShield = 2002;
inline constexpr int kDouble = 2003;

inline constexpr int kFirstDefense = 3000;

inline constexpr int kFirstBlanket = 4000;
inline constexpr int kOrangeBlanket = 4010;
/// Added to a blanket's number, gives that of its key.
inline constexpr int kKeyOffset = 500;

inline constexpr int kGlassPomo = 5000;
inline constexpr int kCrownPomo = 5001;
inline constexpr int kHelmetPomo = 5002;
inline constexpr int kPiratePomo = 5003;
inline constexpr int kPlainPomo = 5004;

inline constexpr int kFirstPet = 10000;
} // namespace itemId

// Each in the order of its item numbers.
inline constexpr std::array<std::string_view, 4> kAttackItems{item::kSweep, item::kFeverAdd, item::kHypnosis,
                                                              item::kGlue};
inline constexpr std::array<std::string_view, 6> kDefenseItems{item::kDeadZone, item::kCasket,   item::kFreeze,
                                                               item::kCannon,   item::kHellMove, item::kBlind};
inline constexpr std::array<std::string_view, 11> kBlankets{
    item::kBalloon,   item::kReturn,   item::kSlip,     item::kSpeed,      item::kHammer, item::kBomb,
    item::kFireworks, item::kFacebook, item::kPopBread, item::kGiantBread, item::kOrange};
inline constexpr std::array<std::string_view, 5> kHats{hat::kGlass, hat::kCrown, hat::kHelmet, hat::kPirate,
                                                       hat::kNone};
inline constexpr std::array kChanceItems{itemId::kDiceChange, itemId::kOddEven, itemId::kShield, itemId::kDouble};

inline constexpr int kItemSlotCount = 3;
inline constexpr int kMaxPomoLevel = 10;

// Slot items are the attack and defense items. A name that is none gives 0, a number that is none an empty name.
int slotItemId(std::string_view name);
std::string slotItemName(int id);
int blanketId(std::string_view name);
std::string blanketName(int id);
int hatId(std::string_view name);
/// "none" for any number that is no hat.
std::string hatName(int id);

inline bool isSlotItem(std::string_view name)
{
    return slotItemId(name) != 0;
}

inline bool isBlanket(std::string_view name)
{
    return blanketId(name) != 0;
}

inline bool isHat(std::string_view name)
{
    return hatId(name) != 0;
}

} // namespace pomo
