/*
 * Builds the flashing lights shown behind the tiles and switches them between patterns. The
 * constructor places the pictures and creates the bulbs before it starts the opening show, because
 * the animations work on `m_topLight` and `m_bulbs`. Each bulb pattern goes through `resetBulbs`,
 * which clears the one before it and works out a bulb's row from its tag. The top light blinks
 * independently of them, at the pace given to `feverTopTime`.
 */
#include "board/FeverStage.h"

#include "board/Track.h"
#include "data/Ui.h"

namespace pomo {
namespace {

constexpr int kTopLightTag = 304;
constexpr int kFirstRowTag = 1010;
// Has to stay at or above `kBulbsPerRow`, or the tags of neighbouring rows would overlap and
// `resetBulbs` would find the wrong row.
constexpr int kRowTagStep = 10;
constexpr int kBulbsPerRow = 9;
constexpr float kBulbFade = 0.12f;

/// The streak at which each row lights up.
constexpr std::array kRowCombos{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 10};

// Two rows of bulbs lie end to end above each row of the track, clear of its corner.
Vec2 bulbPoint(int row, int bulb)
{
    constexpr int kSpacing = 30;
    const int below = row / 2 * kRowLength;
    const int left = rowRunsLeft(below) ? 105 : 25;
    // An odd row carries on where the even one stops: with `left` at 25, row 0 ends at x = 265 and
    // row 1 begins at 295.
    return {left + (row % 2 * kBulbsPerRow + bulb) * kSpacing, getYpositionAtTileNumber(below) + kTileStepY / 2};
}

// Makes a chequer of the rows.
bool startsLit(int row)
{
    // The pattern repeats every four rows: 0 and 3 start lit, 1 and 2 start dark.
    return row % 2 == row / 2 % 2;
}

// Both forms last two fades, so lit and dark bulbs stay in step. The `fadeIn` of no length is
// needed because `resetBulbs` has just put the bulb out.
Action alternate(bool lit, float fade)
{
    return lit ? sequence(fadeIn(0), fadeOut(fade), fadeIn(fade)) : sequence(fadeIn(fade), fadeOut(fade));
}

} // namespace

Ref<Sprite> makeFeverPicture(const char* name)
{
    return makePicture("fever/", name);
}

FeverStage::FeverStage(Vec2 centre)
{
    const Vec2 top = centre + Vec2{0, 455};
    addAt(makeFeverPicture("fever_bg.png"), centre, Z::Background);
    addAt(makeFeverPicture("fever_backgroundTop01.png"), top, Z::Top);
    m_topLight = addAt(makeFeverPicture("fever_backgroundTop02.png"), top, Z::Top, kTopLightTag);
    feverTopTime(kSlowTopLight);
    addUpperBulbs(centre);
    initBulbSet();
    feverBulbStartAnimation();
}

void FeverStage::addUpperBulbs(Vec2 centre)
{
    for (const bool right : {false, true}) {
        for (const bool front : {false, true}) {
            const auto bulb = addAt(makeFeverPicture(front ? "fever_upperBulb_01.png" : "fever_upperBulb_00.png"),
                                    centre + Vec2{right ? 230 : -230, 424}, front ? Z::UpperBulbFront : Z::UpperBulb);
            bulb->setBlend(Blend::Additive);
            bulb->setFlippedX(right);
            bulb->setOpacity(0);
            bulb->run(forever(alternate(front, 0.5f)));
        }
    }
}

void FeverStage::initBulbSet()
{
    for (int row = 0; row < std::ssize(kRowCombos); ++row) {
        for (int i = 0; i < kBulbsPerRow; ++i) {
            const int tag = kFirstRowTag + row * kRowTagStep + i;
            m_bulbs.push_back(addAt(makeFeverPicture("fever_bulbAdd.png"), bulbPoint(row, i), Z::Bulb, tag));
            m_bulbs.back()->setBlend(Blend::Additive);
        }
    }
}

void FeverStage::resetBulbs(const std::function<void(Node&, int)>& show)
{
    for (const auto& bulb : m_bulbs) {
        bulb->stopActions();
        bulb->setOpacity(0);
        // The division drops the bulb's place in its row: tag 1048 gives 38 / 10, which is row 3.
        show(*bulb, (bulb->tag() - kFirstRowTag) / kRowTagStep);
    }
}

void FeverStage::feverBulbStartAnimation()
{
    resetBulbs(
        [](Node& bulb, int row) { bulb.run(sequence(delay(0.04f), repeat(alternate(startsLit(row), kBulbFade), 5))); });
}

void FeverStage::feverBulbState(int combo)
{
    // Rows may share a threshold: a streak of 9 lights rows 0 to 9, and 10 lights the last two as
    // well.
    resetBulbs([combo](Node& bulb, int row) { bulb.setOpacity(combo >= kRowCombos[row] ? 255 : 0); });
}

void FeverStage::feverBulbTenCombo()
{
    resetBulbs([](Node& bulb, int) { bulb.run(forever(alternate(false, kBulbFade))); });
}

void FeverStage::feverBulbFiftyCombo()
{
    resetBulbs([](Node& bulb, int row) { bulb.run(forever(alternate(startsLit(row), kBulbFade))); });
}

void FeverStage::feverTopTime(float halfPeriod)
{
    constexpr float kSwitch = 0.01f;
    // The switch is taken out of the hold, so that a phase lasts exactly `halfPeriod`: 0.5 becomes
    // 0.49 of rest and 0.01 of fading. `halfPeriod` must not be below `kSwitch`.
    const Action hold = delay(halfPeriod - kSwitch);
    m_topLight->stopActions();
    m_topLight->run(forever(sequence(hold, fadeOut(kSwitch), hold, fadeIn(kSwitch))));
}

} // namespace pomo
