/*
 * Fills the profile panels of the player, a friend and the boss. initProfileWithType sets up the
 * background and then splits: the boss gets a countdown and a fight button or clear picture at
 * once, while a person's details are drawn by loadProfileWithType, normally after the server has
 * answered. Both methods look up the person through m_selectedFriend in CommData. reloadProfile
 * rebuilds the player's own panel in place, without the flip of a normal panel change.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "lobby/LobbyRequest.h"
#include "lobby/LobbyRules.h"

namespace pomo {

namespace {

constexpr char kFolder[] = "main/profile/";
constexpr Vec2 kAction = fromCentre(152, -248);
constexpr Vec2 kBossAction = fromCentre(0, -244);
constexpr int kBossCountdownTag = 4142;

// The photo shows through a window in the background.
enum ProfileZ { kPhotoZ = 1, kBackgroundZ = 2, kButtonZ = 3, kDetailZ = 4, kBossDetailZ = 100 };

// Boss pictures are numbered from one, so index 0 gives profile_bg_boss01.png. The zero in the
// name is fixed text and not padding.
std::string backgroundOf(Panel which)
{
    if (which == Panel::BossProfile)
        return fmt::format("profile_bg_boss0{}.png", CommData::sharedObject().bossPomoGetIndex() + 1);
    return which == Panel::OwnProfile ? "profile_bg.png" : "profile_bg_friends.png";
}

// The text under kPomoType picks both the animated figure and the name picture, so each type needs
// a matching upg_pomoname_ file.
void addIdentity(Layer& profile, const Dictionary& entry)
{
    const std::string hat = entry.getText(key::kPomoType);
    profile.addAt(makeProfilePhoto(entry, {80, 84}), fromCentre(-236, 246), kPhotoZ);
    profile
        .addAt(makeLabel(entry.getText(key::kName), Font::Bold, 28, ink::kCream, anchor::kLeft), fromCentre(-100, 246),
               kDetailZ)
        ->setMaxWidth(370);
    profile.addAt(CommUtil::pomoMakeWithAnimation(entry.getText(key::kBlanketType), hat, 0.75f), fromCentre(-186, 122),
                  kDetailZ);
    profile
        .addAt(makePicture("main/upgrade/", fmt::format("upg_pomoname_{}.png", hat)), fromCentre(-186, 22), kDetailZ)
        ->setScale(0.8f);
}

void addItems(Layer& profile, const Dictionary& entry)
{
    // The left row repeats the blanket type in each place, while the right row shows what the slot
    // itself holds. Places are 82 apart, so slot 1 lies at -146 on the left and at 150 on the
    // right.
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        profile.addAt(CommUtil::itemSlotMake(entry.getText(key::kBlanketType), 1), fromCentre(-228 + 82 * slot, -84),
                      kDetailZ);
        profile.addAt(CommUtil::itemSlotMake(entry.getText(key::kItemSlots[slot]), 1), fromCentre(68 + 82 * slot, -84),
                      kDetailZ);
    }
}

// Lays out the numbers from one table, where each row holds a value, its look, its place and the
// width it may take. The second row is worked out and not stored: level 7 shows as 700. The scores
// go through commaMake, the other numbers are shown plain.
void addFigures(Layer& profile, const Dictionary& entry)
{
    const auto plain = [&](const char* field) { return std::to_string(entry.getInt(field)); };
    const auto grouped = [&](const char* field) { return CommUtil::commaMake(entry.getInt(field)); };
    const struct {
        std::string value;
        float size;
        Color color;
        Vec2 anchor;
        Vec2 offset;
        float room;
    } figures[]{
        {plain(key::kLevel), 33, ink::kOrange, anchor::kCentre, {-148, 242}, 50},
        {std::to_string(entry.getInt(key::kLevel) * 100), 26, ink::kYellow, anchor::kRight, {272, 172}, 180},
        {grouped(key::kWeekBestScore), 45, ink::kYellow, anchor::kRight, {272, 108}, 210},
        {grouped(key::kBestScore), 34, ink::kYellow, anchor::kRight, {272, 38}, 210},
        {plain(key::kWin), 42, ink::kYellow, anchor::kRight, {-24, -168}, 140},
        {plain(key::kLose), 42, ink::kYellow, anchor::kRight, {272, -168}, 140},
        {plain(key::kGoldMedals), 30, ink::kOrange, anchor::kCentre, {-228, -256}, 44},
        {plain(key::kSilverMedals), 30, ink::kOrange, anchor::kCentre, {-146, -256}, 44},
        {plain(key::kBronzeMedals), 30, ink::kOrange, anchor::kCentre, {-64, -256}, 44},
    };
    // The names bind to the struct's members by position, so the two lists must keep the same
    // order.
    for (const auto& [value, size, color, anchor, offset, room] : figures)
        profile.addAt(makeLabel(value, Font::Display, size, color, anchor), fromCentre(offset), kDetailZ)
            ->setMaxWidth(room);
}

} // namespace

void MainScene::initProfileWithType(Panel which)
{
    Layer& profile = addPanel(which, picturePath(kFolder, backgroundOf(which)));
    Node& background = *profile.child(kPanelBackgroundTag);
    background.setPosition(fromCentre(2, 26));
    // addPanel puts the background at 0, where it would lie behind the photo at kPhotoZ. Raising
    // it lets its frame cover the edges of the photo.
    background.setZ(kBackgroundZ);
    if (which == Panel::BossProfile)
        return initBossProfile(profile);

    // Without a selection the entry at index 0 is used.
    const auto entry = CommData::sharedObject().getFriendDicAtIndex(m_selectedFriend.value_or(0));
    const auto fill = [this, which, &profile] { loadProfileWithType(which, profile); };
    Exchange fetch{.send = [idx = entry->getInt(key::kServerIdx)](CommNet& net) { net.requestUserInfo(idx); },
                   .commands = {Command::UserInfo},
                   .reply = note::kUserInfoFetchCompleted,
                   .indicator = Indicator::None,
                   .message = std::nullopt};
    // The server knows nothing of a stock character.
    if (isStockCharacter(*entry))
        fill();
    else
        fetch.onReply = fill;
    // A stock character has already been drawn at this point and its exchange has no onReply, so
    // an answer does not draw it a second time.
    request(profile, std::move(fetch));
}

void MainScene::initBossProfile(Layer& profile)
{
    const CommData& data = CommData::sharedObject();
    const int seconds = secondsToNextBoss(calendar().localNow());
    // Hours and minutes are whole numbers and leftover seconds are dropped: 7500 seconds give 2
    // and 5, and so do 7559.
    profile.addAt(makeLabel(text(Text::NextBossIn, seconds / 3600, seconds % 3600 / 60), Font::ExtraBold,
                            data.isKorean() ? 30 : 24, kWhite, anchor::kLeft),
                  fromCentre(20, -152), kBossDetailZ, kBossCountdownTag);

    // After today's win the picture takes the place of the fight button, so the panel offers no
    // second fight.
    if (data.getTodayBossPomoCompleted())
        profile.addAt(makePicture(kWeeklyFolder, "weekly_list_btn_bossClear.png"), kBossAction, kBossDetailZ);
    else
        addButton(
            profile, picturePath(kFolder, "profile_btn_fight.png"), kBossAction,
            [this] { initBossGameReadyCallBack(); }, kButtonZ);
}

// Looks the entry up again instead of receiving it from the caller, so that it draws what the
// store holds once the answer is in. The player's own panel offers the change of set, any other
// one a fight.
void MainScene::loadProfileWithType(Panel which, Layer& profile)
{
    const auto entry = CommData::sharedObject().getFriendDicAtIndex(m_selectedFriend.value_or(0));
    addIdentity(profile, *entry);
    addItems(profile, *entry);
    addFigures(profile, *entry);
    if (which == Panel::OwnProfile)
        addButton(
            profile, picturePath(kFolder, "profile_btn_close_set.png"), kAction, [this] { btnSetDefChangeCallback(); },
            kButtonZ);
    else
        addButton(
            profile, picturePath(kFolder, "profile_btn_fight.png"), kAction, [this] { btnGameReadyCallback(); },
            kButtonZ);
}

void MainScene::reloadProfile()
{
    if (!panel(Panel::OwnProfile))
        return;
    // The old layer goes first, because the new one gets the same tag and panel could otherwise
    // find the outdated one.
    removeLayer(Panel::OwnProfile);
    // The player's index is read afresh, as it may differ from the one the panel was opened with.
    m_selectedFriend = CommData::sharedObject().getPlayerIndex();
    initProfileWithType(Panel::OwnProfile);
}

} // namespace pomo
