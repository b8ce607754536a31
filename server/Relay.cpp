/*
 * Seats matched players in pairs and passes messages between them. `expect` creates both seats,
 * `join` ties a connection to one, and from then on `onMessage` finds the sender's seat and
 * through it the partner's connection. `leave` removes one seat and marks the other, which remains
 * until its own player leaves or is matched again.
 */
#include "server/Relay.h"

#include "net/wire/Command.h"
#include "server/Json.h"

namespace pomo::server {

using wire::RelayCommand;

namespace {

void tell(Peer& peer, RelayCommand command, int rtn = wire::rtn::kOk)
{
    peer.send(toText(object({{"Cmd", number(command)}, {"Rtn", rtn}})));
}

} // namespace

void Relay::expect(const Player& first, const Player& second)
{
    // Ends any earlier pair first, so that a former partner is told before the seat is
    // overwritten.
    leave(first.idx);
    leave(second.idx);
    m_seats[first.idx] = {first.idx, second.idx, first.address, first.token};
    m_seats[second.idx] = {second.idx, first.idx, second.address, second.token};
}

bool Relay::isPaired(int idx) const
{
    return m_seats.contains(idx) && !m_seats.at(idx).partnerLeft;
}

bool Relay::hasJoined(int idx) const
{
    return m_seats.contains(idx) && m_seats.at(idx).peer;
}

void Relay::leave(int idx)
{
    // Taken out of the map but kept in hand, since its partner is still to be looked up.
    const auto seat = m_seats.extract(idx);
    Seat* partner = seat ? partnerOf(seat.mapped()) : nullptr;
    if (!partner)
        return;
    // `partnerOf` relies on this mark: without it, it would look for the removed seat and throw.
    partner->partnerLeft = true;
    if (partner->peer)
        tell(*partner->peer, RelayCommand::OpponentLeft);
}

void Relay::onMessage(const std::shared_ptr<Peer>& peer, const std::string& body)
{
    bool mended = false;
    const auto message = parseObject(body, &mended);
    if (!message || !memberAt(*message, "Cmd").isInt())
        return peer->close();

    const auto command = static_cast<RelayCommand>(intAt(*message, "Cmd"));
    if (command == RelayCommand::Join)
        return join(peer, *message);

    // Only the players' own messages pass: the other numbers would let one of them speak as the relay.
    const Seat* seat = seatOf(peer);
    const Seat* partner = seat ? partnerOf(*seat) : nullptr;
    // What is sent before the partner has joined is dropped, not kept for later. A body that
    // needed no mending passes on unchanged.
    if (partner && partner->peer && command >= RelayCommand::BasicInfo && command <= RelayCommand::SceneLoaded)
        partner->peer->send(mended ? toText(*message) : body);
}

void Relay::onClosed(const std::shared_ptr<Peer>& peer)
{
    if (const Seat* seat = seatOf(peer))
        leave(seat->idx);
}

void Relay::join(const std::shared_ptr<Peer>& peer, const Json::Value& message)
{
    const auto found = m_seats.find(intAt(message, "Idx"));
    // The seat must be free, and the partner, address and token must match those given to
    // `expect`. An empty token opens no seat, and one connection cannot hold two.
    if (found == m_seats.end() || found->second.partnerIdx != intAt(message, "TargetIdx") || found->second.peer ||
        found->second.address != peer->remoteAddress() || found->second.token.empty() ||
        textAt(message, "Token") != found->second.token || seatOf(peer))
        return tell(*peer, RelayCommand::Joined, wire::rtn::kRefused);

    found->second.peer = peer;
    const Seat* partner = partnerOf(found->second);
    // The partner may have left before this player arrived; the seat is still taken, and the
    // player learns of it here.
    if (!partner) {
        tell(*peer, RelayCommand::OpponentLeft);
    } else if (partner->peer) {
        // The first to join hears nothing until the second does; then both are told.
        tell(*partner->peer, RelayCommand::Joined);
        tell(*peer, RelayCommand::Joined);
    }
}

Relay::Seat* Relay::seatOf(const std::shared_ptr<Peer>& peer)
{
    for (auto& [idx, seat] : m_seats) {
        if (seat.peer == peer)
            return &seat;
    }
    return nullptr;
}

Relay::Seat* Relay::partnerOf(const Seat& seat)
{
    // As long as `partnerLeft` is false the partner's seat exists, so `at` finds it.
    return seat.partnerLeft ? nullptr : &m_seats.at(seat.partnerIdx);
}

} // namespace pomo::server
