/*
 * Translates between item names and the server's item numbers. Each series pairs a first number
 * with an ordered list, so a name's position gives its number and the reverse. Reordering a list
 * in Items.h therefore changes the numbers.
 */
#include "data/Items.h"

#include <algorithm>
#include <span>

namespace pomo {
namespace {

/// Names that are numbered consecutively.
struct Series {
    int firstId;
    std::span<const std::string_view> names;

    int idOf(std::string_view name) const
    {
        const auto found = std::ranges::find(names, name);
        // 0 can mean "not found" because no series starts at 0. In the attack series "hypnosis",
        // at position 2, gives 1002.
        return found == names.end() ? 0 : firstId + static_cast<int>(found - names.begin());
    }

    bool holds(int id) const { return id >= firstId && id < firstId + std::ssize(names); }
    std::string nameOf(int id) const { return holds(id) ? std::string(names[id - firstId]) : std::string(); }
};

constexpr Series kAttackSeries{itemId::kFirstAttack, kAttackItems};
constexpr Series kDefenseSeries{itemId::kFirstDefense, kDefenseItems};
constexpr Series kBlanketSeries{itemId::kFirstBlanket, kBlankets};
constexpr Series kHatSeries{itemId::kGlassPomo, kHats};

} // namespace

int slotItemId(std::string_view name)
{
    // The two series do not overlap, so a 0 here simply passes the name on to the defense items.
    const int attack = kAttackSeries.idOf(name);
    return attack != 0 ? attack : kDefenseSeries.idOf(name);
}

std::string slotItemName(int id)
{
    return kAttackSeries.holds(id) ? kAttackSeries.nameOf(id) : kDefenseSeries.nameOf(id);
}

int blanketId(std::string_view name)
{
    return kBlanketSeries.idOf(name);
}

std::string blanketName(int id)
{
    return kBlanketSeries.nameOf(id);
}

int hatId(std::string_view name)
{
    return kHatSeries.idOf(name);
}

std::string hatName(int id)
{
    // Number 5004 is itself named "none", so the plain pomo and an unknown number give the same
    // result.
    return kHatSeries.holds(id) ? kHatSeries.nameOf(id) : hat::kNone;
}

} // namespace pomo
