/*
 * Pairs players who look for a match. A search either meets the oldest waiting one that suits both
 * sides, or joins the end of the queue. On a match the relay gets its two seats first, and then
 * both players are told where to go.
 */
#include "server/Lobby.h"

#include "server/Relay.h"

#include <algorithm>

namespace pomo::server {

bool Lobby::Search::accepts(int other) const
{
    return !friends || std::ranges::count(*friends, other) > 0;
}

void Lobby::findMatch(const Session& session, const Json::Value& body)
{
    // A repeated search that crossed the answer to the first: the game is on its way to the relay.
    if (m_relay.isPaired(session.idx))
        return;

    Search search{session.idx};
    // An empty list accepts nobody, while a missing one accepts anybody.
    if (const Json::Value& listed = memberAt(body, "TargetIdx"); listed.isArray()) {
        search.friends.emplace();
        for (const Json::Value& idx : listed) {
            if (idx.isInt())
                search.friends->push_back(idx.asInt());
        }
    }

    // Leaves at most one search per player, and keeps the new one from matching the player's own
    // old one.
    stopSearch(search.idx);
    // Both must agree: if 5 waits for 7 only, a search by 8 passes it over, even without a list.
    const auto match = std::ranges::find_if(
        m_searches, [&](const Search& other) { return other.accepts(search.idx) && search.accepts(other.idx); });
    if (match == m_searches.end())
        return m_searches.push_back(std::move(search));

    // Copied first, because erasing invalidates `match`.
    const int waiting = match->idx;
    m_searches.erase(match);
    const auto player = [this](int idx) {
        const Session& session = m_sessions.at(idx);
        return Relay::Player{idx, session.peer->remoteAddress(), session.token};
    };
    m_relay.expect(player(waiting), player(search.idx));
    for (const auto& [idx, partner] : {std::pair(waiting, search.idx), std::pair(search.idx, waiting)}) {
        Session& side = m_sessions.at(idx);
        side.partner = partner;
        send(*side.peer, replyTo(wire::Command::FindMatch),
             object({{"Idx", idx}, {"TargetIdx", partner}, {"Server", serverJson(*side.peer, m_ports.relay)}}));
    }
}

void Lobby::cancelMatch(Session& session)
{
    session.partner = 0;
    stopSearch(session.idx);
    // Gives up the seat too, in case the match was made before the cancel arrived.
    m_relay.leave(session.idx);
}

void Lobby::stopSearch(int idx)
{
    std::erase_if(m_searches, [idx](const Search& search) { return search.idx == idx; });
}

} // namespace pomo::server
