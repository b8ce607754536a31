/*
 * Builds the fixed parts of the match HUD and runs the game clock. The constructor loads the
 * sprite sheets, then sets up the score digits, the effects, the stakes and the time bar. Two
 * timers start together: the bar's own action ends the match once it is full, and a keyed timer
 * brings up the warning shortly before. Stopping the clock therefore has to cancel both.
 */
#include "ingame_ui/Rewards.h"
#include "ingame_ui/hud/HudParts.h"
#include "match/GameMain.h"

namespace pomo {

using namespace hud;

namespace {

constexpr float kMatchSeconds = 300;
// The warning starts 15 seconds before the 300-second bar is full.
constexpr float kAlertSeconds = 285;
constexpr char kAlertKey[] = "alert";

} // namespace

HudLayer::HudLayer()
{
    loadingCacheFrame();
    initScoreFlip();
    initWaterEffect();
    initBaseMoney();
    initBulb();
    initTimeBar();
}

void HudLayer::loadingCacheFrame()
{
    for (const char* sheet : {"flipani.plist", "strongSteam.plist", "RectLightSheet.plist"})
        frameCache().addSheet(picturePath(kFolder, sheet));
}

void HudLayer::initBaseMoney()
{
    addAt(makeNumber(playerStake(), 20, kPaleGold, anchor::kRight), fromCentre(-204, 318), Z::Stake);
    addAt(makeNumber(enemyStake(), 20, kPaleGold, anchor::kRight), fromCentre(252, 318), Z::Stake);
}

void HudLayer::initTimeBar()
{
    constexpr Vec2 kBar = fromCentre(0, 319);
    addAt(makePicture(kFolder, "hud_timeback.png"), kBar, Z::Trim);

    const auto bar = make<Progress>(picturePath(kFolder, "hud_timefull.png"), Progress::Fill::LeftToRight);
    addAt(bar, kBar, Z::ClockBar, tag::kClock);
    // The end of the match is chained behind the fill, so stopping the bar's actions also cancels
    // that call.
    bar->run(sequence(progressTo(kMatchSeconds, 100), call([this] { callToEndGame(); })));
    after(kAlertKey, kAlertSeconds, [this] { showGameAlert(); });

    const auto glow = addAt(transparent(makeGlow(kFolder, "hud_timeeff.png")), kBar + Vec2{-106, 0}, Z::Steam);
    // The glow covers 210 units, from -106 to 104, in the same 300 seconds as the fill, which
    // keeps it at the bar's moving edge.
    glow->run(parallel(moveTo(kMatchSeconds, kBar + Vec2{104, 0}), fadeIn(10)));
    addAt(makePicture(kFolder, "hud_timer.png"), kBar + Vec2{118, 0}, Z::Alert);
}

void HudLayer::showGameAlert()
{
    const auto alert = addAt(transparent(makePicture(kFolder, "hud_timealert.png")), fromCentre(0, 8), Z::Alert);
    alert->run(forever(sequence(fadeIn(0.21f), fadeOut(0.42f))));
}

void HudLayer::callToEndGame()
{
    // A clock that runs out with no current match does nothing.
    if (auto* match = GameMain::current())
        match->gameEndWithTimeOver();
}

void HudLayer::stopTimer()
{
    child(tag::kClock)->stopActions();
    // The warning is not an action of the bar, so it needs its own cancelling by key.
    unschedule(kAlertKey);
}

} // namespace pomo
