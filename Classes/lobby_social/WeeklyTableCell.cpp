/*
 * Fills one reusable row of the weekly ranking, either with the boss or with the friend at a given
 * rank. Both ways start with reset(), which clears what an earlier fill added, and end by giving
 * the one action button its picture, visibility and callback through setBtnAction(). For a friend,
 * chooseAction() also stores the server index in the button's tag, and the gift callbacks read it
 * back when the button is touched. Touches reach the lobby only while it is running and not busy.
 */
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
    // Zero or less once a gift may be sent again. The subtraction is done in double, and only the
    // difference is narrowed to int.
    return static_cast<int>(entry.getDouble(key::kTargetGiftTime) - static_cast<double>(calendar().seconds()));
}

void btnBossCallback(MainScene& lobby)
{
    lobby.initBossGameReady();
}

void btnBlockCallback(MainScene& lobby)
{
    lobby.GiftBuddyAlreadyPopup(text(Text::GiftBlocked));
}

void btnMsgOnCallback(MainScene& lobby)
{
    lobby.messageBlockFromWeeklyRank();
}

} // namespace

WeeklyTableCell::WeeklyTableCell()
    : m_cellBackground(addAt(make<Sprite>(weekly("weekly_list_bg.png")), kSize.centre(), 2)),
      m_rankSprite(addAt(make<Sprite>(), kRankPlace + Vec2{0, 8}, 4)),
      m_rankLabel(addAt(makeLabel("", Font::Display, 33), kRankPlace, 20)),
      m_levelLabel(addAt(makeLabel("", Font::Display, 27, ink::kOrange), {231, 83}, 5)),
      m_nameLabel(addAt(makeLabel("", Font::Bold, 24, kNameColor, anchor::kLeft), {262, 83}, 5)),
      m_scoreLabel(addAt(makeLabel("", Font::Display, 30, ink::kYellow, anchor::kRight), {430, 38}, 5)),
      m_btnAction(addButton(*this, weekly("weekly_list_btn_send.png"), kActionPlace, {}, 6))
{
    setSize(kSize);
    m_levelLabel->setOutline(kWhite, 1);
    m_nameLabel->setMaxWidth(184);
    m_scoreLabel->setMaxWidth(180);
}

void WeeklyTableCell::reset(std::string_view background, const Ref<Sprite>& photo, int level)
{
    m_cellBackground->setPicture(weekly(background));
    // Only the boss row adds these two children; they must go before the cell is used for a
    // friend.
    m_cellBackground->removeChild(kClearedTag);
    m_cellBackground->removeChild(kCountdownTag);
    // Null until the first fill. Later the old photo has to leave before the new one takes its
    // place under the background.
    if (m_profilePhoto)
        m_profilePhoto->removeFromParent();
    m_profilePhoto = addAt(photo, {144, 60}, 1);
    stretchTo(*m_profilePhoto, {80, 80});
    m_levelLabel->setText(std::to_string(level));
}

// Hides the rank, medal and score, which showFriend() turns on again where they apply.
void WeeklyTableCell::showBoss()
{
    constexpr int kBossLevel = 50;
    const CommData& data = CommData::sharedObject();
    reset("weekly_list_bg_boss.png", makePicture("sample/", "profile_bosspomo.png"), kBossLevel);
    m_rankSprite->setVisible(false);
    m_rankLabel->setVisible(false);
    m_scoreLabel->setVisible(false);
    m_nameLabel->setText(data.bossPomoGetName());
    m_nameLabel->setColor(kWhite);

    const int seconds = secondsToNextBoss(calendar().localNow());
    // Hours and whole minutes, with the seconds dropped: 5025 seconds read 01h 23m. The text is
    // worked out when the row is filled and nothing here updates it afterwards.
    const std::string countdown = fmt::format("{:02}h {:02}m", seconds / 3600, seconds % 3600 / 60);
    m_cellBackground
        ->addAt(makeLabel(countdown, Font::Bold, 18, kWhite, anchor::kLeft), kSize.centre() + Vec2{-270, -20}, 5,
                kCountdownTag)
        ->setMaxWidth(82);

    const bool beaten = data.getTodayBossPomoCompleted();
    setBtnAction(picturePath(kMainFolder, "main_btn_start01.png"), !beaten, btnBossCallback);
    // Has to follow setBtnAction(), which puts the scale back to 1.
    m_btnAction->setScale(0.8f);
    // Takes the place of the start button, which is hidden once the boss is beaten.
    if (beaten)
        m_cellBackground->addAt(make<Sprite>(weekly("weekly_list_btn_bossClear.png")), kActionPlace, 100, kClearedTag);
}

// Ranks count from 1 and the friend list from 0, so rank 1 shows entry 0.
void WeeklyTableCell::showFriend(int rank)
{
    const CommData& data = CommData::sharedObject();
    const auto entry = data.getFriendDicAtIndex(rank - 1);
    const bool own = rank - 1 == data.getPlayerIndex();
    reset(own ? "weekly_list_bg_player.png" : "weekly_list_bg.png", makeProfilePhoto(*entry),
          entry->getInt(key::kLevel));

    m_rankSprite->setVisible(rank <= kMedalRanks);
    // Medal pictures are asked for by rank, 1 to 3; below that the sprite is hidden and keeps its
    // old picture.
    if (rank <= kMedalRanks)
        m_rankSprite->setPicture(weekly(fmt::format("weekly_medal_{}.png", rank)));
    m_rankLabel->setVisible(true);
    m_rankLabel->setText(std::to_string(rank));
    m_rankLabel->setColor(own ? kOwnRankColor : kRankColor);
    m_rankLabel->setOutline(own ? ink::kNavy : kWhite, 2);
    m_nameLabel->setText(shortName(entry->getText(key::kName)));
    m_nameLabel->setColor(kNameColor);
    m_scoreLabel->setVisible(true);
    m_scoreLabel->setText(CommUtil::commaMake(entry->getInt(key::kWeekScore)));
    chooseAction(*entry, own);
}

// The first matching case wins: a blocked entry shows the block button even in the player's own
// row, then comes the player's message switch, then a gift still on its waiting time, and last the
// offer to send one. Stock characters are never offered a gift.
void WeeklyTableCell::chooseAction(const Dictionary& entry, bool own)
{
    const CommData& data = CommData::sharedObject();
    // The others in a Google player's ranking are strangers.
    const bool amongFriends = data.getLoginTYPE() != eLoginTYPE::Google;

    m_btnAction->setTag(entry.getInt(key::kServerIdx));
    if (entry.getInt(key::kMessageBlocked) == 1)
        setBtnAction(weekly("weekly_list_btn_block.png"), amongFriends, btnBlockCallback);
    else if (own)
        setBtnAction(weekly(data.getOptionPush() ? "weekly_list_btn_on.png" : "weekly_list_btn_off.png"), amongFriends,
                     btnMsgOnCallback);
    else if (secondsToNextGift(entry) > 0)
        setBtnAction(weekly("weekly_list_btn_check.png"), true,
                     [this](MainScene& lobby) { btnAlreadyCallback(lobby); });
    else
        offerGift(amongFriends && !isStockCharacter(entry));
}

// Sets everything about the button but its tag and whether it is enabled, so no trace of the last
// action stays on a reused row.
void WeeklyTableCell::setBtnAction(const std::string& picture, bool shown, std::function<void(MainScene&)> action)
{
    setButtonPicture(*m_btnAction, picture);
    m_btnAction->setScale(1);
    m_btnAction->setVisible(shown);
    m_btnAction->setCallback([action = std::move(action)] {
        // Checked at the touch, not when the row is filled, because the lobby may have become busy
        // in between.
        if (auto* lobby = runningLobby<MainScene>(); lobby && !lobby->isBusy())
            action(*lobby);
    });
}

void WeeklyTableCell::offerGift(bool shown)
{
    setBtnAction(weekly("weekly_list_btn_send.png"), shown, [this](MainScene& lobby) { btnActionCallback(lobby); });
}

void WeeklyTableCell::btnActionCallback(MainScene& lobby) const
{
    lobby.sendGiftToBuddy(m_btnAction->tag());
}

// The waiting time may have run out since the row was filled, so it is worked out anew. If it has,
// the button becomes the send button and the popup says so; the gift itself takes another touch.
void WeeklyTableCell::btnAlreadyCallback(MainScene& lobby)
{
    const auto entry = CommData::sharedObject().findFriend(m_btnAction->tag());
    // A friend no longer found counts as having no time left. Otherwise 3725 seconds read
    // 01:02:05.
    if (const int left = entry ? secondsToNextGift(*entry) : 0; left > 0) {
        const std::string wait = fmt::format("{:02}:{:02}:{:02}", left / 3600, left % 3600 / 60, left % 60);
        return lobby.GiftBuddyAlreadyPopup(text(Text::GiftAgainIn, wait));
    }
    offerGift(true);
    lobby.GiftBuddyAlreadyPopup(text(Text::GiftAgainNow));
}

} // namespace pomo
