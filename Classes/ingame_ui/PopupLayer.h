/*
 * Declares the one layer that carries a match through its popups: the turn-order pick, item
 * placement, rolls, hit cards, shields and the result. Each stage keeps its state in a struct of
 * its own, and shared flags such as automatic play and the end of play sit beside them. Stages do
 * not call each other in a fixed chain here; the pick, the placement and the hit cards end in
 * calls to GameMain, which takes the match on. Once closeForGameEnd has run, the popups of play
 * stay shut.
 */
#pragma once

#include "Prelude.h"
#include "data/Side.h"
#include "data/Text.h"
#include "ingame_ui/Rewards.h"
#include "ingame_ui/RollCodes.h"
#include "match/Wait.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pomo {

class BackgroundLayer;
class PickCard;
class PickDish;

/// Every popup of a match is built on this layer. Its source files follow the groups below.
class PopupLayer final : public Layer {
public:
    // Popups are found and removed by these tags, so two kinds that can be open together must not
    // share a value.
    enum class Tag {
        Roll = 100,
        Notice = 3000,
        Pick = 5000,
        HitCard = 6001,
        Placement = 7000,
        Result = 8000,
        Pause = 9000,
        Shield = 9900,
    };

    PopupLayer();

    // The layer keeps a plain pointer and does not own the board, which must outlive its use here.
    // Until this is called the pointer is null.
    void setTileInfoLayer(BackgroundLayer* board) { m_board = board; }
    void setAutoMode(bool on) { m_autoMode = on; }
    /// Closes whatever belongs to play, with its timers; none of it opens again.
    void closeForGameEnd();

    // Notices and the pause entry
    void showMultiplayOut();
    void showMarkGiveUp();
    void initPause();
    // Same entry as the pause: PopupPause itself chooses between pausing and giving up, by whether
    // the match is a two-player one.
    void initGiveUp() { initPause(); }

    // The turn-order pick; ends in GameMain::orderChoiceEnd
    void initReadyChoiceOrder();
    void initChoiceOrder();

    // Item placement; ends in GameMain::startGame
    void initPlaceItem();

    // Rolls
    void rollDice() { rollStaticWithType(Side::Player, RollType::Normal); }
    /// The computer's roll.
    void rollEnemy() { rollStaticWithType(Side::Enemy, RollType::Normal); }
    // The common entry behind rollDice and rollEnemy, which differ only in the side they pass.
    // Special kinds of roll name their type here.
    void rollStaticWithType(Side roller, RollType type);
    /// Replays the other device's throw; `RollType::Networked` stands for a plain roll.
    void multiRollEnemy(RollType type, int dieA, int dieB);
    void changePlayerAutoRoll();
    void removeRollLayer();

    // Hit cards fly in from the hitting piece and end in GameMain::actionHitTileNext
    void initHitCard(Vec2 from);
    void initHitCardMe(Vec2 from);
    void initHitCardMultiStatic(Vec2 from, int seconds);

    // Shields
    bool isEnableShiled() const;
    void initShield();
    void initShieldHell();

    // The result
    void checkGameEnd(bool win, int score, int playerStake, int enemyStake);
    void initHighscore();
    /// Books what the result screen has not booked yet. Every way out of a match passes here.
    void settleRewards();

private:
    // PopupLayer.cpp
    void showNotice(Text text, Callback<Node&> remove);
    void removeMultiplayOut(Node& notice);
    void removeMarkGiveUp(Node& notice);
    // Returns the notice so that the caller can keep it; unlike showNotice, it sets no time for
    // its removal.
    Ref<Node> showWaitNotice(Text text, Tag tag);
    void closeGiveUp();
    // True from the first use on, however often the item was spent.
    bool hasUsed(int chanceItem) const;
    void spendChanceItem(int chanceItem);

    // popups/PickOrder.cpp
    struct Pick {
        bool master = false;
        Ref<Node> loadNotice;
        // A null menu thus also tells that the choice has been made.
        Ref<Menu> menu; // null once a dish is picked
        PerSide<Ref<PickCard>> cards;
        std::array<Ref<PickDish>, 2> dishes;
    };
    void doneChoiceOrderReady();
    void awaitHandshake(Wait wait, const char* failure);
    void timeoutChoiceOrderReady();
    void multiplayChocieDefine(bool master);
    void endHandshake();
    void initChoiceOrderSecondStep();
    void coInitPlayer(Node& panel);
    void coInitEnemy(Node& panel);
    void coEffectDeco();
    void initChoiceTimer();
    void boringSound();
    void autoChoice();
    void btnBakeLeftCallBack();
    void btnBakeRightCallBack();
    void btnBakeCallBack(const PickDish& picked);
    void coCommonSelectAnimation();
    void coPlayerWin();
    void coPlayerLose();
    void coStartGame(bool playerFirst);
    void closePick();

    // popups/Placement.cpp
    struct Placement {
        enum class Phase { Closed, WaitingToPlace, Placing, Placed };
        Phase phase = Phase::Closed;
        bool peerDone = false;
        std::vector<std::string> items;
        // An optional, because 0 is a valid index and cannot stand for "nothing is dragged".
        std::optional<int> dragged;
    };
    void placeItemDrawStart();
    void placeItemWaitStart(std::function<void()> takeOver);
    void initPlaceTimer();
    void runPlaceTimer(bool on);
    void initItemSprite();
    // Takes the same kind of index as itemsLeft returns, not a tile number.
    Node* itemPicture(int index) const;
    std::vector<int> itemsLeft() const;
    void menuAutoCallBack() { setLeftItemSet(); }
    /// The time bar ran full.
    void autoPlace() { setLeftItemSet(); }
    // Reached both from the automatic button and from the full time bar, so a change here affects
    // both.
    void setLeftItemSet();
    void setLeftItemSetMultiPlay(int left);
    void setEnemyItem();
    void setEnemyItemSinglePlay();
    void multiPlaceItemManager();
    void excuteAutoPlace();
    void closePlacement();

    // popups/PlacementDrag.cpp
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void showItemDrop(Vec2 finger);
    void followFinger(Vec2 finger);
    void endDrag();
    void hidePlaceInterface();
    // Also called straight from a cancelled touch, without onTouchEnded before it, so it has to
    // cope with a drag that was broken off.
    void showPlaceInterface();
    void onBoardDrawWithIndex(int tile);
    void onBoardDraw(Vec2 finger);
    void onBoardRemove();

    // roll/RollPanel.cpp
    struct Roll {
        Side roller = Side::Player;
        RollType type = RollType::Normal;
        // Set when the dice come from the other device; empty when this device decides the throw.
        std::optional<Dice> received;
        DiceItem item = DiceItem::None;
        GaugeResult gauge = GaugeResult::Normal;
        bool throwStarted = false;
        Ref<Sprite> dieA;
        Ref<Sprite> dieB;

        // The computer rolls as Side::Enemy, so its throws are not own ones, although this device
        // makes them.
        bool isOwn() const { return roller == Side::Player; }
    };
    Node& rollPanel() const;
    void showRollButton(std::string_view variant = {});
    // Takes a complete description of the roll by value, so nothing of the previous roll carries
    // over unless the caller puts it in.
    void openRoll(Roll roll);
    void initRollBackground();
    void initOwnRoll();
    void initOpponentRoll();
    void myTurnAnimation();
    void initRollTimer();
    // Serves two cases, a player whose time ran out and the computer's turn through aiAutoDice. A
    // change made for one reaches the other.
    void autoDice();
    /// The computer side throws as a player would whose time ran out.
    void aiAutoDice() { autoDice(); }
    void hideButtonCheck();
    /// Letting go of the button leaves the panel to `hideButtonCheck`.
    void btnHideButtonCallback() {}
    void buttonAndTimerOff();

    // roll/RollGauge.cpp
    void initGoldGage();
    void initDeadzoneGage();
    void pollRollButton(bool on);
    void buttonCheck();
    void turnGage(bool on);
    // Gives the zone in which the needle stopped, as one of the GaugeResult codes.
    GaugeResult stopNeedle();

    // roll/RollItems.cpp
    void initItemButtons();
    void refreshItemButtons();
    void itemButtonPressed(DiceItem item);
    void btnRollOddCallBack() { btnRollItemCallBack(DiceItem::Odd); }
    void btnRollEvenCallBack() { btnRollItemCallBack(DiceItem::Even); }
    void btnRollDoubleCallBack() { btnRollItemCallBack(DiceItem::Double); }
    void btnRollChangeCallBack() { btnRollItemCallBack(DiceItem::Change); }
    // The four item buttons meet here and differ only in the item they pass; a new dice item needs
    // just another such one-line callback.
    void btnRollItemCallBack(DiceItem item);
    void selectItem(DiceItem item);
    void throwWithItem();

    // roll/RollThrow.cpp
    void btnRollButtonCallback();
    void rollStart();
    void rollStartGoldZoneEffect();
    void rollStartDeadZoneEffect();
    void rollStartDeadZone();
    void rollStop();
    int doubleDistanceCheck() const;

    // roll/RollResult.cpp
    void showRollResult(Dice dice);
    void showDoubleResult(Dice dice);
    void resultSound(Dice dice) const;
    void sendDice(Dice dice) const;
    void handOver(Dice dice, bool extraTurn);

    // popups/HitCard.cpp
    struct HitCard {
        int hitCardTarget = 0;
        int hitCardCount = 0;
        int step = 1;
    };
    void showHitCard(const char* picture, Vec2 from, const Ref<Label>& number, Vec2 numberOffset);
    Action hitCardNumberAnimation(Label& number) const;
    void hitCardRemoveAnimation();

    // popups/Shield.cpp
    enum class Threat { Item, Hell };
    Ref<Node> showShield(Threat threat);
    void initShieldTimer();
    void autoShiledChoice();
    void shieldUseCallback() { answerShield(Threat::Item, true); }
    void shieldCloseCallback() { answerShield(Threat::Item, false); }
    void shieldUseHellCallback() { answerShield(Threat::Hell, true); }
    void shieldCloseHellCallback() { answerShield(Threat::Hell, false); }
    // The four shield buttons come down to two facts: which threat is being answered, and whether
    // a shield is spent on it.
    void answerShield(Threat threat, bool use);

    // result/ResultReport.cpp
    struct Result {
        bool win = false;
        int score = 0;
        int rankScore = 0;
        int lostStake = 0;
        // Starts as zero experience and zero gold, so a result that was never filled in has
        // nothing to give.
        Rewards rewards;
        int oldLevel = 0;
        int oldExp = 0;
        int oldMaxExp = 0;
        // The two flags are separate because experience and gold are booked by separate methods,
        // and one may be done while the other is still open. settleRewards depends on them to
        // avoid booking twice.
        bool expDue = false;
        bool goldDue = false;
        // A double, unlike `score`, so that a count which advances by fractions per frame does not
        // lose them.
        double shownScore = 0;
    };
    void completedGameEndCheck();
    void completedChanceItemRemove();
    // Pairs each outcome with its continuation: `next` belongs to `completed`, and `failed`
    // belongs to `error`.
    void awaitServer(const char* completed, std::function<void()> next, const char* error,
                     std::function<void()> failed);
    void checkDailyMission();
    void bookExp();
    void bookGold();

    // result/ResultScreen.cpp
    void initResult();
    void displayTopInfo(Node& panel);
    void petBonusResult(Node& panel);
    void petBonusSumAction(Label& label);
    void scoreSchedule(Label& label, float dt);
    void btnExitCallBack();
    void guestExit();

    BackgroundLayer* m_board = nullptr;
    bool m_autoMode = false;
    // Set by closeForGameEnd; code that opens a popup of play has to respect it.
    bool m_playOver = false;
    /// Shared by both sides.
    int m_doubleStreak = 0;
    // May hold the same item more than once, as spending appends without looking for duplicates.
    std::vector<int> m_usedChanceItems;
    // Every field of these structs has a default, so a stage can be reset by assigning a fresh
    // struct.
    Pick m_pick;
    Placement m_placement;
    Roll m_roll;
    HitCard m_hitCard;
    Result m_result;
};

} // namespace pomo
