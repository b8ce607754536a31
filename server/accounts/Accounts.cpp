#include "server/accounts/Accounts.h"

#include "server/Environment.h"
#include "server/Samples.h"

namespace pomo::server {
namespace {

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
CREATE INDEX IF NOT EXISTS item_owner ON item (account);
CREATE TABLE IF NOT EXISTS post (
    key INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    type INTEGER, point_type INTEGER, points INTEGER, item_id INTEGER, quantity INTEGER, contents TEXT, sender INTEGER);
CREATE INDEX IF NOT EXISTS post_owner ON post (account);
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

/// The game knows its bosses and stock characters by these.
constexpr bool isReservedIndex(int idx)
{
    return (idx >= 5000 && idx <= 5006) || idx == 9999;
}

void placeInDefenseSet(Account& account, int itemId)
{
    Item item = account.give(itemId);
    item.inDefenseSet = true;
    item.expiresAt = 0;
    account.save(item);
}

} // namespace

Accounts::Accounts(const std::string& databasePath, Environment& environment)
    : m_database(databasePath), m_environment(environment)
{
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
    for (const SampleAccount& sample : kSampleAccounts)
        account.befriend(find(sample.userId)->idx());
    return account;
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
    m_database.run("DELETE FROM account WHERE idx = ?", {account.idx()});
}

int Accounts::recordPurchase(const Account& buyer, const std::string& productCode)
{
    return static_cast<int>(m_database.scalar("INSERT INTO purchase (account, code) VALUES (?, ?) RETURNING number",
                                              {buyer.idx(), productCode}));
}

bool Accounts::redeemPurchase(const Account& buyer, const std::string& productCode, int number)
{
    return m_database.scalar("DELETE FROM purchase WHERE number = ? AND account = ? AND code = ? RETURNING 1",
                             {number, buyer.idx(), productCode}) != 0;
}

Account Accounts::insert(const std::string& userId)
{
    int idx = 1 + static_cast<int>(m_database.scalar("SELECT seq FROM sqlite_sequence WHERE name = 'account'"));
    while (isReservedIndex(idx))
        ++idx;
    m_database.run("INSERT INTO account (idx, user_id) VALUES (?, ?)", {idx, userId});
    return get(idx);
}

void Accounts::addSample(const SampleAccount& sample)
{
    Account account = insert(sample.userId);
    account.setLevel(sample.level);
    account.setTally(Tally::BestScore, sample.weekScore / 2);
    account.setTally(Tally::Wins, 3 * sample.level);
    account.setTally(Tally::Losses, 2 * sample.level);
    placeInDefenseSet(account, sample.pomo);
    placeInDefenseSet(account, sample.blanket);
    for (const int itemId : sample.defenseItems) {
        if (itemId != 0)
            placeInDefenseSet(account, itemId);
    }
    // A sample that is new to an older database is everyone's friend all the same.
    for (const int idx : everyone()) {
        if (!findSample(get(idx).userId()))
            account.befriend(idx);
    }
}

} // namespace pomo::server
