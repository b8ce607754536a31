#pragma once

#include "server/accounts/Account.h"
#include "server/accounts/Database.h"

namespace pomo::server {

class Environment;

/// An account's place in a week's ranking.
struct Standing {
    int idx = 0;
    int score = 0;
    /// From 1.
    int rank = 0;
};

/// Ranks standings that are in order, best first.
void numberInOrder(std::vector<Standing>& standings);

/// All that the server remembers. Everything but `transaction` itself is to be called inside one.
class Accounts final {
public:
    Accounts(const std::string& databasePath, Environment& environment);

    void transaction(const std::function<void()>& work) { m_database.transaction(work); }
    Environment& environment() { return m_environment; }

    std::optional<Account> find(int idx);
    std::optional<Account> find(const std::string& userId);
    /// Refuses when there is none.
    Account get(int idx);
    Account findOrCreate(const std::string& userId);
    std::vector<int> everyone();

    /// The best of a ranking week, best first; of equal scores, the older account. Read from an index, so the number of
    /// accounts does not matter.
    std::vector<Standing> leaders(int period, int count);
    Standing standingOf(const Account& account, int period);

    /// What a list of buddies shows of one, read at once.
    struct Buddy {
        int idx = 0;
        std::string userId;
        std::string profileLine;
        int level = 0;
        /// When the player may send this buddy a gift again.
        std::int64_t nextGiftAt = 0;
    };
    /// `count` of the account's buddies from the `first`, oldest first.
    std::vector<Buddy> buddiesOf(const Account& account, int first, int count);
    /// The account and its buddies, with their scores of the week, in no order.
    std::vector<Standing> circleOf(const Account& account, int period);

    /// What a ranking shows of an account, read at once.
    struct Face {
        std::string userId;
        std::string profileLine;
        int level = 0;
    };
    /// Refuses when there is none.
    Face faceOf(int idx);
    void remove(const Account& account);

    /// Notes that a store purchase is about to be made, and gives its number.
    int recordPurchase(const Account& buyer, const std::string& productCode);
    /// True, once only, for a purchase that this buyer has recorded for this product.
    bool redeemPurchase(const Account& buyer, const std::string& productCode, int number);

private:
    Account insert(const std::string& userId);
    /// The sample accounts' scores, which are the same every week.
    std::vector<Standing> sampleStandings();
    void addSample(const SampleAccount& sample);

    Database m_database;
    Environment& m_environment;
};

} // namespace pomo::server
