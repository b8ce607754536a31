#include "server/Lobby.h"

#include "server/Environment.h"
#include "server/Relay.h"
#include "server/Samples.h"

#include <random>

#include <fmt/core.h>

namespace pomo::server {
namespace {

constexpr std::size_t kLongestUserId = 128;

// The password is the user id backwards. That is the protocol, and it protects nothing. Both are as they were sent:
// the bytes of a character reversed are no UTF-8, and two ids that read alike once mended are two accounts. Only the
// texts sent out are mended.
std::string checkedUserId(const Json::Value& body)
{
    const std::string userId = textAt(body, "UId");
    require(!userId.empty() && userId.size() <= kLongestUserId && !findSample(userId) &&
                textAt(body, "Pwd") == std::string(userId.rbegin(), userId.rend()),
            wire::rtn::kWrongPassword);
    return userId;
}

std::string makeToken()
{
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

} // namespace

Json::Value Lobby::authenticate(const Peer& peer, const Json::Value& body)
{
    if (intAt(body, "Ver") < m_admission.oldestVersion)
        return object({{"Rtn", wire::rtn::kAuthServerError}, {"URL", m_admission.updateUrl}});
    const std::string userId = checkedUserId(body);
    int idx = 0;
    m_accounts.transaction([&] {
        // Accounts cost nothing to ask for, and a game makes one in its life.
        if (!m_accounts.find(userId))
            require(m_newAccounts.take(peer.remoteAddress(), m_accounts.environment().now().seconds));
        idx = m_accounts.findOrCreate(userId).idx();
    });
    m_tokens[idx] = makeToken();
    return object({{"Idx", idx}, {"Token", m_tokens[idx]}, {"Server", serverJson(peer, m_ports.lobby)}});
}

Json::Value Lobby::login(const std::shared_ptr<Peer>& peer, const Json::Value& body)
{
    Session session{peer, intAt(body, "Idx"), textAt(body, "Token")};
    require(m_tokens.contains(session.idx) && m_tokens[session.idx] == session.token);
    Json::Value reply = run(commands::login, session, body);

    signOut(peer);
    if (const auto earlier = m_sessions.find(session.idx); earlier != m_sessions.end())
        send(*earlier->second.peer, number(wire::Command::SignedInElsewhere), {});
    signOut(session.idx);
    m_sessions[session.idx] = session;
    return reply;
}

Json::Value Lobby::dropOut(const Json::Value& body)
{
    const std::string userId = checkedUserId(body);
    int idx = 0;
    m_accounts.transaction([&] {
        const auto account = m_accounts.find(userId);
        require(account.has_value(), wire::rtn::kNotRegistered);
        idx = account->idx();
        m_accounts.remove(*account);
    });
    signOut(idx);
    m_tokens.erase(idx);
    return {};
}

void Lobby::signOut(int idx)
{
    m_sessions.erase(idx);
    stopSearch(idx);
    // A match under way does not need the lobby.
    if (!m_relay.hasJoined(idx))
        m_relay.leave(idx);
}

void Lobby::signOut(const std::shared_ptr<Peer>& peer)
{
    if (const Session* session = sessionOf(peer))
        signOut(session->idx);
}

Lobby::Session* Lobby::sessionOf(const std::shared_ptr<Peer>& peer)
{
    for (auto& [idx, session] : m_sessions) {
        if (session.peer == peer)
            return &session;
    }
    return nullptr;
}

} // namespace pomo::server
