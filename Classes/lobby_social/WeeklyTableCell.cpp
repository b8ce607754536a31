#include "lobby_social/WeeklyTableCell.h"

#include "data/CommData.h"
#include "lobby/LobbyRules.h"
#include "lobby/MainScene.h"

namespace pomo {

namespace {

constexpr int kClearedTag = 4141;
constexpr int kCountdownTag = 4142;
constexpr int kMedalRanks = 3;

constexpr Vec2 kRankPlace{54, 56};
constexpr Vec2 kActionPlace{500, 58};
constexpr Color kRankColor{215, 91, 23};
constexpr Color kOwnRankColor{73, 190, 223};
constexpr Color kNameColor{70, 25, 3};

std::string weekly(std::string_view name)
{
    return picturePath(kWeeklyFolder, name);
}

int secondsToNextGift(const Dictionary& entry)
{
    return static_cast<int>(entry.getDouble(key::kTargetGiftTime) - static_cast<double>(calendar().seconds()));
}

} // namespace

WeeklyTableCell::WeeklyTableCell()
    : m_background(addAt(make<Sprite>(weekly("weekly_list_bg.png")), kSize.centre(), 2)),
      m_medal(addAt(make<Sprite>(), kRankPlace + Vec2{0, 8}, 4)),
      m_rank(addAt(makeLabel("", Font::Display, 33), kRankPlace, 20)),
      m_level(addAt(makeLabel("", Font::Display, 27, ink::kOrange), {231, 83}, 5)),
      m_name(addAt(makeLabel("", Font::Bold, 24, kNameColor, anchor::kLeft), {262, 83}, 5)),
      m_score(addAt(makeLabel("", Font::Display, 30, ink::kYellow, anchor::kRight), {430, 38}, 5)),
      m_action(addButton(*this, weekly("weekly_list_btn_send.png"), kActionPlace, {}, 6))
{
    setSize(kSize);
    m_level->setOutline(kWhite, 1);
    m_name->setMaxWidth(184);
    m_score->setMaxWidth(180);
}

void WeeklyTableCell::reset(std::string_view background, const Ref<Sprite>& photo, int level)
{
    m_background->setPicture(weekly(background));
    m_background->removeChild(kClearedTag);
    m_background->removeChild(kCountdownTag);
    if (m_photo)
        m_photo->removeFromParent();
    m_photo = addAt(photo, {144, 60}, 1);
    stretchTo(*m_photo, {80, 80});
    m_level->setText(std::to_string(level));
}

void WeeklyTableCell::showBoss()
{
    constexpr int kBossLevel = 50;
    const CommData& data = CommData::sharedObject();
    reset("weekly_list_bg_boss.png", makePicture("sample/", "profile_bosspomo.png"), kBossLevel);
    m_medal->setVisible(false);
    m_rank->setVisible(false);
    m_score->setVisible(false);
    m_name->setText(data.bossPomoGetName());
    m_name->setColor(kWhite);

    const int seconds = secondsToNextBoss(calendar().localNow());
    const std::string countdown = fmt::format("{:02}h {:02}m", seconds / 3600, seconds % 3600 / 60);
    m_background->addAt(makeLabel(countdown, Font::Bold, 18, kWhite, anchor::kLeft), kSize.centre() + Vec2{-270, -20}, 5, kCountdownTag)
        ->setMaxWidth(82);

    const bool beaten = data.getTodayBossPomoCompleted();
    setAction(picturePath(kMainFolder, "main_btn_start01.png"), !beaten, [](MainScene& lobby) { lobby.initBossGameReady(); });
    m_action->setScale(0.8f);
    if (beaten)
        m_background->addAt(make<Sprite>(weekly("weekly_list_btn_bossClear.png")), kActionPlace, 100, kClearedTag);
}

void WeeklyTableCell::showFriend(int rank)
{
    const CommData& data = CommData::sharedObject();
    const auto entry = data.getFriendDicAtIndex(rank - 1);
    const bool own = rank - 1 == data.getPlayerIndex();
    reset(own ? "weekly_list_bg_player.png" : "weekly_list_bg.png", makeProfilePhoto(*entry), entry->getInt(key::kLevel));

    m_medal->setVisible(rank <= kMedalRanks);
    if (rank <= kMedalRanks)
        m_medal->setPicture(weekly(fmt::format("weekly_medal_{}.png", rank)));
    m_rank->setVisible(true);
    m_rank->setText(std::to_string(rank));
    m_rank->setColor(own ? kOwnRankColor : kRankColor);
    m_rank->setOutline(own ? ink::kNavy : kWhite, 2);
    m_name->setText(shortName(entry->getText(key::kName)));
    m_name->setColor(kNameColor);
    m_score->setVisible(true);
    m_score->setText(CommUtil::commaMake(entry->getInt(key::kWeekScore)));
    chooseAction(*entry, own);
}

void WeeklyTableCell::chooseAction(const Dictionary& entry, bool own)
{
    const CommData& data = CommData::sharedObject();
    const int serverIdx = entry.getInt(key::kServerIdx);
    // The others in a Google player's ranking are strangers.
    const bool amongFriends = data.getLoginTYPE() != eLoginTYPE::Google;

    m_action->setTag(serverIdx);
    if (entry.getInt(key::kMessageBlocked) == 1)
        setAction(weekly("weekly_list_btn_block.png"), amongFriends,
                  [](MainScene& lobby) { lobby.GiftBuddyAlreadyPopup(text(Text::GiftBlocked)); });
    else if (own)
        setAction(weekly(data.getOptionPush() ? "weekly_list_btn_on.png" : "weekly_list_btn_off.png"), amongFriends,
                  [](MainScene& lobby) { lobby.messageBlockFromWeeklyRank(); });
    else if (secondsToNextGift(entry) > 0)
        setAction(weekly("weekly_list_btn_check.png"), true,
                  [this, serverIdx](MainScene& lobby) { btnAlreadyCallback(lobby, serverIdx); });
    else
        offerGift(serverIdx, amongFriends && !isStockCharacter(entry));
}

void WeeklyTableCell::setAction(const std::string& picture, bool shown, std::function<void(MainScene&)> action)
{
    setButtonPicture(*m_action, picture);
    m_action->setScale(1);
    m_action->setVisible(shown);
    m_action->setCallback([action = std::move(action)] {
        if (auto* lobby = runningLobby<MainScene>(); lobby && !lobby->isBusy())
            action(*lobby);
    });
}

void WeeklyTableCell::offerGift(int serverIdx, bool shown)
{
    setAction(weekly("weekly_list_btn_send.png"), shown, [serverIdx](MainScene& lobby) { lobby.sendGiftToBuddy(serverIdx); });
}

void WeeklyTableCell::btnAlreadyCallback(MainScene& lobby, int serverIdx)
{
    const auto entry = CommData::sharedObject().findFriend(serverIdx);
    if (const int left = entry ? secondsToNextGift(*entry) : 0; left > 0) {
        const std::string wait = fmt::format("{:02}:{:02}:{:02}", left / 3600, left % 3600 / 60, left % 60);
        return lobby.GiftBuddyAlreadyPopup(text(Text::GiftAgainIn, wait));
    }
    offerGift(serverIdx, true);
    lobby.GiftBuddyAlreadyPopup(text(Text::GiftAgainNow));
}

} // namespace pomo
