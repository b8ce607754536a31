#pragma once

#include "server/Json.h"
#include "server/network/Peer.h"

#include <map>

namespace pomo::server {

/// Passes messages between the two players of each pair that the lobby has matched.
class Relay final : public PeerHandler {
public:
    /// A player who has signed in to the lobby from here. The game names its seat by indexes that anybody may know,
    /// so the seat is kept for the address from which the player was matched, and taken only with the token of the
    /// player's lobby sign-in, which no other program on that address has been told.
    struct Player {
        int idx = 0;
        std::string address;
        std::string token;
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
        std::string token;
        bool partnerLeft = false;
        /// Null until the player has joined.
        std::shared_ptr<Peer> peer;
    };

    void join(const std::shared_ptr<Peer>& peer, const Json::Value& message);
    Seat* seatOf(const std::shared_ptr<Peer>& peer);
    Seat* partnerOf(const Seat& seat);

    /// By the player's index.
    std::map<int, Seat> m_seats;
};

} // namespace pomo::server
