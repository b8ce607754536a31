/*
 * Runs fever time, in which stars open on the tiles and touches on them build a combo.
 * actionStartFever puts up the stage, and a second later feverScheduleStart sets the timers that
 * open stars, stop opening them and end the fever. A touch goes through touchStarsAt to touchStar,
 * which raises the combo and lets feverStateAnimation fit the lights to it. The stage reference in
 * m_fever doubles as the sign that a fever is running, and abortFever clears it last.
 */
#include "board/BackgroundLayer.h"

#include "board/FeverStage.h"
#include "board/TileRules.h"
#include "board/TileSprite.h"
#include "match/GameMain.h"
#include "match/Stage.h"

namespace pomo {
namespace {

enum class FeverTag { Stage = 303, LedLine = 307 };
enum class FeverZ { Stage = 15, LedLine = 55, Flash = 100 };

constexpr char kIntroTimer[] = "feverScheduleStart";
constexpr char kStarTimer[] = "feverScheduler";
constexpr char kLastStarTimer[] = "feverflipTimer";
constexpr char kEndTimer[] = "feverTimerEnd";
constexpr char kStreakTimer[] = "serialComboCheck";

constexpr int kStarsPerTick = 2;
constexpr int kFirstShowCombo = 10;
constexpr int kSecondShowCombo = 15;

void effectBright(Node& board)
{
    const auto flash = board.addAt(makeFeverPicture("fever_allBright.png"), board.size().centre(), FeverZ::Flash);
    flash->setOpacity(0);
    flash->run(sequence(fadeIn(0.04f), fadeOut(0.44f), removeSelf()));
}

} // namespace

void BackgroundLayer::actionStartFever()
{
    GameMain* match = GameMain::current();
    // A second start during a running fever is ignored, so the score and the timers are not reset
    // midway.
    if (!match || m_fever.stage)
        return;
    const Vec2 centre = size().centre();
    m_fever = {.stage = add(make<FeverStage>(centre), FeverZ::Stage, FeverTag::Stage)};
    addAt(makeFeverPicture("fever_ledline.png"), centre, FeverZ::LedLine, FeverTag::LedLine)
        ->run(forever(
            sequence(tintTo(0.4f, {200, 100, 200}), tintTo(0.4f, {100, 200, 100}), tintTo(0.4f, {100, 100, 200}))));
    effectBright(*this);

    match->resetFeverScore();
    match->feverStart();
    after(kIntroTimer, 1, [this] { feverScheduleStart(); });
}

void BackgroundLayer::feverScheduleStart()
{
    every(kStarTimer, 0.2f, [this] { feverScheduler(); });
    // Opening stops 1.4 seconds before the end, which gives the last stars time to be touched or
    // to close. At 0.2 seconds a tick that makes about 43 ticks, or 86 stars at most.
    after(kLastStarTimer, 8.6f, [this] { unschedule(kStarTimer); });
    after(kEndTimer, 10, [this] { feverTimerEnd(); });
    feverStateAnimation();
}

void BackgroundLayer::feverScheduler()
{
    const GameMain* match = GameMain::current();
    if (!match)
        return;
    const PerSide<int> pieces{match->getPlayerPomoPosition(), match->getEnemyPomoPosition()};
    for (int left = kStarsPerTick; left > 0; --left) {
        if (const int tile = drawStarTile(m_tileInfoArray, pieces))
            flipFeverTile(tile);
        else
            logDebug("더 이상 열 것이 없습니다! 남은 갯수 {}", left);
    }
}

void BackgroundLayer::flipFeverTile(int tile)
{
    // The kind changes at once, not with the picture, so the second draw of the same tick already
    // sees this tile as open.
    m_tileInfoArray.setKind(tile, TileKind::FeverOpen);
    TileSprite& picture = sprite(tile);
    // The tile may still be in its last closing flip, as its kind goes back to Normal inside that
    // flip.
    picture.stopActions();
    picture.run(sequence(TileSprite::flip([&picture] { picture.changeToStar("fever_tileStar_00.png"); }), delay(0.6f),
                         closeStar(tile)));
}

Action BackgroundLayer::closeStar(int tile)
{
    return TileSprite::flip([=, this] {
        sprite(tile).changeToNormal();
        // A tile that became something else in the meantime, such as an item, keeps its new kind.
        if (holdsFish(tile))
            m_tileInfoArray.setKind(tile, TileKind::Normal);
    });
}

void BackgroundLayer::touchStarsAt(Vec2 point)
{
    if (!m_fever.stage)
        return;
    for (const int tile : m_tileInfoArray.tilesOf(TileKind::FeverOpen)) {
        if (sprite(tile).boundingBox().contains(point))
            touchStar(tile);
    }
}

void BackgroundLayer::touchStar(int tile)
{
    GameMain* match = GameMain::current();
    if (!match)
        return;
    logDebug("touch star!!!");
    ++m_fever.feverCombo;
    // touchStarsAt looks only at FeverOpen tiles, so this makes a star count once.
    m_tileInfoArray.setKind(tile, TileKind::FeverTouched);

    TileSprite& picture = sprite(tile);
    // Also drops the closing queued by flipFeverTile; the touched star gets its own a second
    // later. The stopped flip may have left the picture half turned, hence the angle.
    picture.stopActions();
    picture.setFlipAngle(0);
    picture.changeToStar("fever_tileStar_01.png");
    picture.run(sequence(delay(1), closeStar(tile)));

    const Vec2 point = pointOf(tile);
    match->starTileEffect(point, entryOf(tile), m_fever.feverCombo);
    feverStateAnimation();
    match->feverShowComboNumber(point, m_fever.feverCombo);
    burst(*match, particlePath("fever_starExp.plist"), {.at = point, .seconds = 0.3f, .z = FeverZ::Flash});
    after(kStreakTimer, 1, [this] {
        m_fever.feverCombo = 0;
        feverStateAnimation();
    });
}

void BackgroundLayer::feverStateAnimation()
{
    GameMain* match = GameMain::current();
    if (!match)
        return;
    // Needs a running fever: the stage is used without a check.
    FeverStage& stage = *m_fever.stage;
    const int combo = m_fever.feverCombo;
    if (combo <= kFirstShowCombo)
        stage.feverBulbState(combo);

    // The lights change at exact counts: at 10 the first spotlight comes on, 11 to 14 change
    // nothing, and 15 adds the second. The pets jump at 10 and at each touch from 15 on.
    if (combo == 0) {
        stage.feverTopTime(kSlowTopLight);
        match->feverSpotLight1(false);
        match->feverSpotLight2(false);
    } else if (combo == kFirstShowCombo) {
        effectBright(*this);
        stage.feverTopTime(kFastTopLight);
        stage.feverBulbTenCombo();
        match->feverSpotLight1(true);
    } else if (combo == kSecondShowCombo) {
        effectBright(*this);
        stage.feverBulbFiftyCombo();
        match->feverSpotLight2(true);
    }
    if (combo == kFirstShowCombo || combo >= kSecondShowCombo)
        match->petCheersJump();
}

void BackgroundLayer::feverTimerEnd()
{
    abortFever();
    effectBright(*this);
    if (GameMain* match = GameMain::current())
        match->feverStop();
}

// Stars that are still open close by themselves.
void BackgroundLayer::abortFever()
{
    if (!m_fever.stage)
        return;
    // The timers go before the stage does. A streak timer left behind would call
    // feverStateAnimation with no stage.
    for (const char* timer : {kIntroTimer, kStarTimer, kLastStarTimer, kEndTimer, kStreakTimer})
        unschedule(timer);
    m_fever.feverCombo = 0;
    // With the combo at 0 this turns both spotlights off, so it has to come before the stage is
    // dropped.
    feverStateAnimation();
    removeChild(FeverTag::Stage);
    removeChild(FeverTag::LedLine);
    m_fever = {};
}

void BackgroundLayer::usedFeverTile(int tile)
{
    if (!m_tileInfoArray.is(tile, TileKind::Fever))
        return;
    sprite(tile).drawToUsedFever();
    m_tileInfoArray.setKind(tile, TileKind::UsedFever);
}

} // namespace pomo
