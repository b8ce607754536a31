/*
 * Moves the process into a new network namespace and brings up its loopback, while an open
 * descriptor keeps the old namespace within reach.
 */
#include "tests/support/PrivateNetwork.h"

#include <cstdio>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::test {
namespace {

/// The machine's own network, kept open from the first move into a private one.
int g_machineNetwork = -1;

} // namespace

bool enterPrivateNetwork()
{
    // Must come before unshare, after which this path names the new namespace. The check keeps a
    // second call from storing a private network as the machine's.
    if (g_machineNetwork < 0)
        g_machineNetwork = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    // A new namespace starts with its loopback down; the socket only carries the request that
    // raises it.
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback{};
    std::snprintf(loopback.ifr_name, IFNAMSIZ, "lo");
    loopback.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
    const bool up = ioctl(socket, SIOCSIFFLAGS, &loopback) == 0;
    close(socket);
    return up;
}

std::vector<std::string> inMachineNetwork(std::vector<std::string> command)
{
    if (g_machineNetwork < 0)
        return command;
    // The path goes through this process's own descriptor, so the process must still be running
    // when the command starts.
    command.insert(command.begin(),
                   {"nsenter", "--net=/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(g_machineNetwork)});
    return command;
}

} // namespace pomo::test
