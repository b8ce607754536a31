#pragma once

#include "Prelude.h"
#include "data/Side.h"

namespace pomo {

class BackgroundLayer;
class GameMain;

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
    enum class MoveMode { Walk, PopBread, Speed };

    /// One of the stacked pictures, with the prefix of its frames.
    struct Part {
        Ref<Sprite> sprite;
        std::string prefix;

        /// Counts down when `last` is below `first`.
        Action frames(const std::string& name, int first, int last, float seconds) const;
        Action frame(const std::string& name, int number, float seconds) const;
        Action stand(float seconds = 0) const { return frame("ToFoward", 0, seconds); }
        Action pushAnimation(float wait, bool hopping) const;
    };
    using Pose = std::function<Action(const Part&)>;

    struct Move {
        MoveMode moveMode = MoveMode::Walk;
        int leftMove = 0;
        int enemyTile = 0;
        bool atStartTile = false;
        bool meetEnemy = false;
        bool glued = false;
    };

    /// Stands the piece on the start with its body, blanket and hat.
    void initPomoSprite(const std::string& blanket, const std::string& hat);
    void addPart(const char* basePicture, std::string prefix, Z z);
    /// Both give the seconds that the animation takes.
    float play(const Pose& pose);
    float aniGenerator(const std::string& name, int first, int last, float seconds);
    void stopParts();
    void refreshPosition();
    void returnToStart();
    void playBeat(int frame, float seconds);
    void spark(const char* particles, float seconds);

    void startMove(MoveMode moveMode, int steps, int enemyTile);
    float forwardReadyAnimation();
    void moveStateCheck();
    void passOverTile(GameMain& match);
    bool isStoppedByGlue() const;
    bool isOnLeftHalf() const;
    void playLandingPose();
    void reportLanding(GameMain& match);
    void backMoveStateCheck();
    void actionGlue();
    // These three start the frames of a step, and give the movement that goes with them.
    Action forwardOneStep();
    Action pushEnemy(GameMain& match);
    Action backOneStep();

    BackgroundLayer& m_tileInfoLayer;
    Side m_side;
    /// Blanket, body and, with a hat, the decoration.
    std::vector<Part> m_parts;
    int m_currentTile = 0;
    Move m_move;
};

} // namespace pomo
