#pragma once

#include "Soak.h"

#include "tests/support/TestServer.h"

namespace pomo::soak {

/// Counts the answers that the server gave of its own accord, refusals and telling states among them, naming also
/// those that the game has a way for and did not meet.
void tallyServerRoads(Run& run, test::TestServer& server);

} // namespace pomo::soak
