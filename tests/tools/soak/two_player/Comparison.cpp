#include "Comparison.h"

#include "Witness.h"

#include <algorithm>
#include <sstream>

namespace pomo::soak {
namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

const char* nameOf(Cause cause)
{
    return kCauseNames[static_cast<int>(cause)];
}

} // namespace

Comparison::Comparison(const Device& first, const Device& second, test::Tally& tally)
    : m_first(first), m_second(second), m_tally(tally)
{
    test::addEveryAct(tally);
}

void Comparison::compareTurns()
{
    for (; m_compared < std::min(m_first.turns().size(), m_second.turns().size()); ++m_compared) {
        if (m_first.turns()[m_compared] != m_second.turns()[m_compared])
            failTurn();
        tallyActs(m_first.turns()[m_compared]);
        ++m_tally["compared.turns"];
    }
}

void Comparison::tallyActs(const std::string& turn)
{
    std::istringstream stream(turn);
    for (std::string word, name, rest; stream >> word >> name && word == Witness::kActed; std::getline(stream, rest)) {
        ++m_tally[name];
    }
}

void Comparison::failTurn() const
{
    std::string complaint = fmt::format("out of step at roll {}", m_compared + 1);
    for (const auto& [device, other] : {std::pair(&m_first, &m_second), std::pair(&m_second, &m_first)}) {
        const auto others = linesOf(other->turns()[m_compared]);
        for (const std::string& line : linesOf(device->turns()[m_compared])) {
            if (line.starts_with(Witness::kActed) || std::ranges::count(others, line) == 0)
                complaint += fmt::format("\n  {} sees: {}", device->name(), line);
        }
    }
    throw test::DriverError(complaint);
}

void Comparison::compareEndings(bool disturbed)
{
    const Ending first = m_first.report().ending;
    const Ending second = m_second.report().ending;
    const auto expect = [&](bool holds, std::string_view complaint) {
        if (!holds)
            throw test::DriverError(fmt::format("{}: {} after {} rolls and {} after {}", complaint, nameOf(first.cause),
                                                m_first.turns().size(), nameOf(second.cause), m_second.turns().size()));
    };

    // Each device runs its own clock, which may end its match a moment before the other's goal.
    const bool timeOver = first.cause == Cause::Clock || second.cause == Cause::Clock;
    // A slow device may still be walking the last move when the other has seen its result and gone.
    const auto sawGoal = [&](Ending own, Ending other) {
        return own.cause == Cause::Goal || (own.cause == Cause::Alone && other.cause == Cause::Goal && !disturbed);
    };
    const bool bothAtGoal = sawGoal(first, second) && sawGoal(second, first);
    expect(disturbed || timeOver || bothAtGoal, "the match did not end at the goal on both devices");
    expect(!bothAtGoal || m_first.turns().size() == m_second.turns().size(), "the goal came in different turns");
    // Each device's clock decides by the positions that it shows, and a move may stand at different steps on the two.
    if (bothAtGoal || (first.cause == Cause::GiveUp && second.cause == Cause::GiveUp)) {
        expect(first.won != second.won, "the devices name different winners");
        ++m_tally["compared.winners"];
    }
    // Both devices keep one pot, but each pays the friend bonus by its own player's level. Only a goal ends both
    // at the same point of play: each device runs its own clock, which may catch a move on one that the other has
    // not yet replayed. What one device tells the other of the pot counts the labels still flying to it.
    if (bothAtGoal && first.pot > 0 && second.pot > 0) {
        expect(first.pot - first.ownBonus == second.pot - second.ownBonus,
               fmt::format("the pots differ: {} ({} of it the friend bonus) and {} ({})", first.pot, first.ownBonus,
                           second.pot, second.ownBonus));
        ++m_tally["compared.pots"];
    }
    // Each device's referee holds its rewards to its own pot and level; the winner's come of the pot, the loser's not.
    if (first.experience >= 0 && second.experience >= 0 && first.won != second.won) {
        const Ending& loser = first.won ? second : first;
        expect(loser.gold == 0, fmt::format("the loser was paid {} gold", loser.gold));
        ++m_tally["compared.rewards"];
    }
    for (const Ending ending : {first, second})
        ++m_tally[fmt::format("endedBy.{}", nameOf(ending.cause))];
}

} // namespace pomo::soak
