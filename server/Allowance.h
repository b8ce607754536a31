#pragma once

#include <ctime>
#include <map>
#include <string>

namespace pomo::server {

/// How much of something one address may have: `burst` at once, then one more every `refillSeconds`. A refill of 0
/// sets no limit.
struct Rate {
    int burst = 0;
    int refillSeconds = 0;
};

/// What each address has left of one rate.
class Allowance final {
public:
    explicit Allowance(Rate rate);

    /// Takes one for `address`; false when it has none left.
    bool take(const std::string& address, std::time_t now);
    /// Each address has its whole burst of the new rate.
    void setRate(Rate rate);

private:
    Rate m_rate;
    /// When each address that has taken some lately has its whole burst again.
    std::map<std::string, std::time_t> m_wholeAt;
    /// The addresses are swept of those that are whole again once they are this many.
    std::size_t m_sweepAt;
};

} // namespace pomo::server
