#pragma once

#include <string>
#include <vector>

namespace pomo::test {

/// Moves this process, and the children that it starts from now on, into a network of its own with only the
/// loopback, so that ports can be held and the system's settings for them changed whatever else runs on the machine.
/// False when that is not allowed, as it needs root.
bool enterPrivateNetwork();

/// The words that start a command in the network that this process had before it entered a private one: nothing
/// when it never did.
std::vector<std::string> inMachineNetwork(std::vector<std::string> command);

} // namespace pomo::test
