/*
 * Plays a two-player match between two game processes against one server, all kept in step by a
 * single clock. In each beat both devices report and then stand still, while the conductor
 * compares their turns, strikes if a mishap is due, moves the lines' traffic and orders the
 * devices to play on. When both have finished, it compares the endings and tallies what the run
 * has covered. What is random here comes from the run or from seeds drawn from it.
 */
#include "Comparison.h"
#include "Line.h"
#include "data/Items.h"
#include "host/Profile.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"
#include "tests/tools/soak/ServerRoads.h"
#include "tests/tools/soak/Soak.h"

#include <algorithm>

namespace pomo::soak {
namespace {

constexpr int kSeats = 2;
/// A seed also sets a calendar forward by as many seconds, which has to stay within the server's day.
constexpr int kSeeds = 40'000;
// The 6 stands twice, so half of the draws give the longest beat.
constexpr std::array kFramesPerBeat{2, 4, 6, 6};
/// The longest that the news of a kill can be on its way, over two lines.
constexpr double kLongestFarewell = 15;

/// By phase: the seconds that a device spends in it, at most, before a mishap that is planned for it.
constexpr std::array kMishapWindows{2.5, 1.0, 4.0, 1.0, 7.0, 50.0, 8.0, 9.0, 13.0};
// The index is the item mode. Mode 0 has no name and no line in the tally.
constexpr std::array kItemModeNames{"",     "bomb", "fireworks", "friend", "hypnosis",  "copy",
                                    "hell", "gold", "hit",       "shield", "hellShield"};

/// One device is killed, or gives up, after it has spent some time in a phase; so it may never come to that.
struct Mishap {
    bool kills;
    int victim;
    int phase;
    // Runs down only while the victim is in the phase.
    double secondsLeft;
    std::optional<double> struckAt{};

    std::string name() const { return fmt::format("{}.{}", kills ? "killedIn" : "gaveUpIn", kPhaseNames[phase]); }
    /// The loading screen offers no way to give up.
    bool isPossible() const { return kills || static_cast<Phase>(phase) != Phase::Loading; }
};

std::optional<Mishap> planMishap(Run& run)
{
    // Kinds 0 and 1 kill, 2 gives up, 3 and 4 leave the run without a mishap. All four draws are
    // made in any case, so the later draws of the run do not shift.
    const int kind = run.below(5);
    const int victim = run.below(kSeats);
    const int phase = run.below(kPhaseNames.size());
    // A draw of 300 in a window of 50 seconds gives 15 seconds.
    const Mishap mishap{kind < 2, victim, phase, kMishapWindows[phase] * run.below(1000) / 1000};
    return kind < 3 && mishap.isPossible() ? std::optional(mishap) : std::nullopt;
}

void stockAccount(Run& run, server::Account& account)
{
    account.setLevel(1 + run.below(30));
    for (const std::string_view blanket : kBlankets) {
        if (!account.findItem(blanketId(blanket)))
            account.give(blanketId(blanket), server::kWeek);
    }
    for (const std::string_view name : kAttackItems)
        account.give(slotItemId(name), kItemSlotCount);
    for (const int id : kChanceItems) {
        if (const int amount = run.below(3))
            account.give(id, amount);
    }
    // Up to ten pets, whose kinds may repeat but whose numbers do not: a draw of 3 gives "2,0",
    // "1,0" and "0,0".
    for (int slot = run.below(11); slot > 0; --slot) {
        server::Item pet = account.give(server::kFirstPet + run.below(10));
        pet.data = fmt::format("{},0", slot - 1);
        account.save(pet);
    }
}

/// Runs the server and the lines, beats time for the devices and strikes one of them.
class Conductor final {
public:
    explicit Conductor(Run& run);

    /// A failure carries the end of both devices' logs.
    void conduct();

private:
    void play();
    void strike(double seconds);
    bool hasStruck(bool kills) const { return m_mishap && m_mishap->struckAt && m_mishap->kills == kills; }
    void checkSurvivor() const;
    void checkSearchedAgain();
    void tallyRelay();

    Run& m_run;
    // The devices come first because they fork, which has to happen before any thread starts. The
    // server needs the clock and the lines need the server, so the order of these members matters.
    std::array<Device, kSeats> m_devices;
    test::Driver m_clock;
    test::TestServer m_server;
    std::array<Line, kSeats> m_lines;
    std::optional<Mishap> m_mishap;
};

Conductor::Conductor(Run& run)
    : m_run(run), m_devices{Device(0, run.below(kSeeds)), Device(1, run.below(kSeeds))}, m_clock({.seed = run.seed}),
      m_server(m_clock), m_lines{Line(m_server, run.below(kSeeds)), Line(m_server, run.below(kSeeds))},
      m_mishap(planMishap(run))
{
    // A device waits for its ports before it signs in, so its account has to be stocked before
    // start() sends them.
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string userId = host::localIdentity(kProfiles[seat], m_server.endpoints()).facebook.id;
        m_server.account(userId, [&](server::Account& account) { stockAccount(run, account); });
        test::GameDriver::skipStartupPopups(m_server, userId);
        m_devices[seat].start(m_lines[seat].ports());
    }
}

void Conductor::conduct()
{
    try {
        play();
    } catch (const std::exception& failure) {
        std::string report = failure.what();
        for (const Device& device : m_devices)
            report += '\n' + device.logTail();
        throw test::DriverError(report);
    }
}

void Conductor::play()
{
    const double beat = m_run.oneOf(kFramesPerBeat) * test::Driver::kFrame;
    Comparison comparison(m_devices.front(), m_devices.back(), m_run.tally);
    while (std::ranges::any_of(m_devices, &Device::isRunning)) {
        // Both reports have to be in before anything else happens. From then until its order, a
        // running device stands still.
        for (Device& device : m_devices)
            device.awaitReport();
        comparison.compareTurns();
        checkSurvivor();
        // Comes before the lines, so that they see the emptied report of a killed device in this
        // same beat.
        strike(beat);

        // Taken before the clock moves and used for both directions: a device gets what is due at
        // the start of its beat and then plays to the end of it.
        const double now = m_clock.now();
        for (int seat = 0; seat < kSeats; ++seat)
            m_lines[seat].carryUp(now, m_devices[seat].report().sent);
        m_clock.stepBy(beat);
        for (int seat = 0; seat < kSeats; ++seat) {
            const Device& opponent = m_devices[1 - seat];
            // The order to give up is repeated in every beat after the strike, and the device acts
            // on it once. An opponent that is already in a match counts as gone, since it no
            // longer searches.
            m_devices[seat].order({.playUntil = m_clock.now(),
                                   .received = m_lines[seat].carryDown(now),
                                   .giveUp = hasStruck(false) && m_mishap->victim == seat,
                                   .opponentGone = !opponent.isRunning() || opponent.report().inMatch});
        }
    }
    comparison.compareEndings(m_mishap && m_mishap->struckAt);
    checkSearchedAgain();
    tallyRelay();
    tallyServerRoads(m_run, m_server);
}

void Conductor::strike(double seconds)
{
    if (!m_mishap || m_mishap->struckAt)
        return;
    Device& victim = m_devices[m_mishap->victim];
    // Time counts only in beats in which the victim reports the phase. With 1.2 seconds left and
    // beats of 0.5, the third such beat strikes.
    if (victim.report().phase != static_cast<Phase>(m_mishap->phase) || (m_mishap->secondsLeft -= seconds) > 0)
        return;
    // For giving up, this mark is all that happens here; play() puts it into the next order.
    m_mishap->struckAt = m_clock.now();
    ++m_run.tally[m_mishap->name()];
    if (m_mishap->kills)
        victim.kill();
}

void Conductor::checkSurvivor() const
{
    // After a kill at second 40, the survivor is checked from second 55 on. By then it may not be
    // paired any more, unless it is still on the loading screen.
    if (!hasStruck(true) || m_clock.now() - *m_mishap->struckAt < kLongestFarewell)
        return;
    const Device& survivor = m_devices[1 - m_mishap->victim];
    if (survivor.report().paired && survivor.report().phase != Phase::Loading)
        throw test::DriverError(fmt::format("{} has not noticed the kill: {}", survivor.name(), m_mishap->name()));
}

void Conductor::checkSearchedAgain()
{
    // Only a survivor whose match never came to an ending has to search again.
    if (!hasStruck(true) || m_devices[1 - m_mishap->victim].report().ending.cause != Cause::None)
        return;
    const std::vector<int> heard = m_server.commands();
    const auto cancel = std::ranges::find(heard, number(wire::Command::CancelMatch));
    // The search has to come after the first cancel. If nothing was cancelled, the range is empty
    // and this fails as well.
    if (std::find(cancel, heard.end(), number(wire::Command::FindMatch)) == heard.end())
        throw test::DriverError("the device that was left in the lobby did not search again");
    ++m_run.tally["searchedAgain"];
}

// With a line for all that has not happened, too.
void Conductor::tallyRelay()
{
    const auto modeLine = [](int mode) { return fmt::format("itemMode.{}", kItemModeNames.at(mode)); };
    // try_emplace adds a zero where there is no count yet and leaves the others as they are. The
    // same goes for the mishaps below.
    for (int mode = 1; mode < std::ssize(kItemModeNames); ++mode)
        m_run.tally.try_emplace(modeLine(mode));
    for (const std::string& body : m_server.bodies(server::Service::Relay)) {
        const Json::Value message = server::parseObject(body).value();
        if (server::intAt(message, "Cmd") == number(wire::RelayCommand::ItemStart))
            ++m_run.tally[modeLine(server::intAt(message, "itemMode"))];
    }
    for (int phase = 0; phase < std::ssize(kPhaseNames); ++phase) {
        for (const bool kills : {true, false}) {
            if (const Mishap mishap{.kills = kills, .phase = phase}; mishap.isPossible())
                m_run.tally.try_emplace(mishap.name());
        }
    }
}

// The conductor lasts for one run, and its end kills a device that is still running, also after a
// failure.
const Mode kTwoPlayer("two-player", [](Run& run) { Conductor(run).conduct(); });

} // namespace
} // namespace pomo::soak
