#pragma once

#include "net/wire/Command.h"
#include "server/Tables.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace pomo::server {

class Database;
struct SampleAccount;

/// Thrown to answer a request with this "Rtn" and undo whatever it had changed.
struct Refusal {
    int rtn = wire::rtn::kRefused;
};

inline void require(bool condition, int rtn = wire::rtn::kRefused)
{
    if (!condition)
        throw Refusal{rtn};
}

/// An owned item. On the wire its key is "lIdx", and its owner's index "hIdx".
struct Item {
    int key = 0;
    int itemId = 0;
    int amount = 1;
    int enhance = 0;
    bool inDefenseSet = false;
    /// 0 for an item that is owned for good.
    std::time_t expiresAt = 0;
    std::string data;
};

/// The item numbers from `first` to `last`.
struct ItemIds {
    int first = 0;
    int last = -1;
};

/// No account has more buddies than this, so that nothing that a player asks for reads more. The game shows no more
/// than 1,980; a player meets this only by befriending strangers. Of the more that an older database may hold, the
/// oldest accounts count.
inline constexpr int kMostBuddies = 1000;

enum class PostType {
    Quest = 2,
    Mission = 3,
    WeeklyRank = 4,
    RankRise = 5,
    FriendGift = 6,
    Message = 7,
    Defense = 10,
    Gift = 11,
    /// A defense result whose points have been added to the ranking: it is never listed again, and goes with the next
    /// sign-in if the game does not take it first.
    CountedDefense = 110
};

struct Post {
    PostType type = PostType::Gift;
    Reward reward;
    std::string contents;
    int sender = 0;
    int key = 0;
};

/// No list shows more than this many of an account's mail, nor of its defense results, so that no request reads more
/// of a mail box that has filled up: the oldest are shown, and those after them once they are taken. Both fill the
/// 99 pages that the game reads, and the keys of either fit in one request to take them.
inline constexpr int kMostListedPosts = 990;

enum class MissionType { Daily = 1, Attendance = 2 };

struct Mission {
    MissionType type = MissionType::Daily;
    int id = 0;
    int progress = 0;

    int target() const;
    bool done() const { return progress >= target(); }
};

enum class QuestState { Running = 1, Paid = 2 };

struct Quest {
    int id = 0;
    int progress = 0;
    QuestState state = QuestState::Running;
};

/// The numbers kept for an account, some of them once per slot. These values are stored: never renumber them.
enum class Tally {
    Level = 1,
    Exp = 2,
    Balance = 3, ///< per `Point`
    NextDieAt = 4,
    WeekScore = 5, ///< per ranking period
    WeekBest = 6,  ///< per ranking period
    BestScore = 7,
    Wins = 8,
    Losses = 9,
    GameOpen = 10,
    Defender = 11,         ///< the account that the open game attacks
    WeeklyRewardPaid = 12, ///< per ranking period
    NextGiftAt = 13,       ///< per buddy
    AdsWatched = 14,       ///< per day
    PartnerRewardPaid = 15,
    CouponUsed = 16,       ///< per coupon
    RecoverableLevel = 17, ///< per pomo
};

/// One account at one moment: a view into the database, good for the transaction in which it was made.
class Account final {
public:
    Account(Database& database, int idx, Moment now) : m_database(&database), m_idx(idx), m_now(now) {}

    int idx() const { return m_idx; }
    Moment now() const { return m_now; }

    std::string userId() const;
    /// The sample that this account is, or null.
    const SampleAccount* sample() const;
    /// "nickname,block flag,picture address", as the game last sent it.
    std::string profileLine() const;
    void setProfileLine(const std::string& line);

    std::int64_t tally(Tally tally, int slot = 0) const;
    int count(Tally tally, int slot = 0) const { return static_cast<int>(this->tally(tally, slot)); }
    void setTally(Tally tally, std::int64_t value, int slot = 0);
    /// Keeps the sum between 0 and what the game's integers hold.
    void addToTally(Tally tally, int change, int slot = 0);

    int level() const { return count(Tally::Level); }
    int exp() const { return count(Tally::Exp); }
    void setLevel(int level, int exp = 0);
    void addExp(int exp);

    int balance(Point type);
    void setBalance(Amount amount);
    void credit(Amount amount);
    /// Refuses when the balance does not cover it.
    void charge(Amount price);
    /// 0 when no die is missing.
    int secondsToNextDie();

    int weekScore(int period) const;
    int weekScore() const { return weekScore(m_now.rankingPeriod()); }
    void addWeekScore(int change);

    /// The oldest `kMostBuddies`, oldest first.
    std::vector<int> buddies() const;
    bool isBuddy(int other) const;
    /// Counted up to `kMostBuddies`.
    int buddyCount() const;
    /// Friendship goes both ways.
    void befriend(int other);

    /// Oldest first, without the rentals that have run out.
    std::vector<Item> items();
    /// What the owner sees of the items whose numbers are in either of `ids`, `count` from the `first`, oldest first:
    /// the defense items that have lately run out too, with no time left, but no other rental that has run out.
    std::vector<Item> listedItems(const std::array<ItemIds, 2>& ids, int first, int count);
    /// The listed items that stand in the defense set, oldest first.
    std::vector<Item> listedSet();
    /// The oldest listed item of that number.
    std::optional<Item> findItem(int itemId);
    /// Refuses unless the account owns it. A rental that has lately run out still counts, with no time left.
    Item itemWithKey(int key);
    /// What challengers meet: the items in the defense set, without the rentals that have run out.
    std::vector<Item> defenseSet();
    /// What a game that lost its connection may have left: the boxes and packs still closed, and every rental that
    /// has not run out, oldest first.
    std::vector<Item> unsettledItems();
    /// Adds to the stack of an item that stacks; anything else becomes an item of its own.
    Item give(int itemId, int quantity = 1);
    void save(const Item& item);
    void remove(const Item& item);

    /// Every one, oldest first. No request reads this many: it is for looking at a whole account.
    std::vector<Post> posts() const;
    /// `count` of the posts that a list shows, from the `first`, oldest first: the oldest `kMostListedPosts` of the
    /// mail, and of the defense results.
    std::vector<Post> listedPosts(int first, int count) const;
    /// The defense results that a list shows, oldest first.
    std::vector<Post> listedDefenseResults() const;
    std::optional<Post> findPost(int key) const;
    void mail(const Post& post);
    /// Its type and contents.
    void save(const Post& post);
    void remove(const Post& post);
    /// Forgets the defense results whose points have been added to the ranking.
    void dropCountedDefenses();

    /// Today's, which is begun if need be.
    Mission mission(MissionType type);
    void save(const Mission& mission);

    /// The accepted quests, without the boss quests of earlier days.
    std::vector<Quest> quests();
    std::optional<Quest> findQuest(int id);
    void save(const Quest& quest);

private:
    void refillDice();
    void endRentals();

    Database* m_database;
    int m_idx;
    Moment m_now;
};

} // namespace pomo::server
