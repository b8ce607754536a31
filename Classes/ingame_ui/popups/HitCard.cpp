/*
 * Shows the hit card, counts its number up to a target and then reports that target to the match.
 * The entry methods fill m_hitCard before calling showHitCard, because the whole count is built
 * from it in advance. The end of the number's animation triggers hitCardRemoveAnimation, which
 * passes control on.
 */
#include "ingame_ui/PopupLayer.h"

#include "ingame_ui/Props.h"
#include "match/GameMain.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr Color kCountColor{255, 126, 0};
constexpr float kSmallCount = 0.6f;
constexpr float kStepSeconds = 0.08f;
constexpr int kHitCardType = 0;
constexpr int kNumberZ = 59;

Ref<Label> makeCount(int count, float size, Color outline)
{
    auto label = makeNumber(count, size, kCountColor);
    label->setOutline(outline, 3);
    return label;
}

} // namespace

void PopupLayer::initHitCard(Vec2 from)
{
    // The added 1 makes the upper bound reachable: bounds of 3 and 7 would draw from five values,
    // 3 to 7.
    initHitCardMultiStatic(from, kMinDuelSeconds + randomBelow(kMaxDuelSeconds - kMinDuelSeconds + 1));
}

void PopupLayer::initHitCardMultiStatic(Vec2 from, int seconds)
{
    m_hitCard = {.hitCardTarget = seconds, .hitCardCount = 1};
    showHitCard("RandomCardA.png", from, makeCount(m_hitCard.hitCardCount, 60, kBlack), {33, -219});
}

void PopupLayer::initHitCardMe(Vec2 from)
{
    const int level = levelOf(Side::Player);
    const int target = computerHitScore();
    // At level 4 with a target of 100, the count starts at 20 and the step is (100 - 40) / 5 = 12.
    // The minimum of 1 matters, because a step of zero or less would keep the loop in
    // hitCardNumberAnimation from ending.
    m_hitCard = {.hitCardTarget = target, .hitCardCount = level * 5, .step = std::max((target - level * 10) / 5, 1)};

    const auto number = makeCount(m_hitCard.hitCardCount, 45, kWhite);
    const bool korean = CommData::sharedObject().isKorean();
    number->setAnchor(korean ? anchor::kCentre : anchor::kLeft);
    showHitCard("RandomCardMEA.png", from, number, korean ? Vec2{43, -121} : Vec2{-15, -128});
}

void PopupLayer::showHitCard(const char* picture, Vec2 from, const Ref<Label>& number, Vec2 numberOffset)
{
    if (m_playOver)
        return;
    sound().effectPlayWithDelay(*this, "se_hit_03", 0.3f);

    const auto card = addAt(makePicture("randomCard/", picture), from, 0, Tag::HitCard);
    card->setScale(0);
    card->setRotation(15);
    card->run(sequence(delay(0.2f), parallel(moveTo(0.12f, kCanvasCentre), rotateTo(0.12f, 0),
                                             sequence(scaleTo(0.12f, 1.1f), scaleTo(0.12f, 1)))));

    card->addAt(number, card->size().centre() + numberOffset, kNumberZ);
    number->setScale(kSmallCount);
    number->run(sequence(delay(0.12f), scaleTo(kStepSeconds, 1), hitCardNumberAnimation(*number),
                         call([this] { hitCardRemoveAnimation(); })));
}

Action PopupLayer::hitCardNumberAnimation(Label& number) const
{
    std::vector<Action> steps;
    for (int count = m_hitCard.hitCardCount; count < m_hitCard.hitCardTarget;) {
        // The min makes the last step land exactly on the target: from 92 with step 12 it shows
        // 100, not 104. That is also what lets the comparison below pick out the final number for
        // its larger bounce.
        count = std::min(count + m_hitCard.step, m_hitCard.hitCardTarget);
        // The count is copied because each call runs later, when the loop has finished.
        steps.push_back(call([&number, count] {
            number.setText(std::to_string(count));
            number.setScale(kSmallCount);
        }));
        steps.push_back(scaleTo(kStepSeconds, count == m_hitCard.hitCardTarget ? 1.2f : 1));
    }
    return sequence(sequence(std::move(steps)), scaleTo(kStepSeconds, 1), delay(1));
}

void PopupLayer::hitCardRemoveAnimation()
{
    removeChild(Tag::HitCard);
    // The match receives the target itself, not the text last shown on the card.
    if (auto* match = GameMain::current())
        match->actionHitTileNext(kHitCardType, m_hitCard.hitCardTarget);
}

} // namespace pomo
