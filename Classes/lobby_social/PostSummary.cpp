/*
 * Turns the raw fields of a post into a title, a line of text and a picture path for the mail
 * list. summarizePost picks a branch by the post's type, and the helpers of that branch decide by
 * currency, item number or contents what the post brings. They build a Content first, which
 * titled() then joins with a title. A post that fits no special case still gets a general title
 * and line, so there is a summary for every type number.
 */
#include "lobby_social/PostSummary.h"

#include "data/CommData.h"
#include "data/Ui.h"
#include "engine/core/Base64.h"
#include "net/Json.h"

#include <algorithm>

namespace pomo {
namespace {

// The values are the numbers found in a post's type field, which is cast straight to this enum. A
// number without a name here matches no case and drops out of the switch in summarizePost.
enum class PostKind { Quest = 2, Mission = 3, Ranking = 4, FriendGift = 6, Message = 7, EventGift = 11, TeamGift = 12 };

// Packs, by their item numbers.
constexpr int kLevelUpPack = 9000;
// The pack numbers are compared with the post's item number, and the boss packs form a range with
// both ends included.
constexpr int kBigLevelUpPack = 9001;
constexpr int kRewardPack = 9002;
constexpr int kFirstBossPack = 9600;
constexpr int kLastBossPack = 9606;
constexpr int kTutorialPack = 9700;

// Medals travel as currencies.
constexpr int kGoldMedal = 100;
constexpr int kSilverMedal = 101;
constexpr int kBronzeMedal = 102;

constexpr char kMailFolder[] = "main/msg/";

// What a post brings, before it has a title. Kept apart from the title so that kinds with
// different titles can share the same currency and item lookups.
struct Content {
    std::string line;
    std::string picture;
};

// Takes either a Text or a string that is already composed, such as a decoded message. The picture
// is the same gift for all of them.
Content wrapped(Wording line)
{
    return {std::move(line.words), picturePath(kMailFolder, "msg_btn_gift.png")};
}

Content gold(Text line, const Dictionary& post)
{
    return {text(line, post.getInt(key::kPoint)), picturePath("main/checkevent/", "icon_gold.png")};
}

Content dice(std::string line)
{
    return {std::move(line), picturePath(kMailFolder, "msg_btn_dice.png")};
}

bool paysGold(const Dictionary& post)
{
    return static_cast<Currency>(post.getInt(key::kPointType)) == Currency::Gold;
}

// Empty when the point type is none of the three currencies, which lets callers fall back on an
// item with value_or.
std::optional<Content> currency(const Dictionary& post)
{
    const int amount = post.getInt(key::kPoint);
    switch (static_cast<Currency>(post.getInt(key::kPointType))) {
    case Currency::Ruby: return Content{text(Text::MailRubies, amount), picturePath(kMailFolder, "msg_btn_fish.png")};
    case Currency::Gold: return gold(Text::MailGold, post);
    case Currency::Dice: return dice(text(Text::MailDice, amount));
    }
    return std::nullopt;
}

/// The index of `id` in a run of `count` item numbers.
std::optional<int> indexFrom(int first, std::size_t count, int id)
{
    // The end is exclusive: with first 10 and count 4, id 13 gives 3 and id 14 gives nothing.
    return id >= first && id < first + static_cast<int>(count) ? std::optional(id - first) : std::nullopt;
}

// Tries chance items, then pets, then blankets. Whatever is left is taken for a board item, so a
// new group of items needs its own test above the last line.
std::string itemPicture(int id)
{
    if (indexFrom(itemId::kDiceChange, kChanceItems.size(), id))
        return chanceItemPicture(id);
    if (const auto pet = indexFrom(itemId::kFirstPet, kPetKindCount, id))
        return sharedPath("petcharacters/", petPictureName(*pet));
    if (const std::string blanket = blanketName(id); !blanket.empty())
        return blanketPicture(blanket);
    return boardItemPicture(slotItemName(id));
}

/// In the largest of days, hours and minutes of which there is more than one.
int rentalLength(int seconds)
{
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;
    // The comparisons are strict, so 3600 seconds give 60 by the minute and 7200 give 2 by the
    // hour. Negative time is raised to 0 first.
    return std::max(seconds, 0) / (seconds > kDay ? kDay : seconds > kHour ? kHour : kMinute);
}

// Finds the item's name by its distance from the first number of its group. The length of each
// name array is also the length of the range it covers, so adding a name makes one more item
// number match. An item outside all groups gets the general event line.
Content eventItem(int id, int amount)
{
    using enum Text;
    // Each in the order of its item numbers.
    constexpr std::array kChanceNames{ItemDiceChange, ItemOddEven, ItemShield, ItemDouble};
    constexpr std::array kAttackNames{ItemSweep, ItemFeverAdd, ItemHypnosis, ItemGlue};
    constexpr std::array kDefenseNames{ItemDeadZone, ItemCasket, ItemFreeze, ItemCannon, ItemHellMove, ItemBlind};
    constexpr std::array kRentedBlanketNames{BlanketBalloon,  BlanketReturnShort, BlanketSlipShort, BlanketSpeedShort,
                                             BlanketHammer,   BlanketBomb,        BlanketFireworks, BlanketFacebook,
                                             BlanketPopBread, BlanketGiantBread};

    // Composes the name, the count with its unit in brackets and the closing words; the picture
    // comes from the captured id.
    const auto arrived = [id](Text name, int count, Text unit) {
        return Content{fmt::format("{}({}{}) {}", text(name), count, text(unit), text(MailArrived)), itemPicture(id)};
    };
    if (const auto index = indexFrom(itemId::kDiceChange, kChanceNames.size(), id))
        return arrived(kChanceNames[*index], amount, MailUnitPieces);
    if (const auto index = indexFrom(itemId::kFirstPet, kPetKindCount, id))
        return arrived(kPetKinds[*index].name, amount, MailUnitPets);
    // The amount goes into the line as it stands here, while the groups below pass theirs through
    // rentalLength first.
    if (id == itemId::kOrangeBlanket)
        return arrived(BlanketOrange, amount, MailUnitDays);
    if (const auto index = indexFrom(itemId::kFirstAttack, kAttackNames.size(), id))
        return arrived(kAttackNames[*index], rentalLength(amount), MailUnitDays);
    if (const auto index = indexFrom(itemId::kFirstDefense, kDefenseNames.size(), id))
        return arrived(kDefenseNames[*index], rentalLength(amount), MailUnitDays);
    if (const auto index = indexFrom(itemId::kFirstBlanket, kRentedBlanketNames.size(), id))
        return arrived(kRentedBlanketNames[*index], rentalLength(amount), MailUnitDays);
    return wrapped(MailEventGift);
}

Content missionItem(int id)
{
    // Only these rewards have a line of their own. Among the pets that is the fourth alone; the
    // others get the general mission line.
    const std::pair<int, Text> lines[]{
        {itemId::kDouble, Text::MailDoubleItems},
        {itemId::kFirstPet + 3, Text::MailPet},
        {blanketId(item::kReturn), Text::MailReturnBlanket},
        {blanketId(item::kSlip), Text::MailSlipBlanket},
        {blanketId(item::kSpeed), Text::MailSpeedBlanket},
    };
    for (const auto& [reward, line] : lines) {
        if (reward == id)
            return {text(line), itemPicture(id)};
    }
    return wrapped(Text::MailMissionReward);
}

PostSummary titled(Text title, Content content)
{
    return {title, std::move(content.line), std::move(content.picture)};
}

PostSummary friendGift(const Dictionary& post)
{
    // Null for a sender who is not in the friend list. The line then uses the unknown sender's
    // name, and the summary's sender stays null.
    const auto sender = CommData::sharedObject().findFriend(post.getInt(key::kSenderIdx));
    const std::string name = sender ? sender->getText(key::kName) : text(Text::MailUnknownSender);
    PostSummary summary = titled(Text::MailTitleFriendGift, dice(text(Text::MailFriendDie, name)));
    summary.sender = sender;
    return summary;
}

PostSummary missionReward(const Dictionary& post, int id)
{
    const auto details = parseJsonObject(post.getText(key::kContents));
    // When the contents give no JSON object, the post counts as an ordinary mission.
    const bool attendance = details && details->getInt("MissionType") == kAttendanceMission;
    // A currency wins over the item. The argument of value_or is worked out either way, which
    // costs a lookup but changes nothing.
    return titled(attendance ? Text::MailTitleAttendance : Text::MailTitleMission,
                  currency(post).value_or(missionItem(id)));
}

PostSummary rankingReward(const Dictionary& post, int id)
{
    // Medals arrive in the field that otherwise names a currency, so they are sorted out before it
    // is read as one.
    switch (post.getInt(key::kPointType)) {
    case kGoldMedal: return titled(Text::MailTitleRanking, wrapped(Text::MailGoldMedal));
    case kSilverMedal: return titled(Text::MailTitleRanking, wrapped(Text::MailSilverMedal));
    case kBronzeMedal: return titled(Text::MailTitleRanking, wrapped(Text::MailBronzeMedal));
    default: break;
    }
    if (paysGold(post))
        return titled(Text::MailTitleRanking, gold(Text::MailRankingGold, post));
    if (id == kRewardPack)
        return titled(Text::MailTitleRewardPack, wrapped(Text::MailRewardPack));
    return titled(Text::MailTitleRanking, wrapped(Text::MailRankingReward));
}

PostSummary questReward(const Dictionary& post, int id)
{
    // Tested before gold, so a level-up pack keeps its own title even when the post's point type
    // is gold. For the boss and tutorial packs it is the other way round: gold comes first.
    if (id == kLevelUpPack || id == kBigLevelUpPack)
        return titled(Text::MailTitleLevelUp, wrapped(Text::MailLevelUpPack));
    if (paysGold(post))
        return titled(Text::MailTitleQuest, gold(Text::MailGold, post));
    if (id >= kFirstBossPack && id <= kLastBossPack)
        return titled(Text::MailTitleBoss, wrapped(Text::MailBossReward));
    if (id == kTutorialPack)
        return titled(Text::MailTitleTutorial, wrapped(Text::MailTutorialReward));
    return titled(Text::MailTitleQuest, wrapped(Text::MailQuestReward));
}

} // namespace

// Each case returns, so the lines after the switch serve only the types that have no case.
PostSummary summarizePost(const Dictionary& post)
{
    const int id = post.getInt(key::kItemId);
    const std::string contents = post.getText(key::kContents);
    switch (static_cast<PostKind>(post.getInt(key::kType))) {
    case PostKind::FriendGift: return friendGift(post);
    case PostKind::EventGift:
        return titled(Text::MailTitleEventGift, currency(post).value_or(eventItem(id, post.getInt(key::kItemAmount))));
    // A message is Base64 text; one that cannot be decoded is shown with an empty line.
    case PostKind::Message: return titled(Text::MailTitleMessage, wrapped(decodeBase64(contents).value_or("")));
    // Unlike a message, a team gift's contents are shown as they are, and only when it brings no
    // currency.
    case PostKind::TeamGift: return titled(Text::MailTitleTeamGift, currency(post).value_or(wrapped(contents)));
    case PostKind::Mission: return missionReward(post, id);
    case PostKind::Ranking: return rankingReward(post, id);
    case PostKind::Quest: return questReward(post, id);
    }
    // Ranking posts make this same test for themselves, since they never get here.
    if (id == kRewardPack)
        return titled(Text::MailTitleRewardPack, wrapped(Text::MailRewardPack));
    return titled(Text::MailTitleOther, wrapped(Text::MailOtherGift));
}

} // namespace pomo
