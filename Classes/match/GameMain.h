#pragma once

#include "Prelude.h"
#include "board/Items.h"
#include "data/Screens.h"
#include "data/ui/BackKey.h"
#include "match/PeerInbox.h"
#include "match/Rules.h"

#include <functional>

namespace pomo {

class BackgroundLayer;
class CommMulti;
class GamePetCheersLayer;
class HudLayer;
class PomoLayer;
class PopupLayer;

/// The match controller: it owns what a match shows, holds its rule state and drives the turns.
/// Once the match is over, every operation that would carry a turn on does nothing.
class GameMain final : public MatchScreen, public CKeyboardEvent {
public:
    /// Posted with the name of each special tile, item and gold card as it acts.
    static constexpr char kTileActed[] = "tileActed";

    static Ref<Scene> scene();
    /// The match of the running scene; null when that is no match.
    static GameMain* current();

    GameMain();

    // What there is to see (GameMain.cpp)

    const MatchState& state() const { return m_state; }
    bool isGameOver() const { return m_state.winner.has_value(); }
    BackgroundLayer& board() const { return *m_board; }
    PomoLayer& piece(Side side) const { return *m_pieces[side]; }
    HudLayer& hud() const { return *m_hudLayer; }
    PopupLayer& popups() const { return *m_popupLayer; }
    int tileOf(Side side) const;
    int getPlayerPomoPosition() const { return tileOf(Side::Player); }
    int getEnemyPomoPosition() const { return tileOf(Side::Enemy); }
    int getCurrentScore() const;
    /// The pot once the scores on their way to it have landed, which is what a two-player device tells the other.
    int potWhenLanded() const { return getCurrentScore() + m_scoreOnItsWay; }

    // Services for the other layers (GameMain.cpp)

    void petCheersJump();
    void removeNextMoveMark();
    void oddPositionOverlap();
    void evenPositionOverlap();
    void unshowTileOverlap();
    void doubleScoreUpdate();
    void addExtraTurn(Side side) { ++m_state.sides[side].extraTurns; }

    // Buttons and interruptions (GameMainButtons.cpp)

    void pauselayer() override;
    /// The pause popup or the give-up choice has closed.
    void onPauseClosed();
    void logoutOtherSync() override;
    void onClickBackKey() override;

    // The turn cycle (GameMainTurns.cpp)

    void orderChoiceEnd(bool playerFirst);
    void multiMapDataExchangeEnd();
    void startGame();
    void move(Side side, int total);
    void movePlayer(int total) { move(Side::Player, total); }
    void moveEnemy(int total) { move(Side::Enemy, total); }
    void turnManager();
    void continueTileCheck(Side side);
    void continueTileCheckWithPlayer() { continueTileCheck(Side::Player); }
    void continueTileCheckWithEnemy() { continueTileCheck(Side::Enemy); }
    void nextTurn();

    // Pieces that meet, go back or swap (GameMainPieces.cpp)

    void pushEnemy();
    void actionSamplaceEnd(bool stoppedByGlue);
    void actionBackMotionEnd();
    void pomoChange();
    /// From a dice change or a gold card until the pieces stand on each other's tiles.
    bool isSwapping() const { return m_swapping; }

    // What a walking piece reports (GameMainPassing.cpp)

    void effectNormalThrough(int tile);
    void effectItemFireworksThrough(int tile);
    void effectItemPopBreadMoving(int tile);
    void effectItemSpeedloop();
    void effectItemGlue(int tile);
    void setGlueLeftMove(int steps);
    void sndEffectCatchup();

    // Answers of the popups

    void itemShieldUse();
    void itemShieldPass();
    void multiShiledSendUseBool(bool use);
    void hellShieldUse();
    void hellShieldPass();
    void multiShiledHellSendUseBool(bool use);
    void actionItemHypnosisResult(int steps);
    void actionItemCasketResult(bool matched, int sum);
    /// `data` is the duel's length in seconds, or the score of the computer's hit.
    void actionHitTileNext(int type, int data);

    // Fever time (GameMainFever.cpp)

    void resetFeverScore() { m_fever.feverScoreSum = 0; }
    void feverStart();
    void starTileEffect(Vec2 point, int entry, int combo);
    void feverShowComboNumber(Vec2 point, int combo);
    void feverSpotLight1(bool on);
    void feverSpotLight2(bool on);
    void feverStop();

    // The end (GameMainEnd.cpp)

    void gameEnd();
    void gameEndWithTimeOver();
    void giveupSendByLooser();
    void highscoreCheck();
    void gameEndSceneChange();

    // The other device (GameMainRelay.cpp)

    /// `takeOver` carries on without the other device. It runs once if the opponent leaves before `endWait`, at once
    /// if there is none, and never after the end of the match.
    void beginWait(Wait wait, std::function<void()> takeOver);
    void endWait() { m_waiting = {}; }
    Wait waitingFor() const { return m_waiting.wait; }
    /// The opponent has left, stays silent or talks nonsense: the computer plays its side from here on.
    void multiLogoutOtherPlayer() override;

private:
    using Step = std::function<void()>;
    using Replay = std::function<void(const PeerMessage&)>;

    struct Waiting {
        Wait wait = Wait::None;
        ItemMode mode = ItemMode::None;
        Replay onMessage{};
        Step takeOver{};
    };

    struct Duel {
        int hitTaps = 0;
        bool relayed = false; ///< The other device taps, this one replays.
        bool tappable = false;
    };

    struct Fever {
        bool running = false;
        int feverScoreSum = 0;
        /// The points of stars still flying, which the total sent to the other device counts as well.
        int starsOnTheirWay = 0;
    };

    struct Controls {
        bool autoPlay = false;
        bool pauseAllowed = true;
        bool buttonsShown = false;
    };

    // GameMain.cpp
    void onEnter() override;
    void pomoInit(Side side);
    void initHud();
    void addScore(int amount);
    /// Adds a score when the label that carries it lands: the arrival of that label.
    std::function<void()> scoreOnArrival(int amount, bool quietly = false);
    /// Takes the pot that the opponent's device tells, which holds what is still on its way here.
    void setPotFromOpponent(int score);
    static void announce(std::string_view name);
    /// A delayed step of the rules. Unlike a presentation, it is dropped when the match ends.
    void later(float seconds, Step step);
    Vec2 pointOf(Side side) const;
    SideState& stateOf(Side side) { return m_state.sides[side]; }
    int turnStake() const { return m_state.sides[m_state.turn].baseMoney; }

    // GameMainButtons.cpp
    void initButtons();
    void initBtnPause();
    void initBtnAuto();
    void removeGiveButton();
    void btnAutoCallback();
    void btnPausePopupCallback();
    void btnGiveUpPopupCallback();
    bool beginPause();
    static void btnLogout();

    // GameMainTurns.cpp
    void startBattingAnimation();
    void startGameAnimation();
    void startGameAfterDelay();
    void openRoll();
    void openRollPanel(Side side, RollType type);
    void replayRoll(const PeerMessage& roll);
    void multiScoreUpdate(int score);
    void multiEnemyPositionUpdate(int tile);
    void evaluateTile();
    void passTurnAfter(float seconds);
    void setDropPin(int tile);
    void removeDropPin();

    // GameMainPieces.cpp
    void startIdleTimer();
    void stopIdleTimer();
    void waitingTurnAnimation();
    void pomoChangeEnd();
    void pomoUseShield();
    void carryToTile(Side side, int tile, Step arrived);

    // GameMainStatus.cpp
    void setStatus(Side side, Status status);
    /// Ends the side's status together with whatever shows it: icon, ice, casket, flattened pose.
    void clearStatus(Side side);
    void setItemStateOnHead(Side side, Item item);
    void removeItemStateOnHead(Side side);
    void effectItemCasketRemove(Side side);
    /// Breaks the casket and ends the status at once.
    void endCasket(Side side);
    void actionItemOrange(Side lander);
    void actionItemHammer(Side victim);
    void actionItemPopBread(Side lander);
    void actionItemSpeed(Side lander);
    void actionItemReturn(Side victim);
    void actionItemGlue(Side victim);
    void actionItemCasket(Side victim);
    void actionItemDeadzone(Side victim);
    void actionItemFreeze(Side victim);
    void actionItemBlind(Side victim);

    // GameMainItems.cpp
    void actionItemTile();
    void itemCheckShield();
    void applyItem(Item item, Side lander);
    void itemRemove(Side lander);
    void itemCopyToSameType(Side lander);
    void effectItemPopup(Side side, Item item);
    /// The player groans at its own bad luck; at the enemy's, the pets jump.
    void jeerAt(Side victim);

    // GameMainMoveItems.cpp
    void actionItemSlip(Side victim);
    void actionItemBalloon(Side lander);
    void actionItemBomb(Side victim);
    void blowUp(Side victim, int target);
    void actionItemCannon(Side victim);
    void actionItemHellmove(Side victim);
    void actionItemHellmovePomo(Side side);
    void actionItemHypnosis(Side victim);
    void showHypnosis(Side victim);
    void sendBackHypnotised(Side victim, int steps);

    // GameMainScoreItems.cpp
    void actionItemGiantBread();
    void serveGiantBread();
    void actionItemFriend(Side lander);
    void showFriendItem(Side lander);
    void actionItemFireworks(Side lander);
    void launchFireworks(Side lander, Step dropFish);
    void actionItemSweep(Side lander);
    void effectItemSweepEatFish();

    // GameMainSpecialTiles.cpp
    void actionFriendTile(Side side);
    void actionFriendTileNext(Side side, int friendIndex);
    void actionGoldTile();
    /// Draws the card on this device and tells the other one, if there is one.
    void multiGoldTileAction();
    GoldCard drawGoldCard() const;
    void playGoldCard(GoldCard card, std::optional<int> hellTile);
    void actionGoldTileExecute(GoldCard card, Side side, std::optional<int> hellTile);
    void actionItemFeverMovePomo(Side side);
    void addHellTile(int tile);

    // GameMainHell.cpp
    void actionHellMode();
    void actionHellModeExecute();
    /// Summons the reaper. Without a target from the other device, this one draws it.
    void multilHellAction(std::optional<int> target);
    void multiActionHellMove(Side side, std::optional<int> target);
    void actionHellMove(Side side, int target);
    void actionHellEnd(Side side);

    // GameMainDuel.cpp
    void actionHitTile();
    void actionHitTileExecute();
    void multiActionHitTileExecute();
    void actionHitTileShowGo(int seconds);
    void multiHitTileWait();
    void onTouchBegan(const Touch& touch);
    void actionHitTouch();
    void multiActionHitEnd(const PeerMessage& end);
    void enableTouch(bool on) { m_duel.tappable = on; }
    void closeDuel();
    void actionSendMultiInfo();
    void actionHitTileEnd();
    void actionHitByEnemy(int amount);

    // GameMainFever.cpp
    void actionFeverMode();
    void feverAddScore(int combo, int points);
    /// Shows the result; without another device there is no enemy total.
    void multiFeverRequest(int score);
    void multiFeverStop(std::optional<int> enemyTotal);

    // GameMainEnd.cpp
    void gameEndAnimation();
    void gameEndFriendBonus();
    void gameEndTransferFish();
    void gameEndAfterAnimation();
    void multiGiveUpResponse();
    void endByGiveUp(Side loser);
    void clearStage();

    // GameMainRelay.cpp
    /// Null outside two-player play.
    static CommMulti* relay();
    void observeRelay();
    void receive(PeerMessageKind kind, const Value& payload);
    void deliverHeld();
    void awaitPeer(Waiting waiting);
    static void multiItemActionRequest(ItemMode mode);
    /// Waits to be asked for the mode.
    void multiItemActionWait(ItemMode mode, Step asked, Step takeOver);
    /// Has an outcome drawn or decided once: by `decide` on the lander's device, which sends it, and by `replay` on
    /// the other, which asks for it. Without another device, `decide` runs at once.
    void settle(ItemMode mode, Step decide, Replay replay);

    Ref<BackgroundLayer> m_board;
    PerSide<Ref<PomoLayer>> m_pieces;
    Ref<HudLayer> m_hudLayer;
    Ref<PopupLayer> m_popupLayer;
    Ref<GamePetCheersLayer> m_petsRow;
    PerSide<Ref<Node>> m_caskets;

    MatchState m_state;
    Item m_pendingItem = Item::None; ///< Waits for the answer to the shield question.
    Duel m_duel;
    Fever m_fever;
    bool m_potTaken = false;
    bool m_swapping = false;
    int m_scoreOnItsWay = 0;
    /// How often the pot has been set from the opponent's device: a label that set off before lands on nothing.
    int m_potsTaken = 0;
    Controls m_controls;

    PeerInbox m_inbox;
    Waiting m_waiting;
};

} // namespace pomo
