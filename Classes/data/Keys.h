#pragma once

/// The keys of the store's records. Their spelling follows the lobby server and differs between kinds of record.
namespace pomo::key {

// UserInfoDic, the player's profile; also kLevel
inline constexpr char kIdx[] = "idx";
inline constexpr char kExp[] = "Exp";
inline constexpr char kExpMax[] = "ExpMax";
inline constexpr char kRuby[] = "Ruby";
inline constexpr char kGold[] = "Gold";
inline constexpr char kDice[] = "Dice";
inline constexpr char kDiceLeftTime[] = "DiceLeftTime";
inline constexpr char kAccountId[] = "UId";

// FriendDic, BossPomoDic and MultiplayEnemyDic: friend entries, bosses and the networked opponent
inline constexpr char kIndexNo[] = "indexNo";
inline constexpr char kName[] = "name";
inline constexpr char kPhoto[] = "photo";
inline constexpr char kLevel[] = "level";
inline constexpr char kPomoType[] = "pomoType";
inline constexpr char kBlanketType[] = "blanketType";
inline constexpr const char* kItemSlots[]{"itemSlot1", "itemSlot2", "itemSlot3"};
inline constexpr char kWeekScore[] = "weekscore";
inline constexpr char kWeekBestScore[] = "weekbestscore";
inline constexpr char kBestScore[] = "bestscore";
inline constexpr char kWin[] = "win";
inline constexpr char kLose[] = "lose";
inline constexpr char kGoldMedals[] = "gold";
inline constexpr char kSilverMedals[] = "silver";
inline constexpr char kBronzeMedals[] = "bronze";
inline constexpr char kUserId[] = "user_id";
inline constexpr char kProfileImageUrl[] = "profile_image_url";
inline constexpr char kServerIdx[] = "server_idx";
inline constexpr char kGiftTime[] = "gifttime";
inline constexpr char kMessageBlocked[] = "message_blocked";
inline constexpr char kTargetGiftTime[] = "targetgifttime";
/// Only the networked opponent has it.
inline constexpr char kPomoLevel[] = "pomoLevel";
inline constexpr char kRewardRuby[] = "rewardRuby";
inline constexpr char kRewardGold[] = "rewardGold";
inline constexpr char kRewardSpecial[] = "rewardSpecial";

// FBUserInfoDic and FBFriendDic, platform users; also kUserId, kProfileImageUrl and kMessageBlocked
inline constexpr char kNickname[] = "nickname";
inline constexpr char kAppInstalled[] = "app_installed";

// BuddyDic, the server's buddies; also kIdx, kLevel and kGiftTime
inline constexpr char kBuddyUid[] = "uid";
inline constexpr char kBuddyMessageBlock[] = "messageBlock";

// ServerItemDic, owned items
inline constexpr char kLowIdx[] = "lIdx";
inline constexpr char kHighIdx[] = "hIdx";
inline constexpr char kPos[] = "Pos";
inline constexpr char kOwnedItemId[] = "ItemID";
inline constexpr char kOwnedExpireTime[] = "expiretime";
inline constexpr char kAmount[] = "amount";
inline constexpr char kEnhance[] = "enhance";
inline constexpr char kData[] = "data";

// PriceDic and ProductDic, prices and store products
inline constexpr char kPosIdx[] = "PosIdx";
inline constexpr char kItemId[] = "ItemId";
inline constexpr char kItemAmount[] = "ItemAmount";
inline constexpr char kPrice[] = "Price";
inline constexpr char kPriceType[] = "PriceType";
inline constexpr char kDiscount[] = "Discount";
inline constexpr char kProductCode[] = "Code";
inline constexpr char kPoint[] = "Point";
inline constexpr char kPointType[] = "PointType";

// PostDic, mail; also kLowIdx, kHighIdx, kItemId, kItemAmount, kPointType, kPoint and kRankPoint
inline constexpr char kType[] = "Type";
inline constexpr char kContents[] = "Contents";
inline constexpr char kSenderIdx[] = "SenderIdx";
inline constexpr char kExpireTime[] = "ExpireTime";

// MissionDic
inline constexpr char kMissionType[] = "missiontype";
inline constexpr char kMissionId[] = "misionId";
inline constexpr char kMissionProgress[] = "progress";
inline constexpr char kMissionTarget[] = "complete";
inline constexpr char kMissionDone[] = "bcomplete";
inline constexpr char kMissionLeftTime[] = "leftTime";

// QuestDic
inline constexpr char kQuestId[] = "QuestId";
inline constexpr char kQuestProgress[] = "Progress";
inline constexpr char kQuestTarget[] = "Complete";
inline constexpr char kQuestState[] = "State";

// RankDic, ranking rows
inline constexpr char kRankPoint[] = "RankPoint";
inline constexpr char kUserIdx[] = "UserIdx";
inline constexpr char kRank[] = "Rank";

// PetDic, owned pets
inline constexpr char kPetCode[] = "code";
inline constexpr char kPetSlot[] = "slotState";
inline constexpr char kPetMixPoint[] = "mixpoint";
inline constexpr char kPetLowIdx[] = "lidx";
inline constexpr char kPetHighIdx[] = "hidx";

// PetStaticDic, pet kinds; also kPetCode and kName
inline constexpr char kPetGrade[] = "lv";
inline constexpr char kPetDesc[] = "petdesc";
inline constexpr char kPetBonus[] = "bonus";

} // namespace pomo::key
