/*
 * Builds the scene of a match and keeps its pot. The constructor loads the sprite sheets, adds the
 * layers and only then the two pieces and the HUD characters; entering the scene opens the popup
 * that starts the choice of order. Scores reach the pot through addScore or the callbacks of
 * scoreOnArrival, which share m_scoreOnItsWay and m_potsTaken with setPotFromOpponent.
 */
#include "match/GameMain.h"

#include "board/BackgroundLayer.h"
#include "board/GamePetCheersLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "ingame_ui/HudLayer.h"
#include "ingame_ui/PopupLayer.h"
#include "match/Stage.h"

namespace pomo {
namespace {

constexpr int kTouchPriority = 256;

struct Outfit {
    std::string blanket;
    std::string hat;
};

Outfit outfitOf(Side side)
{
    const CommData& data = CommData::sharedObject();
    if (side == Side::Player)
        return {data.getPlayerBlanket(), data.getPlayerPomo()};
    const auto enemy = data.getEnemyDic();
    return {enemy->getText(key::kBlanketType), enemy->getText(key::kPomoType)};
}

void loadPieceSheets(Side side)
{
    const auto load = [](const std::string& name) { frameCache().addSheet(sharedPath("Chracter/", name + ".plist")); };
    const Outfit outfit = outfitOf(side);
    load(side == Side::Player ? "bodyPlayer" : "enemyPlayer");
    load(outfit.blanket);
    load(outfit.blanket + "2");
    // Without a hat there is no such sheet to load. Blanket "a" and hat "b" load the body sheet,
    // "a", "a2" and "decob".
    if (outfit.hat != hat::kNone)
        load("deco" + outfit.hat);
}

void addMarker(Node& piece, std::string_view picture)
{
    constexpr int kMarkerZ = 50;
    piece.addAt(ingamePicture(picture), {39, 58}, kMarkerZ)->run(pulse());
}

} // namespace

Ref<Scene> GameMain::scene()
{
    return make<Scene>(make<GameMain>(), ScreenTag::Match);
}

GameMain* GameMain::current()
{
    return runningMatch<GameMain>();
}

GameMain::GameMain()
{
    setKeyboardEvent(*this);
    loadPieceSheets(Side::Enemy);
    loadPieceSheets(Side::Player);
    frameCache().addSheet(picturePath("effect/", "shieldEff.plist"));
    frameCache().addSheet(picturePath("effect/", "balloonProp.plist"));

    TouchHandlers touches;
    touches.began = [this](const Touch& touch) {
        onTouchBegan(touch);
        return true;
    };
    touches.fixedPriority = kTouchPriority;
    listenToTouches(std::move(touches));

    logDebug("in game friend data check : {}", CommData::sharedObject().getFriendCount());
    m_board = add(make<BackgroundLayer>(), MatchZ::Board, MatchTag::Board);
    m_petsRow = add(make<GamePetCheersLayer>(), MatchZ::AbovePieces);
    m_popupLayer = add(make<PopupLayer>(), MatchZ::Popups);
    m_hudLayer = add(make<HudLayer>(), MatchZ::Hud);
    // Needs m_board and m_hudLayer set: pomoInit hands the board to each piece, and initHud fills
    // the HUD.
    for (const Side side : kSides)
        pomoInit(side);
    initHud();

    sound().backgroundMusicPlay(Music::Match, kMatchMusicVolume);
    // Comes last, so that a message from the other device finds the layers in place.
    if (relay())
        observeRelay();
}

void GameMain::onEnter()
{
    if (relay())
        m_popupLayer->initReadyChoiceOrder();
    else
        m_popupLayer->initChoiceOrder();
}

void GameMain::pomoInit(Side side)
{
    const Outfit outfit = outfitOf(side);
    m_pieces[side] = add(make<PomoLayer>(*m_board, side, outfit.blanket, outfit.hat),
                         side == Side::Player ? MatchZ::WaitingPiece : MatchZ::MovingPiece);
    if (side == Side::Player) {
        addMarker(piece(side), "playerMark.png");
    } else if (CommData::sharedObject().isBossPomoMode()) {
        piece(side).setBossFace();
        addMarker(piece(side), "playerMark_boss.png");
    }
}

void GameMain::initHud()
{
    for (const Side side : kSides) {
        const Outfit outfit = outfitOf(side);
        logDebug("Loading hud {} : {}, {}", sideName(side), outfit.hat, outfit.blanket);
        m_hudLayer->initCharacter(side, outfit.blanket, outfit.hat);
    }
}

int GameMain::tileOf(Side side) const
{
    return piece(side).currentTile();
}

Vec2 GameMain::pointOf(Side side) const
{
    return piece(side).position();
}

int GameMain::getCurrentScore() const
{
    return m_hudLayer->getScore();
}

void GameMain::addScore(int amount)
{
    // The final score is read just before m_potTaken is set, so a label that lands later must not
    // touch the counter.
    if (!m_potTaken)
        m_hudLayer->addScore(amount);
}

// The two devices of a match fly their labels a moment apart. Each tells the other the pot with what is still on its
// way, so one that takes that pot must not count its own labels of the same scores again.
std::function<void()> GameMain::scoreOnArrival(int amount, bool quietly)
{
    // Counted when the callback is made, so potWhenLanded stays level as labels land. With a pot
    // of 100 and labels of 30 and 20 under way it gives 150; once the first has landed it is 130 +
    // 20, still 150.
    m_scoreOnItsWay += amount;
    return [this, amount, quietly, taken = m_potsTaken] {
        // The opponent's pot includes this label and has reset the sum to zero. If 130 came in
        // while a label of 30 flew towards a pot of 100, counting it would give 160 and leave -30
        // under way.
        if (taken != m_potsTaken)
            return;
        m_scoreOnItsWay -= amount;
        if (!quietly)
            addScore(amount);
        else if (!m_potTaken)
            m_hudLayer->addScoreNoEffect(amount);
    };
}

void GameMain::setPotFromOpponent(int score)
{
    ++m_potsTaken;
    m_scoreOnItsWay = 0;
    m_hudLayer->changeScore(score);
}

void GameMain::announce(std::string_view name)
{
    logDebug("tile acts: {}", name);
    notifications().post(kTileActed, name);
}

void GameMain::later(float seconds, Step step)
{
    // The match is checked when the time is up, not when the step is set, so an end in between
    // still cancels it.
    runAfter(seconds, [this, step = std::move(step)] {
        if (!isGameOver())
            step();
    });
}

void GameMain::petCheersJump()
{
    m_petsRow->doJump();
}

void GameMain::removeNextMoveMark()
{
    m_board->removeMarkNextMove();
}

void GameMain::oddPositionOverlap()
{
    m_board->showOddTileOverlap(tileOf(Side::Player));
}

void GameMain::evenPositionOverlap()
{
    m_board->showEvenTileOverlap(tileOf(Side::Player));
}

void GameMain::unshowTileOverlap()
{
    m_board->unshowTileOverlap();
}

void GameMain::doubleScoreUpdate()
{
    // The stake is that of the side whose turn it is: for 50, the pot gains 100 at once, without
    // passing through m_scoreOnItsWay.
    addScore(2 * turnStake());
}

} // namespace pomo
