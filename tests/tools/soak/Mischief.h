#pragma once

#include "Soak.h"

#include "tests/support/TestServer.h"

namespace pomo::soak {

/// Makes the server refuse, delay and hang up at random.
class Mischief final {
public:
    Mischief(Run& run, test::TestServer& server) : m_run(run), m_server(server) {}

    void strike();
    /// Calls off what has not happened yet. Answers that are being held back still come late.
    void end();

private:
    void trouble(wire::Command command);

    Run& m_run;
    test::TestServer& m_server;
};

/// Counts the requests that the server has logged, naming also those that never came, and clears the log.
void tallyCommands(Run& run, test::TestServer& server);

} // namespace pomo::soak
