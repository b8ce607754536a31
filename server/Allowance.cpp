/*
 * Limits how often each address may take something by storing one moment for it, when its burst is
 * whole again, in place of a counter.
 */
#include "server/Allowance.h"

#include <algorithm>

namespace pomo::server {
namespace {

constexpr std::size_t kFewestToSweep = 1024;

} // namespace

Allowance::Allowance(Rate rate) : m_rate(rate), m_sweepAt(kFewestToSweep) {}

void Allowance::setRate(Rate rate)
{
    m_rate = rate;
    m_wholeAt.clear();
}

bool Allowance::take(const std::string& address, std::time_t now)
{
    if (m_rate.refillSeconds <= 0)
        return true;
    if (m_wholeAt.size() >= m_sweepAt) {
        std::erase_if(m_wholeAt, [now](const auto& entry) { return entry.second <= now; });
        m_sweepAt = std::max(kFewestToSweep, 2 * m_wholeAt.size());
    }

    // Each one taken puts the moment of a whole burst one refill later.
    const std::time_t refill = m_rate.refillSeconds;
    std::time_t& wholeAt = m_wholeAt.try_emplace(address, now).first->second;
    // With a burst of 3 and a refill of 10, takes at second 100 reach 110, 120 and 130; a fourth
    // would reach 140, over 30 ahead, and is refused.
    const std::time_t taken = std::max(wholeAt, now) + refill;
    if (taken - now > refill * std::max(m_rate.burst, 0))
        return false;
    wholeAt = taken;
    return true;
}

} // namespace pomo::server
