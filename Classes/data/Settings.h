#pragma once

#include "engine/services/Settings.h"

namespace pomo {

/// The keys of the settings store.
namespace setting {
inline constexpr char kLoginType[] = "login_type";
inline constexpr char kRefreshToken[] = "refresh_token";
inline constexpr char kAccessToken[] = "access_token";
inline constexpr char kUserName[] = "userName";
inline constexpr char kGold[] = "userGold";
inline constexpr char kRuby[] = "userRuby";
inline constexpr char kPomo[] = "userPomo";
inline constexpr char kBlanket[] = "userBlanket";
inline constexpr char kExp[] = "userExp";
/// Kept over a restart, because only the level-up popup claims a level's reward.
inline constexpr char kLevelPopupDue[] = "levelPopupDue";
inline constexpr char kRankingIdx[] = "rankidx";
inline constexpr char kEmptiedPetSlot[] = "slotState";
inline constexpr char kInviteFriends[] = "inviteFriends";
inline constexpr char kBossCompleted[] = "bossPomoCompleted";
inline constexpr char kOptionBgm[] = "optionBGM";
inline constexpr char kOptionEffect[] = "optionEffect";
inline constexpr char kOptionVoice[] = "optionVoice";
inline constexpr char kOptionPush[] = "optionPush";
inline constexpr char kHighScore[] = "highscore";
/// True, which is the default, while the lobby tutorial is still to be shown.
inline constexpr char kTutorial[] = "tutorial";
/// True once the two-player tutorial is done.
inline constexpr char kMultiTutorial[] = "multiTutorial";
inline constexpr char kAdWatchCount[] = "adwatchcount";
inline constexpr char kAdTimeDate[] = "adtimedate";
inline constexpr char kAdTimeLast[] = "adtimelast";
inline constexpr char kNoticeNeverSee[] = "noticeNeverSee";
inline constexpr char kLastRankIdx[] = "lastRankIdx";
/// Followed by the user id: the receipt checks that the lobby server has yet to answer. A sign-out keeps them.
inline constexpr char kUnansweredReceipts[] = "unansweredReceipts.";
/// Followed by the user id: the defense results whose points the server has counted but whose posts it still holds.
inline constexpr char kPaidDefensePosts[] = "paidDefensePosts.";

inline std::string pomoLevel(int pomo)
{
    return "userPomoLevel" + std::to_string(pomo);
}

inline std::string achievement(int number)
{
    return "Archievement_" + std::to_string(number);
}
} // namespace setting

/// Writes through to the file, so that nothing is lost when the program is killed.
inline void saveSetting(std::string_view key, engine::Value value)
{
    engine::settings().set(key, std::move(value));
    engine::settings().flush();
}

} // namespace pomo
