// What libFuzzer calls. Damaged bytes rarely get past a JSON reader, so most mutations change a value in place.

#include "Fuzz.h"

#include <algorithm>
#include <array>
#include <climits>
#include <random>

// Supplied by libFuzzer: it changes the bytes in place, may lengthen them up to room, and returns
// the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace pomo::fuzz {
namespace {

constexpr std::array kEdgeNumbers{0, 1, -1, -2, 2, 7, 10, 61, 62, 63, 100, 999, 9999, 99'999'999, INT_MAX, INT_MIN};
constexpr std::array kEdgeTexts{"", ",", ",,", "../x", "%s%n{}", "\n", "\xff\xfe", "\xf0\x9f", "2147483647,2147483647"};
constexpr std::size_t kTextGrowth = 32;

std::unique_ptr<Target> g_target;

// Changes whole lines or a single value inside a line's JSON. After a change inside, the text is
// written anew from the members, so the line remains readable JSON.
class Mutator final {
public:
    explicit Mutator(unsigned seed) : m_chance(seed) {}

    // The range must not be 0. The callers see to that by checking first that the list or
    // container has something in it.
    std::size_t below(std::size_t range) { return m_chance() % range; }

    void change(std::vector<Line>& lines)
    {
        const auto line = lines.begin() + below(lines.size());
        // Three times in ten whole lines are removed, doubled or swapped; otherwise the content of
        // one line changes.
        switch (below(10)) {
        case 0: lines.erase(line); return;
        case 1: lines.insert(lines.begin() + below(lines.size()), Line(*line)); return;
        case 2: return std::iter_swap(line, lines.begin() + below(lines.size()));
        default:
            // No object, or an empty one, offers no member to pick, so the bytes of the text are
            // changed instead.
            if (line->members.empty())
                return damage(line->text);
            changeInside(line->members);
            line->text = server::toText(line->members);
        }
    }

private:
    static void damage(std::string& text)
    {
        const std::size_t size = text.size();
        // Room for growth has to exist before the call: a text of 100 bytes is passed as 100 used
        // out of 132. The second resize cuts off what was not used.
        text.resize(size + kTextGrowth);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    }

    void changeInside(Json::Value& container)
    {
        const auto member = std::next(container.begin(), below(container.size()));
        // Nine times in ten the change goes on into the member. Otherwise an array gains a copy of
        // it, and an object loses it.
        if (below(10) > 0)
            change(*member);
        else if (container.isArray())
            container.append(Json::Value(*member));
        else
            container.removeMember(member.name());
    }

    void change(Json::Value& value)
    {
        // Once in twelve times the value becomes the default of a random type. Below, an empty
        // array or object ends in the last branch, and turns into a number made from 0.
        if (below(12) == 0) {
            value = Json::Value(static_cast<Json::ValueType>(below(Json::objectValue + 1)));
        } else if (!value.empty() && (value.isArray() || value.isObject())) {
            changeInside(value);
        } else if (value.isString()) {
            std::string text = value.asString();
            damage(text);
            value = below(3) == 0 ? kEdgeTexts[below(kEdgeTexts.size())] : text;
        } else {
            value = changed(value.isInt() ? value.asInt() : 0);
        }
    }

    // The wider result leaves room for a step of -4 to 4 beyond the range of int: INT_MAX + 4
    // gives 2147483651.
    Json::Int64 changed(int number)
    {
        switch (below(3)) {
        case 0: return kEdgeNumbers[below(kEdgeNumbers.size())];
        case 1: return Json::Int64{number} + static_cast<int>(below(9)) - 4;
        default:
            LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(&number), sizeof number, sizeof number);
            return number;
        }
    }

    std::minstd_rand m_chance;
};

std::string_view textOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_target = chooseTarget({*argv, *argv + *argc});
    // Before the statics that the target's constructor has brought about.
    return std::atexit([] { g_target.reset(); });
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_target->feed(textOf(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed)
{
    Mutator mutator(seed);
    std::vector<Line> lines = linesOf(textOf(data, size));
    // This also holds when there are no lines at all, so an empty input goes to libFuzzer's own
    // mutation and not to change().
    if (std::ranges::all_of(lines, &Json::Value::isNull, &Line::members) || mutator.below(8) == 0)
        return LLVMFuzzerMutate(data, size, room);

    for (std::size_t changes = 1 + mutator.below(4); changes > 0 && !lines.empty(); --changes)
        mutator.change(lines);
    std::string joined;
    for (const Line& line : lines)
        joined += line.text + '\n';
    // Copies no more than room bytes and returns how many it copied, so a result that has grown
    // too long loses its end.
    return joined.copy(reinterpret_cast<char*>(data), room);
}

} // namespace pomo::fuzz
