#include "ServerRoads.h"

#include <array>

namespace pomo::soak {
namespace {

/// The refusals and states of the server that the game has a way for. A zero here is a way that the soak never took.
constexpr auto kExpectedRoads = std::to_array<const char*>({
    "lobby/4/0",              // signed in elsewhere
    "lobby/10/-2",            // a token spoilt by a sign-in on another device
    "lobby/16/1",             // a platform friend who never played
    "lobby/20/refused-gift",  // too soon, or the buddy takes no gifts
    "lobby/26/-2",            // points that the rubies do not cover
    "lobby/34/score-refill",  // the lobby's refill of an empty week
    "lobby/36/-2",            // the week's reward was paid
    "lobby/44/lapsed-rental", // a defense item whose rental ran out
    "lobby/56/-2",            // an item that the balance does not cover
    "lobby/63/-2",            // mail already taken on another device
    "lobby/67/1",             // no quests
    "lobby/67/finished",      // finished quests, asked for apart
    "lobby/79/done",          // a mission reaches its target
    "lobby/91/failed",        // an upgrade that failed
    "lobby/93/failed",        // a mix that failed
    "lobby/97/-2",            // an earlier match is still open
    "lobby/97/-3",            // no die left
    "http/user/reward/901",   // past the day's ads, or a second partner claim
    "http/coupon/use/400",    // an unknown coupon
    "http/coupon/use/901",    // a used coupon
});

} // namespace

void tallyServerRoads(Run& run, test::TestServer& server)
{
    for (const char* road : kExpectedRoads)
        run.tally.try_emplace(road);
    for (const auto& [road, count] : server.roads())
        run.tally[road] += count;
}

} // namespace pomo::soak
