/*
 * Draws the pet album, the card about one pet, and a bar for each set bonus. The bars are
 * generated from pomo::kPetSets, so their pets, percentages and number follow the game's rules,
 * while the album's grid is laid out by hand for the number of kinds.
 */
#include "data/PetRules.h"
#include "kit/Kit.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Four columns by three rows, filled row by row: kind 6 goes to column 2, row 1, at {73, 59}. More
// than twelve kinds would read past the end of kRows.
constexpr double kColumns[]{-213, -69, 73, 214};
constexpr double kRows[]{240, 59, -130};

void album(Canvas& c)
{
    c.place({0, 60, 632, 740}, Panel{.title = {"Pet Album", "펫 도감"}, .ribbon = kBlue});
    for (int kind = 0; kind < kPetKinds; ++kind) {
        const Point place{kColumns[kind % 4], kRows[kind / 4]};
        c.place({place.x, place.y - 9, 132, 164}, Card{kIce, 16, kInk});
        c.place({place.x, place.y - 36, 90, 26}, Fill{kSky.alpha(0.6), 13});
        c.place({place.x, place.y - 68, 122, 32}, Fill{kInk, 12});
    }
    // The floe and the igloo stand midway between the last two columns in the lowest row. They are
    // drawn after the cards, so they would cover those of kinds 10 and 11.
    c.place({143, -160, 220, 90}, Floe{5});
    c.place({143, -116, 140, 110}, Igloo{});
    c.place({0, -252, 540, 32}, Caption{{"Tap a pet to learn about it", "펫을 누르면 자세히 볼 수 있어요"}, 24});
}

void infoCard(Canvas& c)
{
    c.place({14, -10, 460, 380}, Panel{.color = kDeep});
    c.place({-92, 34, 168, 176}, Card{kSky, 18, kInk});
    c.place({-88, 34, 160, 160}, Glow{});
    c.place({-90, -20, 140, 44}, Floe{2});
    c.place({110, -21, 218, 34}, Well{kInk.alpha(0.7), 12});
}

Drawing setBar(const pomo::PetSet& set)
{
    // Captures a copy of the set, which matters because setBars passes elements of a local table
    // that is gone when the bar is drawn.
    return [=](Canvas& c) {
        constexpr Box kCard{0, -15, 584, 142};
        // Only two wordings exist, so a set must fill either all the slots or the first five for
        // its caption to be true.
        const bool whole = std::ssize(set.kinds) == pomo::kPetSlotCount;
        const Color color = whole ? kPurple : kBlue;
        const Words rule = whole ? Words{"All ten slots, in this order", "열 자리 모두 이 순서대로"}
                                 : Words{"Slots 1 to 5", "1~5번 자리에"};
        c.place(kCard, Card{});
        c.place({-76, 30, 400, 30}, Caption{rule, 23, kBrown, kNone, Align::Left});
        c.place({212, 30, 130, 38}, Fill{color, 19});
        // Rounded rather than cut off, as a product such as 0.29 * 100 comes out just below 29 in
        // floating point.
        c.place({212, 30, 120, 32}, Caption{'+' + std::to_string(std::lround(set.effect * 100)) + '%', 27});
        for (int slot = 0; slot < pomo::kPetSlotCount; ++slot) {
            const double x = -252 + 56 * slot;
            const bool used = slot < std::ssize(set.kinds);
            c.place({x, -33, 53, 78}, Fill{used ? color.alpha(0.35) : kSlate.alpha(0.15), 10});
            if (!used)
                continue;
            // A set is written as one digit per slot, counted from 0, while levels are shown from
            // 1: '3' draws Pet{3} over "Lv4".
            const int kind = set.kinds[slot] - '0';
            c.place({x, -22, 52, 52}, Pet{kind});
            c.place({x, -59, 50, 20}, Caption{"Lv" + std::to_string(kind + 1), 17});
        }
    };
}

Pictures setBars()
{
    // Sorts a copy, by length and then by effect, so shorter sets come first. The file numbers
    // follow this order from 1, so a new set or a changed effect can renumber the bars after it.
    auto sets = pomo::kPetSets;
    std::ranges::sort(sets, {}, [](const pomo::PetSet& set) { return std::pair(set.kinds.size(), set.effect); });
    Pictures bars;
    for (const pomo::PetSet& set : sets)
        bars.push_back({numbered("petset_bar", static_cast<int>(bars.size()) + 1), {600, 180}, setBar(set)});
    return bars;
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/petlist/")
        .add({
            {"petlist_bg.png", {640, 860}, album},
            {"petlist_board_info.png", {490, 400}, infoCard},
            {"petlist_icon_have.png", {34, 34}, Badge{.color = kGreen, .icon = Symbol{}}},
        });
    package.folder("main/petch/")
        .add({{"petch_board_bt01.png", {150, 66}, Button{.caption = {"OK", "확인"}, .textSize = 32}}});

    const Folder sets = package.folder("main/petset/");
    sets.add(setBars());
    sets.add({
        {"petset_btn.png", {50, 50}, Button{.caption = "?", .color = kOrange, .radius = 999, .textSize = 30}},
        {"petset_board01.png",
         {640, 750},
         at({0, 16, 640, 714}, Panel{.title = {"Set Bonuses", "세트 효과"}, .ribbon = kPurple})},
    });
}

} // namespace art
