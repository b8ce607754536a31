/*
 * Holds the player's own state in layers: the record received from the server, working copies of
 * gold, rubies and dice that change during play, and saved settings. The fetch methods for points
 * write the record first and then sync the copies from it, which overwrites local changes. Gold
 * and rubies are also saved on each change, while dice and their countdown stay in memory. The
 * chosen pomo, its level, the blanket and the high score live in the settings alone.
 */
#include "data/CommData.h"

#include "data/Settings.h"
#include "data/store/Lookup.h"

namespace pomo {
namespace {

/// By the number of the selected pomo, from 1.
constexpr const char* kSelectableHats[]{hat::kNone, hat::kGlass, hat::kCrown, hat::kHelmet, hat::kPirate};

// Numbers start at 1 and the table sets the upper end, so 1 to 5 are accepted; a new hat in the
// table widens the range by itself.
bool isSelectablePomo(int pomo)
{
    return pomo >= 1 && pomo <= std::ssize(kSelectableHats);
}

// Writes the copy in memory and the saved one together so that they cannot drift apart. The result
// is always true, which lets the callers return it as their own success.
bool setBalance(int& balance, const char* settingKey, int amount)
{
    balance = amount;
    saveSetting(settingKey, amount);
    return true;
}

} // namespace

void CommData::serverFetchUserInfo(int idx, int exp, int expMax, int level, int ruby, int gold, int dice,
                                   int diceLeftTime, std::string_view uid)
{
    // The account id stays out of the log: the password is made from it.
    logDebug("serverFetchUserInfo: user {}, level {}, {} rubies, {} gold, {} dice", idx, level, ruby, gold, dice);
    // Replaces the whole record but leaves the working copies of gold, rubies and dice as they
    // were; they follow only when the sync methods run.
    m_profile.record = Dictionary::of({
        {key::kIdx, idx},
        {key::kExp, exp},
        {key::kExpMax, expMax},
        {key::kLevel, level},
        {key::kRuby, ruby},
        {key::kGold, gold},
        {key::kDice, dice},
        {key::kDiceLeftTime, diceLeftTime},
        {key::kAccountId, uid},
    });
}

// Without a record each key reads as 1, not 0, so a 1 does not prove that the server has answered.
int CommData::serverGetUserInfoIntegerForKey(std::string_view key) const
{
    return m_profile.record ? m_profile.record->getInt(key) : 1;
}

void CommData::serverFetchUserPointUpdate(int ruby, int gold, int dice, int diceLeftTime)
{
    // Only the record gets the new time here. The running countdown takes it over in
    // syncUserDiceTime.
    assign(m_profile.record, {{key::kDiceLeftTime, diceLeftTime}});
    serverFetchUserGoldAndRuby(ruby, gold);
    serverFetchUserDice(dice);
}

void CommData::serverFetchUserGoldAndRuby(int ruby, int gold)
{
    // Stops when there is no record: syncing then would read the fallback of 1 and save it as both
    // balances.
    if (!assign(m_profile.record, {{key::kRuby, ruby}, {key::kGold, gold}}))
        return;
    syncUserGold();
    syncUserRuby();
}

void CommData::serverFetchUserDice(int dice)
{
    if (assign(m_profile.record, {{key::kDice, dice}}))
        syncUserDice();
}

void CommData::serverFetchUserLevelInfoUpdate(int level, int exp, int expMax)
{
    if (assign(m_profile.record, {{key::kLevel, level}, {key::kExp, exp}, {key::kExpMax, expMax}}))
        updateFrinedLevelWithServerIdx(getUserIdx(), level);
}

int CommData::getUserLeftExp()
{
    // Despite being a getter, this saves the server's value over the local one. With 120 from the
    // server, addUserExp(30) saves 150, and the next call here puts 120 back.
    const int exp = serverGetUserInfoIntegerForKey(key::kExp);
    saveSetting(setting::kExp, exp);
    return exp;
}

bool CommData::addUserExp(int exp)
{
    if (exp <= 0)
        return false;
    saveSetting(setting::kExp, getUserExp() + exp);
    return true;
}

int CommData::getUserExp() const
{
    return settings().getInt(setting::kExp);
}

// A false leaves a popup that is already due untouched, so a later match without a level-up does
// not cancel it.
void CommData::setLevelPopupCheck(bool levelledUp)
{
    if (levelledUp)
        saveSetting(setting::kLevelPopupDue, true);
}

// Reading the flag also clears it, so one level-up is reported once, even after a restart.
bool CommData::getLevelPopupCheckAndCleanup()
{
    const bool due = settings().getBool(setting::kLevelPopupDue);
    if (due)
        saveSetting(setting::kLevelPopupDue, false);
    return due;
}

bool CommData::syncUserGold()
{
    return setBalance(m_profile.gold, setting::kGold, serverGetUserInfoIntegerForKey(key::kGold));
}

// The balance is checked before anything changes: with 500 gold, 600 is refused and nothing is
// saved, while 300 leaves 200.
bool CommData::useUserGold(int amount)
{
    return m_profile.gold >= amount && addUserGold(-amount);
}

bool CommData::addUserGold(int amount)
{
    return setBalance(m_profile.gold, setting::kGold, m_profile.gold + amount);
}

bool CommData::syncUserRuby()
{
    return setBalance(m_profile.ruby, setting::kRuby, serverGetUserInfoIntegerForKey(key::kRuby));
}

bool CommData::useUserRuby(int amount)
{
    return m_profile.ruby >= amount && addUserRuby(-amount);
}

bool CommData::addUserRuby(int amount)
{
    return setBalance(m_profile.ruby, setting::kRuby, m_profile.ruby + amount);
}

void CommData::syncUserDice()
{
    m_profile.dice = serverGetUserInfoIntegerForKey(key::kDice);
    logDebug("syncUserDice: {}", m_profile.dice);
}

void CommData::syncUserDiceTime()
{
    m_profile.diceLeftTime = serverGetUserInfoIntegerForKey(key::kDiceLeftTime);
}

// Takes one second off per call and stops at 0. It adds no die when the time runs out; that is
// left to addUserDice.
void CommData::reduceUserDiceLeftTime()
{
    if (m_profile.diceLeftTime > 0)
        --m_profile.diceLeftTime;
}

void CommData::addUserDice()
{
    ++m_profile.dice;
    m_profile.diceLeftTime = kDiceRefillSeconds;
}

bool CommData::useUserDice()
{
    if (!checkUserDice())
        return false;
    // Spending a die starts the countdown again in full, however much of it had already run.
    --m_profile.dice;
    m_profile.diceLeftTime = kDiceRefillSeconds;
    return true;
}

// Sets count and countdown as a pair without touching the server record, so a later sync
// overwrites them.
void CommData::restoreUserDice(int dice, int leftTime)
{
    m_profile.dice = dice;
    m_profile.diceLeftTime = leftTime;
}

int CommData::getUserPomo() const
{
    return settings().getInt(setting::kPomo, 1);
}

bool CommData::setUserPomo(int pomo)
{
    if (!isSelectablePomo(pomo))
        return false;
    saveSetting(setting::kPomo, pomo);
    return true;
}

std::string CommData::getUserPomoString() const
{
    const int pomo = getUserPomo();
    // Pomos count from 1 and the table from 0, so pomo 3 reads element 2, the crown. The check
    // keeps a saved number that is out of range from reading past the table.
    return isSelectablePomo(pomo) ? kSelectableHats[pomo - 1] : hat::kNone;
}

int CommData::getUserPomoLevel() const
{
    // The setting is picked by the current pomo, so each pomo has a level of its own and choosing
    // another one changes the result.
    return settings().getInt(setting::pomoLevel(getUserPomo()), 1);
}

bool CommData::setUserPomoLevel(int level)
{
    if (level < 1 || level > kMaxPomoLevel)
        return false;
    saveSetting(setting::pomoLevel(getUserPomo()), level);
    return true;
}

std::string CommData::getUserBlanket()
{
    std::string name = settings().getText(setting::kBlanket, item::kOrange);
    // setUserBlanket stores whatever name it is given, so the check happens on reading. A name
    // that is no blanket, or a blanket that no longer exists for the player, is replaced by the
    // orange one, and the replacement is saved.
    if (!isBlanket(name) || !checkExistBlanket(blanketId(name))) {
        name = item::kOrange;
        setUserBlanket(name);
    }
    logDebug("getUserBlanket: {}", name);
    return name;
}

bool CommData::setUserBlanket(std::string_view name)
{
    saveSetting(setting::kBlanket, name);
    return true;
}

int CommData::getHighScore() const
{
    return settings().getInt(setting::kHighScore);
}

bool CommData::setHighScore(int score)
{
    // Equalling the old score is not a new record.
    if (score <= getHighScore())
        return false;
    saveSetting(setting::kHighScore, score);
    return true;
}

} // namespace pomo
