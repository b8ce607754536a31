/*
 * Declares the match HUD, which the rest of the match drives through turn changes and score
 * changes. The score is held twice, as one number and as the single digits on show, so that the
 * digits can be changed one position at a time. Each side has its own set of portrait, lights and
 * labels. The clock starts with the constructor and runs by itself until it is full or stopTimer
 * is called. Private methods are grouped by the source file that defines them.
 */
#pragma once

#include "Prelude.h"
#include "data/Side.h"

#include <array>
#include <string>
#include <vector>

namespace pomo {

class Portrait;

/// The strip across the top of a match: both characters, the stakes, the pot and the game clock.
class HudLayer final : public Layer {
public:
    static constexpr int kDigitCount = 7;
    // The largest number that fits in kDigitCount digits; the two constants must change together.
    static constexpr int kMaxScore = 9'999'999;

    HudLayer();

    void initCharacter(Side side, const std::string& blanket, const std::string& pomo);
    void turn(Side side);
    void turnPlayer() { turn(Side::Player); }
    void turnEnemy() { turn(Side::Enemy); }
    void turnFever();
    void turnPlayerWithWinner(float seconds);

    int getScore() const { return m_score; }
    void addScore(int points);
    /// Without the lights and the steam.
    void addScoreNoEffect(int points);
    /// Takes over the other device's total, silently.
    void changeScore(int score);
    /// Returns the seconds that the count takes.
    float scoreToZero();

    // Cancels the end of the match by time as well as a warning that is still to come.
    void stopTimer();

private:
    // hud/HudCharacters.cpp
    struct Character {
        Ref<Portrait> portrait;
        Ref<Sprite> glow;
        Ref<Sprite> cover;
        Ref<Sprite> topLight;
        std::vector<Ref<Label>> labels;
    };
    void initLevel(Side side);
    void initBossPomo(Portrait& boss);
    void showActive(Side side, bool active);

    // hud/HudScore.cpp
    struct CountDown {
        float current = 0;
        float speed = 0;
    };
    void initScoreFlip();
    // The parameter is wider than m_score, so a caller can pass a sum that would overflow an int.
    void setScore(long long score);
    void updateScore();
    void updateScoreNonEffect();
    void flashScore();
    void changeNumber(int position, int digit);
    void changeNumberNonEffect(int position, int digit);
    /// The flip ends on the new digit's face.
    void lastImgae(int position, int digit) { changeNumberNonEffect(position, digit); }
    void checkPetCheer();
    void scoreSchedule(float dt);

    // hud/HudEffects.cpp
    struct LastingEffects {
        bool grade3 = false;
        bool miniSteam = false;
        int upSteams = 0;
    };
    void outputHud();
    void initBulb();
    // Asks for one action per light: `pattern` gets the light's index and returns what that light
    // runs.
    void runFlipLights(const std::function<Action(int light)>& pattern);
    void lightUnderFlipActionNormal();
    void lightUnderFlipActionAllStop();
    void lightUnderFlipActionGrade1();
    void lightUnderFlipActionGrade2();
    void lightUnderFlipActionGrade3();
    void initRectLightOnce();
    void initRectLightForever();
    void initStrongSteam(Vec2 point, float angle, float wait);
    void initUpSteamOnce(Vec2 point, float angle);
    void initUpSteamForever(Vec2 point, float angle);
    void initMiniSteamOnce(Vec2 point, float angle, float wait);
    void initMiniSteamForever();
    void initWaterEffect();

    // HudLayer.cpp
    void loadingCacheFrame();
    void initBaseMoney();
    void initTimeBar();
    void showGameAlert();
    // Runs when the bar is full, and passes the end of the match on to GameMain.
    void callToEndGame();

    PerSide<Character> m_characters;
    int m_score = 0;
    int m_cheerStep = 1;
    // One entry per digit position. All start at 0, which agrees with the starting score of 0.
    std::array<int, kDigitCount> m_shownDigits{};
    CountDown m_countDown;
    LastingEffects m_lasting;
};

} // namespace pomo
