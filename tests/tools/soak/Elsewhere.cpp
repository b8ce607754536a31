#include "Elsewhere.h"

#include "data/CommData.h"
#include "server/Tables.h"
#include "tests/support/TestPeer.h"
#include "tests/support/TestServer.h"

namespace pomo::soak {
namespace {

using server::Account;
using server::Tally;
using wire::Command;

/// Long enough for another device to sign in meanwhile.
constexpr double kSlowLogin = 1;
constexpr double kLongestReconnect = 10;
constexpr double kStep = 0.1;

} // namespace

void Elsewhere::strike()
{
    if (CommData::sharedObject().isGuestMode())
        return;
    switch (m_run.below(5)) {
    case 0: return spend();
    case 1: return giveGifts();
    case 2: return watchAdsAndTakeMail();
    case 3: return signInAndClaim();
    default: return spoilToken();
    }
}

const std::string& Elsewhere::userId() const
{
    const bool google = CommData::sharedObject().getLoginTYPE() == eLoginTYPE::Google;
    return m_game.userId(google ? test::SignIn::Google : test::SignIn::Facebook);
}

// As in a shop on the other device: what is left may not pay for what this one offers.
void Elsewhere::spend()
{
    m_game.server().account(userId(), [this](Account& account) {
        account.setBalance(server::rubies(std::min(account.balance(server::Point::Ruby), m_run.below(4))));
        account.setBalance(server::gold(std::min(account.balance(server::Point::Gold), m_run.below(300))));
        account.setBalance(server::dice(std::min(account.balance(server::Point::Dice), m_run.below(2))));
    });
}

void Elsewhere::giveGifts()
{
    m_game.server().account(userId(), [](Account& account) {
        for (const int buddy : account.buddies())
            account.setTally(Tally::NextGiftAt, account.now().seconds + server::kGiftPauseSeconds, buddy);
    });
}

void Elsewhere::watchAdsAndTakeMail()
{
    m_game.server().account(userId(), [](Account& account) {
        account.setTally(Tally::AdsWatched, server::kAdsPerDay, account.now().day());
        for (const server::Post& post : account.posts()) {
            account.credit(post.reward.points);
            if (server::kindOf(post.reward.itemId) != server::ItemKind::Unknown)
                account.give(post.reward.itemId, post.reward.quantity);
            account.remove(post);
        }
    });
}

// The lobby there asks for the weekly reward, which only one of the two gets.
void Elsewhere::signInAndClaim()
{
    test::TestPeer device(m_game.server());
    device.signIn(userId());
    device.ask(Command::RankingReward, server::object({{"Type", 1}}));
}

// The game signs in again over a slow line, and the other device authenticates between its two steps.
void Elsewhere::spoilToken()
{
    test::TestServer& server = m_game.server();
    const int logins = server.count(Command::Login);
    server.delay(Command::Login, kSlowLogin);
    server.dropConnections();
    for (double waited = 0; waited < kLongestReconnect && server.count(Command::Login) == logins; waited += kStep)
        m_game.stepBy(kStep);
    if (server.count(Command::Login) == logins)
        return;
    const std::string password(userId().rbegin(), userId().rend());
    test::TestPeer(server).ask(Command::Authenticate, server::object({{"UId", userId()}, {"Pwd", password}}));
}

} // namespace pomo::soak
