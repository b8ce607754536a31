#pragma once

#include "server/network/Peer.h"

#include <map>

namespace pomo::server {

/// Passes messages between the two players of each pair that the lobby has matched.
class Relay final : public PeerHandler {
public:
    /// A player who has signed in to the lobby from here. The game names its seat by indexes that anybody may know,
    /// so the seat is kept for the address from which the player was matched.
    struct Player {
        int idx = 0;
        std::string address;
    };

    /// Keeps a seat for each, to be taken once.
    void expect(const Player& first, const Player& second);
    /// Whether the player is in a pair that neither side has left.
    bool isPaired(int idx) const;
    bool hasJoined(int idx) const;
    /// The partner is told, now or on joining.
    void leave(int idx);

    void onMessage(const std::shared_ptr<Peer>& peer, const std::string& body) override;
    void onClosed(const std::shared_ptr<Peer>& peer) override;

private:
    struct Seat {
        int idx = 0;
        int partnerIdx = 0;
        std::string address;
        bool partnerLeft = false;
        /// Null until the player has joined.
        std::shared_ptr<Peer> peer;
    };

    void join(const std::shared_ptr<Peer>& peer, int idx, int partnerIdx);
    Seat* seatOf(const std::shared_ptr<Peer>& peer);
    Seat* partnerOf(const Seat& seat);

    /// By the player's index.
    std::map<int, Seat> m_seats;
};

} // namespace pomo::server
