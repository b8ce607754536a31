/*
 * Opens the database, makes sure that its tables and the sample accounts exist, and from there
 * finds, creates, ranks and removes accounts. An Account that it hands out carries the moment of
 * its lookup. The weekly ranking has two sources: players' scores come from the tally table, while
 * the samples' fixed scores come from kSampleAccounts, so each ranking method has to merge or
 * correct the two. Scores order accounts from high to low, and equal scores put the lower index
 * first, in the SQL as in isAhead.
 */
#include "server/accounts/Accounts.h"

#include "server/Environment.h"
#include "server/Samples.h"

#include <algorithm>

namespace pomo::server {
namespace {

// Run at every start, so each statement has to do nothing where its table or index exists; a
// column added here does not reach a table already made. AUTOINCREMENT keeps the keys of deleted
// rows from being given out again.
constexpr char kSchema[] = R"(
CREATE TABLE IF NOT EXISTS account (
    idx INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL UNIQUE,
    profile_line TEXT NOT NULL DEFAULT 'No Name,0,');
CREATE TABLE IF NOT EXISTS tally (
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    kind INTEGER, slot INTEGER, value INTEGER,
    PRIMARY KEY (account, kind, slot));
CREATE TABLE IF NOT EXISTS buddy (
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    buddy INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    PRIMARY KEY (account, buddy));
CREATE TABLE IF NOT EXISTS item (
    key INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    item_id INTEGER, amount INTEGER, enhance INTEGER, in_defense_set INTEGER, expires_at INTEGER, data TEXT);
CREATE INDEX IF NOT EXISTS tally_ranking ON tally (kind, slot, value DESC, account);
CREATE INDEX IF NOT EXISTS item_owner ON item (account);
CREATE INDEX IF NOT EXISTS item_kind ON item (account, item_id);
CREATE INDEX IF NOT EXISTS item_rental ON item (account, expires_at);
CREATE INDEX IF NOT EXISTS item_set ON item (account, in_defense_set);
CREATE TABLE IF NOT EXISTS post (
    key INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    type INTEGER, point_type INTEGER, points INTEGER, item_id INTEGER, quantity INTEGER, contents TEXT, sender INTEGER);
CREATE INDEX IF NOT EXISTS post_owner ON post (account);
CREATE INDEX IF NOT EXISTS post_kind ON post (account, type, key);
CREATE INDEX IF NOT EXISTS post_mail ON post (account, key) WHERE type NOT IN (10, 110);
CREATE TABLE IF NOT EXISTS mission (
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    type INTEGER, id INTEGER, progress INTEGER, day INTEGER,
    PRIMARY KEY (account, type));
CREATE TABLE IF NOT EXISTS quest (
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    id INTEGER, progress INTEGER, state INTEGER, boss_day INTEGER,
    PRIMARY KEY (account, id));
CREATE TABLE IF NOT EXISTS purchase (
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    code TEXT);
)";

// A sample account's score is the same every week, whatever its tallies say; these statements leave it out.
static_assert(kSampleAccounts.size() == 4, "the statements below name each sample account");
constexpr char kTopScorers[] = R"(
SELECT account, value FROM tally
WHERE kind = ? AND slot = ? AND value > 0 AND account NOT IN (SELECT idx FROM account WHERE user_id IN (?, ?, ?, ?))
ORDER BY value DESC, account LIMIT ?)";
constexpr char kOldestUnscored[] = R"(
SELECT idx FROM account
WHERE user_id NOT IN (?, ?, ?, ?) AND NOT EXISTS (SELECT 1 FROM tally WHERE account = idx AND kind = ? AND slot = ? AND value > 0)
ORDER BY idx LIMIT ?)";
// These count the sample accounts' tallies too.
constexpr char kScoresAhead[] = R"(
SELECT (SELECT COUNT(*) FROM tally WHERE kind = ?1 AND slot = ?2 AND value > ?3)
     + (SELECT COUNT(*) FROM tally WHERE kind = ?1 AND slot = ?2 AND value = ?3 AND account < ?4))";
// Together with kOlder this counts who is ahead of a player without a score: every older account,
// and the younger ones that have scored. No account is in both counts.
constexpr char kScoresOfYounger[] =
    "SELECT COUNT(*) FROM tally WHERE kind = ? AND slot = ? AND value > 0 AND account > ?";
constexpr char kOlder[] = "SELECT COUNT(*) FROM account WHERE idx < ?";

// The page of buddies is cut first, so the names and tallies are looked up for its rows only. The
// gift time is the player's own tally, with the buddy's index as its slot.
constexpr char kBuddyPage[] = R"(
SELECT page.buddy, account.user_id, account.profile_line,
       (SELECT value FROM tally WHERE account = page.buddy AND kind = ?2 AND slot = 0),
       (SELECT value FROM tally WHERE account = ?1 AND kind = ?3 AND slot = page.buddy)
FROM (SELECT buddy FROM buddy WHERE account = ?1 ORDER BY buddy LIMIT ?4 OFFSET ?5) AS page
JOIN account ON account.idx = page.buddy
ORDER BY page.buddy)";
// The player and the oldest ?4 buddies. The buddy SELECT is wrapped so that its LIMIT applies to
// it alone and not to the whole UNION.
constexpr char kCircle[] = R"(
SELECT circle.idx, (SELECT value FROM tally WHERE account = circle.idx AND kind = ?2 AND slot = ?3)
FROM (SELECT ?1 AS idx UNION SELECT * FROM (SELECT buddy FROM buddy WHERE account = ?1 ORDER BY buddy LIMIT ?4)) AS circle)";

constexpr int kWeekScore = static_cast<int>(Tally::WeekScore);
const std::string kAnn = kSampleAccounts[0].userId;
const std::string kBen = kSampleAccounts[1].userId;
const std::string kCoco = kSampleAccounts[2].userId;
const std::string kDot = kSampleAccounts[3].userId;

// Negating the scores lets one pair comparison do both: 300 at index 9 comes before 200 at index
// 2, which comes before 200 at index 5.
bool isAhead(const Standing& one, const Standing& other)
{
    return std::pair(-one.score, one.idx) < std::pair(-other.score, other.idx);
}

/// The game knows its bosses and stock characters by these.
constexpr bool isReservedIndex(int idx)
{
    return (idx >= 5000 && idx <= 5006) || idx == 9999;
}

void placeInDefenseSet(Account& account, int itemId)
{
    Item item = account.give(itemId);
    item.inDefenseSet = true;
    // If the item is one that is rented, give has just set it to run out after one second; 0 makes
    // it permanent.
    item.expiresAt = 0;
    account.save(item);
}

} // namespace

Accounts::Accounts(const std::string& databasePath, Environment& environment)
    : m_database(databasePath), m_environment(environment)
{
    // Tables and samples are made in one transaction. On a later start only the samples that are
    // missing are added.
    transaction([this] {
        m_database.runScript(kSchema);
        for (const SampleAccount& sample : kSampleAccounts) {
            if (!find(sample.userId))
                addSample(sample);
        }
    });
}

std::optional<Account> Accounts::find(int idx)
{
    if (m_database.run("SELECT 1 FROM account WHERE idx = ?", {idx}).empty())
        return std::nullopt;
    return Account(m_database, idx, m_environment.now());
}

std::optional<Account> Accounts::find(const std::string& userId)
{
    // An unknown user relies on scalar giving, when there is no row, a number that no account has.
    return find(static_cast<int>(m_database.scalar("SELECT idx FROM account WHERE user_id = ?", {userId})));
}

Account Accounts::get(int idx)
{
    const auto account = find(idx);
    require(account.has_value());
    return *account;
}

Account Accounts::findOrCreate(const std::string& userId)
{
    if (const auto known = find(userId))
        return *known;

    Account account = insert(userId);
    account.setLevel(1);
    for (const Amount amount : kStartingBalances)
        account.setBalance(amount);
    placeInDefenseSet(account, kPlainPomo);
    placeInDefenseSet(account, kOrangeBlanket);
    // The constructor has added the samples by now, and the unchecked dereference depends on that.
    for (const SampleAccount& sample : kSampleAccounts)
        account.befriend(find(sample.userId)->idx());
    return account;
}

// Expects the standings sorted already. Equal scores still get different ranks, since the place
// alone decides.
void numberInOrder(std::vector<Standing>& standings)
{
    for (std::size_t at = 0; at < standings.size(); ++at)
        standings[at].rank = static_cast<int>(at) + 1;
}

std::vector<Standing> Accounts::leaders(int period, int count)
{
    // The samples go in first with their fixed scores, and both statements below leave them out,
    // so nobody is listed twice.
    std::vector<Standing> found = sampleStandings();
    for (const auto& row : m_database.run(kTopScorers, {kWeekScore, period, kAnn, kBen, kCoco, kDot, count}))
        found.push_back({row.number(0), row.number(1)});
    // Those without a score follow by age, and are needed only when the scorers are too few.
    if (std::ranges::count_if(found, [](const Standing& standing) { return standing.score > 0; }) < count) {
        // With a count of 10, three scorers and four samples that score, 7 are too few, so up to
        // 10 more are read; the sort and the cut below bring the 17 down to 10.
        for (const auto& row : m_database.run(kOldestUnscored, {kAnn, kBen, kCoco, kDot, kWeekScore, period, count}))
            found.push_back({row.number(0), 0});
    }
    std::ranges::sort(found, isAhead);
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge size.
    found.resize(std::min(found.size(), static_cast<std::size_t>(std::max(count, 0))));
    numberInOrder(found);
    return found;
}

// Counted, not read. The sample accounts are counted by their own scores, not by their tallies, if they have any.
Standing Accounts::standingOf(const Account& account, int period)
{
    Standing standing{account.idx(), account.weekScore(period)};
    // Without a score, the player is behind everyone who has one, and behind every older account.
    const bool unscored = standing.score == 0;
    // For a player without a score who has 40 older accounts and 5 younger scorers, this gives 45.
    // The samples in it are put right by the loop below.
    std::int64_t ahead = unscored ? m_database.scalar(kOlder, {standing.idx}) +
                                        m_database.scalar(kScoresOfYounger, {kWeekScore, period, standing.idx})
                                  : m_database.scalar(kScoresAhead, {kWeekScore, period, standing.score, standing.idx});
    for (const Standing& sample : sampleStandings()) {
        const Standing tallied{sample.idx, get(sample.idx).count(Tally::WeekScore, period)};
        // Whether the statements above have already counted this sample, which they judge by its
        // tally or its age and not by its fixed score. The conditions must mirror those
        // statements, or the correction goes wrong.
        const bool counted =
            unscored ? sample.idx < standing.idx || tallied.score > 0 : tallied.score > 0 && isAhead(tallied, standing);
        // A sample with a fixed score of 500 and no tally is missed for a player with 300, so 1 is
        // added. Had its tally been 400, it would have been counted already, and 1 - 1 changes
        // nothing. One that was counted but is really behind takes 1 off.
        ahead += (isAhead(sample, standing) ? 1 : 0) - (counted ? 1 : 0);
    }
    standing.rank = 1 + static_cast<int>(ahead);
    return standing;
}

std::vector<Accounts::Buddy> Accounts::buddiesOf(const Account& account, int first, int count)
{
    std::vector<Buddy> buddies;
    // Keeps a page within the first kMostBuddies: from 990, a count of 50 is cut to 10, and from
    // 1000 on nothing is left.
    count = std::clamp(count, 0, kMostBuddies - std::clamp(first, 0, kMostBuddies));
    for (const auto& row : m_database.run(kBuddyPage, {account.idx(), static_cast<int>(Tally::Level),
                                                       static_cast<int>(Tally::NextGiftAt), count, first}))
        buddies.push_back({row.number(0), row.text(1), row.text(2), row.number(3), row.wide(4)});
    return buddies;
}

std::vector<Standing> Accounts::circleOf(const Account& account, int period)
{
    std::vector<Standing> circle;
    for (const auto& row : m_database.run(kCircle, {account.idx(), kWeekScore, period, kMostBuddies}))
        circle.push_back({row.number(0), row.number(1)});
    // The tally read for a sample is replaced by its fixed score. The circle is returned neither
    // sorted nor ranked.
    for (const Standing& sample : sampleStandings()) {
        if (const auto found = std::ranges::find(circle, sample.idx, &Standing::idx); found != circle.end())
            found->score = sample.score;
    }
    return circle;
}

Accounts::Face Accounts::faceOf(int idx)
{
    const auto rows = m_database.run(
        "SELECT user_id, profile_line, (SELECT value FROM tally WHERE account = idx AND kind = ? AND slot = 0) "
        "FROM account WHERE idx = ?",
        {static_cast<int>(Tally::Level), idx});
    require(!rows.empty());
    const Database::Row& row = rows.front();
    return {row.text(0), row.text(1), row.number(2)};
}

std::vector<int> Accounts::everyone()
{
    std::vector<int> indexes;
    for (const auto& row : m_database.run("SELECT idx FROM account ORDER BY idx"))
        indexes.push_back(row.number(0));
    return indexes;
}

void Accounts::remove(const Account& account)
{
    // The other tables refer to the account with ON DELETE CASCADE, so its rows there go too, as
    // do the buddy rows in which others name it. SQLite does this only while foreign keys are
    // enabled on the connection.
    m_database.run("DELETE FROM account WHERE idx = ?", {account.idx()});
}

// The returned number is what redeemPurchase later asks for, along with the same buyer and code.
int Accounts::recordPurchase(const Account& buyer, const std::string& productCode)
{
    return static_cast<int>(m_database.scalar("INSERT INTO purchase (account, code) VALUES (?, ?) RETURNING number",
                                              {buyer.idx(), productCode}));
}

bool Accounts::redeemPurchase(const Account& buyer, const std::string& productCode, int number)
{
    // The deletion is itself the check: it returns 1 only if number, buyer and code all match a
    // row, and since that row is then gone, a purchase is redeemed once.
    return m_database.scalar("DELETE FROM purchase WHERE number = ? AND account = ? AND code = ? RETURNING 1",
                             {number, buyer.idx(), productCode}) != 0;
}

Account Accounts::insert(const std::string& userId)
{
    // SQLite keeps the highest index ever used in sqlite_sequence, so that of a removed account is
    // not given to a newcomer.
    int idx = 1 + static_cast<int>(m_database.scalar("SELECT seq FROM sqlite_sequence WHERE name = 'account'"));
    // After 4999 the next index is 5007, and after 9998 it is 10000.
    while (isReservedIndex(idx))
        ++idx;
    m_database.run("INSERT INTO account (idx, user_id) VALUES (?, ?)", {idx, userId});
    return get(idx);
}

std::vector<Standing> Accounts::sampleStandings()
{
    std::vector<Standing> standings;
    for (const SampleAccount& sample : kSampleAccounts) {
        // While the constructor is still adding samples, those not yet stored are passed over.
        if (const auto account = find(sample.userId))
            standings.push_back({account->idx(), sample.weekScore});
    }
    return standings;
}

void Accounts::addSample(const SampleAccount& sample)
{
    Account account = insert(sample.userId);
    account.setLevel(sample.level);
    // The record is derived from the sample's row: level 10 gives 30 wins and 20 losses, and the
    // best score is half the weekly one, rounded down.
    account.setTally(Tally::BestScore, sample.weekScore / 2);
    account.setTally(Tally::Wins, 3 * sample.level);
    account.setTally(Tally::Losses, 2 * sample.level);
    placeInDefenseSet(account, sample.pomo);
    placeInDefenseSet(account, sample.blanket);
    for (const int itemId : sample.defenseItems) {
        // A 0 in the list is an empty place.
        if (itemId != 0)
            placeInDefenseSet(account, itemId);
    }
    // A sample that is new to an older database is everyone's friend all the same.
    for (const int idx : everyone()) {
        // Samples are passed over, so they befriend neither themselves nor one another.
        if (!findSample(get(idx).userId()))
            account.befriend(idx);
    }
}

} // namespace pomo::server
