/*
 * Keeps the score and its flip counter. Ordinary changes go through setScore, which clamps the
 * value and flips only the cards whose digit differs from m_shownDigits. scoreToZero instead
 * counts down frame by frame, writing m_score itself and swapping digits without animation.
 * initScoreFlip has to run first, as the updates look the cards up by tag.
 */
#include "ingame_ui/hud/HudParts.h"
#include "match/GameMain.h"

#include <algorithm>

namespace pomo {

using namespace hud;

namespace {

constexpr int kCheerStepPerLevel = 1000;
constexpr float kCountDownSecondsPerDigit = 0.3f;
constexpr char kCountDownKey[] = "countDown";

/// Position 0 is the most significant.
int digitAt(int score, int position)
{
    for (int i = position + 1; i < HudLayer::kDigitCount; ++i)
        score /= 10;
    return score % 10;
}

std::string digitFrame(int digit)
{
    return formatText("flip_%d.png", {digit});
}

} // namespace

void HudLayer::initScoreFlip()
{
    constexpr std::array<int, kDigitCount> kDigitX{-122, -81, -40, 1, 42, 83, 124};
    addAt(makePicture(kFolder, "hud_flipback.png"), fromCentre(0, 450), Z::Counter, tag::kCounter);
    addAt(makePicture(kFolder, "hud_flipbackTop.png"), fromCentre(0, 450), Z::CounterTop);

    // Cards and record both start at 9, so the update below flips every card whose real digit is
    // not 9.
    m_shownDigits.fill(9);
    for (int position = 0; position < kDigitCount; ++position)
        addAt(Sprite::fromSheet(digitFrame(9)), fromCentre(kDigitX[position], 434), Z::Digit,
              tag::kFirstDigit + position);
    updateScore();
}

void HudLayer::addScore(int points)
{
    addScoreNoEffect(points);
    outputHud();
}

// Leaves out only the lights and steam of outputHud; the sound, the flash and the pet's cheer
// remain.
void HudLayer::addScoreNoEffect(int points)
{
    sound().effectPlay("se_score_01");
    flashScore();
    // The sum is made in 64 bits so it can't overflow before setScore clamps it to 0 through
    // kMaxScore.
    setScore(static_cast<long long>(m_score) + points);
    checkPetCheer();
}

void HudLayer::changeScore(int score)
{
    flashScore();
    setScore(score);
}

void HudLayer::setScore(long long score)
{
    m_score = static_cast<int>(std::clamp<long long>(score, 0, kMaxScore));
    updateScore();
}

void HudLayer::flashScore()
{
    const auto flash = addAt(transparent(makeGlow(kFolder, "hud_scoreUp.png")), fromCentre(0, 436), Z::ScoreFlash);
    flash->run(sequence(fadeIn(0.04f), fadeOut(0.24f), removeSelf()));
}

void HudLayer::updateScore()
{
    for (int position = 0; position < kDigitCount; ++position) {
        if (const int digit = digitAt(m_score, position); digit != m_shownDigits[position])
            changeNumber(position, digit);
    }
}

void HudLayer::updateScoreNonEffect()
{
    for (int position = 0; position < kDigitCount; ++position) {
        if (const int digit = digitAt(m_score, position); digit != m_shownDigits[position])
            changeNumberNonEffect(position, digit);
    }
}

void HudLayer::changeNumber(int position, int digit)
{
    // Recorded before the flip ends, so another update with the same digit doesn't restart the
    // animation.
    m_shownDigits[position] = digit;
    auto& card = *child(tag::kFirstDigit + position);
    card.stopActions();
    card.run(sequence(CommUtil::AnimationMakeFrameCache("flip", "ani", 0, 5, 0.4f),
                      call([=, this] { lastImgae(position, digit); })));
    card.addAt(makeGlow(kFolder, "hud_flipaddtive.png"), card.size().centre(), Z::DigitFlash)
        ->run(sequence(fadeOut(1.4f), removeSelf()));
}

void HudLayer::changeNumberNonEffect(int position, int digit)
{
    m_shownDigits[position] = digit;
    auto& card = *child<Sprite>(tag::kFirstDigit + position);
    // A flip still under way would end on its own, older digit.
    card.stopActions();
    card.setSheetFrame(digitFrame(digit));
}

void HudLayer::checkPetCheer()
{
    // With step 1 and level 3 the score must pass 3000. Each call advances one step at most, so a
    // large jump catches up over later calls.
    if (m_score <= static_cast<long long>(m_cheerStep) * levelOf(Side::Player) * kCheerStepPerLevel)
        return;
    ++m_cheerStep;
    if (auto* match = GameMain::current())
        match->petCheersJump();
}

// Returns how long the count takes. A score of 12345 has five digits, so it takes 1.5 s at -8230
// points per second. A score of 0 still counts as one digit, so the divisor is never zero.
float HudLayer::scoreToZero()
{
    const float seconds = static_cast<float>(std::to_string(m_score).size()) * kCountDownSecondsPerDigit;
    const auto score = static_cast<float>(m_score);
    m_countDown = {.current = score, .speed = -score / seconds};
    everyFrame(kCountDownKey, [this](float dt) { scoreSchedule(dt); });
    return seconds;
}

void HudLayer::scoreSchedule(float dt)
{
    m_countDown.current = std::max(m_countDown.current + dt * m_countDown.speed, 0.0f);
    // Truncation ends the count as soon as less than one point remains.
    m_score = static_cast<int>(m_countDown.current);
    updateScoreNonEffect();
    if (m_score == 0)
        unschedule(kCountDownKey);
}

} // namespace pomo
