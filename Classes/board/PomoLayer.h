#pragma once

#include "Prelude.h"
#include "data/Side.h"

namespace pomo {

class BackgroundLayer;

/// A piece on the track. A move ends in exactly one report to the match; the other animations report nothing.
class PomoLayer final : public Layer {
public:
    /// The sheets of the side, the blanket and the hat must be loaded.
    PomoLayer(BackgroundLayer& board, Side side, const std::string& blanket, const std::string& hat);

    int currentTile() const { return m_currentTile; }
    /// Leaves the piece where it is drawn.
    void setCurrentTile(int position) { m_currentTile = position; }
    /// The blanket's size, also while the piece has shrunk into a casket.
    Size frameSize() const;
    bool checkDeco() const;
    void setBossFace();

    /// Ends the animations and shows the standing pose.
    void setDefaultPomo();
    /// The same, and also ends any movement, with its pending report.
    void halt();

    // Moves

    void moveNext(int steps, int enemyTile);
    void moveNextWithPopBread(int steps, int enemyTile);
    void moveNextWithSpeed(int steps, int enemyTile);
    void moveBack(int steps);
    void moveToTileNum(int position);
    void pusherdByEnemy(bool fallRight);
    void pushSamePlace();

    // Items and tiles

    void actionHammer();
    void actionBomb(int position);
    void actionGiantBread();
    void actionFriendItem();
    void actionFireworks();
    void actionHellMove();
    void actionFeverMove();
    /// Only the poses: the match moves the piece during the flight.
    void actionCannon(float flight);
    void actionCasket();
    void actionCasketEnd();
    void actionHell();
    void actionHellCry();
    void actionPositionChange();
    void actionPositionChangeEnd();
    void actionSlip();
    void actionBalloon();
    void effectShield();

    // The duel, and moods

    void randomBeat();
    void randomBigBeat();
    void randomBeatByEnemy();
    void feelRandom();
    void feelJoy();
    void feelSad();

private:
    enum class Z { Blanket = 0, Body = 1, Deco = 2, Shield = 3, Spark = 60 };
    enum class Gait { Walk, PopBread, Speed };

    /// One of the stacked pictures, with the prefix of its frames.
    struct Part {
        Ref<Sprite> sprite;
        std::string prefix;

        /// Counts down when `last` is below `first`.
        Action frames(std::string_view name, int first, int last, float seconds) const;
        Action frame(std::string_view name, int number, float seconds) const;
    };
    using Pose = std::function<Action(const Part&)>;

    struct Move {
        Gait gait = Gait::Walk;
        int stepsLeft = 0;
        int enemyTile = 0;
        bool atStartTile = false;
        bool meetEnemy = false;
        bool glued = false;
    };

    void addPart(const char* basePicture, std::string prefix, Z z);
    /// Both give the seconds that the animation takes.
    float play(const Pose& pose);
    float aniGenerator(std::string_view name, int first, int last, float seconds);
    void stopParts();
    void refreshPosition();
    void returnToStart();
    bool isOnLeftHalf() const;

    void startMove(Gait gait, int steps, int enemyTile);
    float playReadyPose();
    void moveStateCheck();
    void passOverTile();
    bool isStoppedByGlue() const;
    void stepForward();
    void playStepPose();
    Action stepMotion() const;
    void pushEnemy();
    void playLandingPose();
    void reportLanding();
    void backMoveStateCheck();
    void stepBack();

    void actionGlue();
    void actionSlipFirstLine();
    void playBeat(int frame, float seconds, const char* particles, float sparkSeconds);

    BackgroundLayer& m_board;
    Side m_side;
    /// Blanket, body and, with a hat, the decoration.
    std::vector<Part> m_parts;
    int m_currentTile = 0;
    Move m_move;
};

} // namespace pomo
