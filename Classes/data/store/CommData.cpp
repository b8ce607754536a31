/*
 * Keeps the player's settings and moves between top-level scenes. The option, advert and login
 * setters write through saveSetting, and the getters read the settings store back, so the store
 * rather than a member holds those values. Notice choices are the exception: they live in
 * m_showNotice and are packed into one text setting when saved. dataClear puts the settings it
 * lists back to a signed-out state and then resets the parts that depend on them.
 */
#include "data/CommData.h"

#include "data/CommSnd.h"
#include "data/Screens.h"
#include "data/Settings.h"
#include "data/TrophyManager.h"
#include "data/strings/Parse.h"

namespace pomo {
namespace {

constexpr float kSceneFadeSeconds = 1;
constexpr int kSignedOutGold = 1000;

} // namespace

void CommData::dataClear()
{
    const Dictionary::Entry signedOut[]{
        {setting::kLoginType, static_cast<int>(eLoginTYPE::Guest)},
        {setting::kRefreshToken, ""},
        {setting::kAccessToken, ""},
        {setting::kUserName, ""},
        {setting::kRuby, 0},
        {setting::kGold, kSignedOutGold},
        {setting::kPomo, 1},
        {setting::pomoLevel(1), 1},
        {setting::pomoLevel(2), 1},
        {setting::pomoLevel(3), 1},
        {setting::pomoLevel(4), 1},
        {setting::pomoLevel(5), 1},
        {setting::kBlanket, item::kOrange},
        {setting::kExp, 0},
        {setting::kLevelPopupDue, false},
        {setting::kRankingIdx, 0},
        {setting::kEmptiedPetSlot, 0},
        {setting::kInviteFriends, ""},
        {setting::kBossCompleted, false},
        {setting::kOptionBgm, true},
        {setting::kOptionEffect, true},
        {setting::kOptionVoice, true},
        {setting::kOptionPush, true},
        {setting::kHighScore, 0},
        {setting::kTutorial, true},
        {setting::kMultiTutorial, false},
        {setting::kAdWatchCount, 0},
        {setting::kAdTimeDate, 0.0},
    };
    // The option settings must be written before followOptions runs below, because that call would
    // otherwise find the previous player's choices still stored.
    for (const auto& [name, value] : signedOut)
        settings().set(name, value);
    TrophyManager::Instance().resetArchievementINFO();
    resetNoticeNeverSee();
    CommSnd::sharedObject().followOptions();
}

void CommData::changeToLogoScene(const Owner& leaving)
{
    // The leaving scene's observers are dropped before the replacement starts, so no notification
    // reaches it during the fade.
    notifications().forgetAll(leaving);
    director().replaceScene(scenes().logo(), kSceneFadeSeconds);
}

void CommData::changeToGoogleScene(const Owner& leaving, bool signInAtOnce)
{
    notifications().forgetAll(leaving);
    director().replaceScene(scenes().gate(signInAtOnce), kSceneFadeSeconds);
}

void CommData::postLater(const char* name)
{
    // The lambda keeps only the pointer, not the characters, so name must stay valid until the
    // main thread runs it. String constants meet this; the c_str() of a local string would not.
    runOnMainThread(*this, [name] { notifications().post(name); });
}

void CommData::setLoginTYPE(eLoginTYPE kind)
{
    m_loginType = kind;
    saveSetting(setting::kLoginType, static_cast<int>(kind));
}

eLoginTYPE CommData::getStoredLoginTYPE() const
{
    const auto kind = static_cast<eLoginTYPE>(settings().getInt(setting::kLoginType));
    // A stored number that is neither Google nor Facebook reads as Guest, so an unknown value
    // never leaves this method.
    return kind == eLoginTYPE::Google || kind == eLoginTYPE::Facebook ? kind : eLoginTYPE::Guest;
}

bool CommData::getOptionBGM() const
{
    // The second argument is the value for an option that has not been stored yet, so sound starts
    // switched on.
    return settings().getBool(setting::kOptionBgm, true);
}

void CommData::setOptionBGM(bool on)
{
    saveSetting(setting::kOptionBgm, on);
}

bool CommData::getOptionEffect() const
{
    return settings().getBool(setting::kOptionEffect, true);
}

void CommData::setOptionEffect(bool on)
{
    saveSetting(setting::kOptionEffect, on);
}

bool CommData::getOptionVoice() const
{
    return settings().getBool(setting::kOptionVoice, true);
}

void CommData::setOptionVoice(bool on)
{
    saveSetting(setting::kOptionVoice, on);
}

bool CommData::getOptionPush() const
{
    return settings().getBool(setting::kOptionPush, true);
}

void CommData::setOptionPush(bool on)
{
    saveSetting(setting::kOptionPush, on);
}

void CommData::loadNoticeNeverSee()
{
    m_showNotice.clear();
    const auto pieces = componentsSeparatedByCharactersInSet(settings().getText(setting::kNoticeNeverSee), ",");
    // The text is a run of id,show pairs: "12,0,7,1," hides notice 12 and shows notice 7. A last
    // piece without a partner is ignored, and a pair with an unreadable number is skipped without
    // losing the others.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const auto id = parseInt(pieces[i]);
        const auto show = parseInt(pieces[i + 1]);
        if (id && show)
            m_showNotice[*id] = *show != 0;
    }
}

bool CommData::isNoticeSnow(int id) const
{
    const auto choice = m_showNotice.find(id);
    // A notice with no recorded choice is shown; only a stored 0 hides it.
    return choice == m_showNotice.end() || choice->second;
}

void CommData::saveNoticeNeverSee()
{
    std::string pairs;
    for (const auto& [id, show] : m_showNotice)
        pairs += fmt::format("{},{},", id, show ? 1 : 0);
    saveSetting(setting::kNoticeNeverSee, pairs);
}

void CommData::resetNoticeNeverSee()
{
    m_showNotice.clear();
    saveNoticeNeverSee();
}

std::time_t CommData::getAdTimeLast() const
{
    return static_cast<std::time_t>(settings().getDouble(setting::kAdTimeLast));
}

void CommData::setAdTimeLast(std::time_t time)
{
    // The time is stored as a double, which holds whole seconds exactly far beyond any real date,
    // and getAdTimeLast casts it back.
    saveSetting(setting::kAdTimeLast, static_cast<double>(time));
}

std::time_t CommData::getAdTimeDate() const
{
    return static_cast<std::time_t>(settings().getDouble(setting::kAdTimeDate));
}

void CommData::setADTimeDate(std::time_t time)
{
    saveSetting(setting::kAdTimeDate, static_cast<double>(time));
}

int CommData::getAdWatchedCount() const
{
    return settings().getInt(setting::kAdWatchCount);
}

void CommData::setADWatchedCount(int count)
{
    saveSetting(setting::kAdWatchCount, count);
}

} // namespace pomo
