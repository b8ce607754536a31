/*
 * Reads and writes one account's state straight through the database, with no copy kept here.
 * Numbers such as level, balances and scores are tally rows, found by account, kind and slot. Dice
 * also depend on the clock: `balance` brings them up to date before it reads them, and `charge`,
 * `credit` and `secondsToNextDie` go through it.
 */
#include "server/accounts/Account.h"

#include "server/Samples.h"
#include "server/accounts/Database.h"

#include <algorithm>

namespace pomo::server {
namespace {

// Leaves the game room to add to what it is told.
constexpr std::int64_t kLargestTally = 999'999'999;

// The enum's numbers are stored as slots, so changing one would cut accounts off from that
// balance.
constexpr int slotOf(Point type)
{
    return static_cast<int>(type);
}

} // namespace

std::string Account::userId() const
{
    return m_database->run("SELECT user_id FROM account WHERE idx = ?", {m_idx}).at(0).text(0);
}

const SampleAccount* Account::sample() const
{
    return findSample(userId());
}

std::string Account::profileLine() const
{
    return m_database->run("SELECT profile_line FROM account WHERE idx = ?", {m_idx}).at(0).text(0);
}

void Account::setProfileLine(const std::string& line)
{
    m_database->run("UPDATE account SET profile_line = ? WHERE idx = ?", {line, m_idx});
}

std::int64_t Account::tally(Tally tally, int slot) const
{
    return m_database->scalar("SELECT value FROM tally WHERE account = ? AND kind = ? AND slot = ?",
                              {m_idx, static_cast<int>(tally), slot});
}

void Account::setTally(Tally tally, std::int64_t value, int slot)
{
    m_database->run("REPLACE INTO tally VALUES (?, ?, ?, ?)", {m_idx, static_cast<int>(tally), slot, value});
}

void Account::addToTally(Tally tally, int change, int slot)
{
    // Added in 64 bits, then held between 0 and the largest tally. A shortfall would silently
    // become 0, which is why `charge` checks first.
    setTally(tally, std::clamp<std::int64_t>(this->tally(tally, slot) + change, 0, kLargestTally), slot);
}

void Account::setLevel(int level, int exp)
{
    setTally(Tally::Level, level);
    setTally(Tally::Exp, exp);
}

// Negative experience counts as none. From level 1 with 1500, a gain of 4000 makes 5500: 2000
// leads to level 2 and 3000 to level 3, where 500 is left. At the top level the rest is capped at
// `expMax`.
void Account::addExp(int exp)
{
    addToTally(Tally::Exp, std::max(exp, 0));
    int reached = level();
    int left = this->exp();
    for (; reached < kMaxLevel && left >= expMax(reached); ++reached)
        left -= expMax(reached);
    setLevel(reached, std::min(left, expMax(reached)));
}

// Not const, as asking for the dice may store refilled ones.
int Account::balance(Point type)
{
    if (type == Point::Dice)
        refillDice();
    return count(Tally::Balance, slotOf(type));
}

void Account::setBalance(Amount amount)
{
    setTally(Tally::Balance, amount.count, slotOf(amount.type));
    if (amount.type == Point::Dice)
        setTally(Tally::NextDieAt, m_now.seconds + kDieRefillSeconds);
}

void Account::credit(Amount amount)
{
    if (amount.type == Point::None)
        return;
    // The refill clock stands still while no die is missing, and starts with the first one spent.
    if (amount.type == Point::Dice && balance(Point::Dice) >= kFullDice)
        setTally(Tally::NextDieAt, m_now.seconds + kDieRefillSeconds);
    addToTally(Tally::Balance, amount.count, slotOf(amount.type));
}

void Account::charge(Amount price)
{
    require(balance(price.type) >= price.count, price.type == Point::Dice ? wire::rtn::kNoDice : wire::rtn::kRefused);
    credit({price.type, -price.count});
}

// `balance` must come first: it moves `NextDieAt` past the present, so the difference is from 1 to
// 480.
int Account::secondsToNextDie()
{
    return balance(Point::Dice) >= kFullDice ? 0 : static_cast<int>(tally(Tally::NextDieAt) - m_now.seconds);
}

void Account::refillDice()
{
    int held = count(Tally::Balance, slotOf(Point::Dice));
    if (held >= kFullDice)
        return;
    // Capped, or a clock that was put back would hold up the refill.
    std::time_t next = std::min<std::time_t>(tally(Tally::NextDieAt), m_now.seconds + kDieRefillSeconds);
    // Steps from the due time, so part of a wait is not lost. With 2 dice and the next due 500
    // seconds ago, two are added and the following one is due in 460.
    for (; held < kFullDice && next <= m_now.seconds; next += kDieRefillSeconds)
        ++held;
    // Stored directly: `credit` would call back into this method through `balance`, and
    // `setBalance` would restart the wait.
    setTally(Tally::Balance, held, slotOf(Point::Dice));
    setTally(Tally::NextDieAt, next);
}

int Account::weekScore(int period) const
{
    const SampleAccount* standing = sample();
    // A sample account has the same score in every period, whatever its tally holds.
    return standing ? standing->weekScore : count(Tally::WeekScore, period);
}

void Account::addWeekScore(int change)
{
    addToTally(Tally::WeekScore, change, m_now.rankingPeriod());
}

std::vector<int> Account::buddies() const
{
    std::vector<int> buddies;
    for (const auto& row :
         m_database->run("SELECT buddy FROM buddy WHERE account = ? ORDER BY buddy LIMIT ?", {m_idx, kMostBuddies}))
        buddies.push_back(row.number(0));
    return buddies;
}

bool Account::isBuddy(int other) const
{
    return m_database->scalar("SELECT 1 FROM buddy WHERE account = ? AND buddy = ?", {m_idx, other}) != 0;
}

int Account::buddyCount() const
{
    // Capped like the list in `buddies`, so that the two agree even when more rows are stored.
    return static_cast<int>(m_database->scalar("SELECT COUNT(*) FROM (SELECT 1 FROM buddy WHERE account = ? LIMIT ?)",
                                               {m_idx, kMostBuddies}));
}

void Account::befriend(int other)
{
    // Stores both directions at once, so friendship is always mutual. Existing rows are left
    // alone, and no limit is checked here.
    if (other != m_idx)
        m_database->run("INSERT OR IGNORE INTO buddy VALUES (?1, ?2), (?2, ?1)", {m_idx, other});
}

} // namespace pomo::server
