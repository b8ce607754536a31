/*
 * Answers two table lookups for pets: the score bonus that the first slots earn, and the gold,
 * odds and points of mixing a material into a target. Neither keeps state, and both give zeros
 * when nothing applies.
 */
#include "data/PetRules.h"

namespace pomo {
namespace {

// By how many grades the material lies below the target.
constexpr int kMixGaps = 4;
constexpr int kSuccessPercent[kMixGaps]{100, 50, 25, 10};
constexpr int kMixPoints[kMixGaps]{0, 38, 17, 7};
constexpr int kGoldByTargetGrade[][kMixGaps]{
    {50, 0, 0, 0},            //
    {100, 75, 0, 0},          //
    {200, 150, 113, 0},       //
    {400, 300, 225, 169},     //
    {800, 600, 450, 338},     //
    {1600, 1200, 900, 675},   //
    {3200, 2400, 1800, 1350}, //
    {6400, 4800, 3600, 2700}, //
    {12800, 9600, 7200, 5400},
};

} // namespace

float petSetEffect(std::string_view slotText)
{
    for (const PetSet& set : kPetSets) {
        if (slotText.starts_with(set.kinds))
            return set.effect;
    }
    return 0;
}

MixTerms mixTerms(int targetGrade, int materialGrade)
{
    const int gap = targetGrade - materialGrade;
    if (targetGrade < 1 || targetGrade > std::ssize(kGoldByTargetGrade) || gap < 0 || gap >= kMixGaps)
        return {};
    // Target 3 with material 1 has a gap of 2, which gives 113 gold, 25 percent and 17 points.
    return {kGoldByTargetGrade[targetGrade - 1][gap], kSuccessPercent[gap], kMixPoints[gap]};
}

} // namespace pomo
