/*
 * Builds the decoration of the win, lose and high-score screens on a panel supplied by the caller.
 * The three public functions add backgrounds, a character, lights and a title, and start their
 * endless animations; they keep no state. ResultScreen.cpp calls them and adds the numbers and
 * buttons itself.
 */
#include "ingame_ui/result/ResultScenery.h"

#include "ingame_ui/Props.h"

#include <numbers>

namespace pomo {
namespace {

constexpr char kResultFolder[] = "winlose/";
constexpr char kHighscoreFolder[] = "highscore/";
constexpr Vec2 kStage = fromCentre(0, 16);
constexpr Vec2 kRibbon = fromCentre(0, 306);
constexpr Vec2 kHero = fromCentre(0, 70);

enum class Z { Stage = 1, Light, Character, Title };

/// Bounces in, and takes up its loop after 0.76 s.
void addCharacter(Node& panel, const Ref<Sprite>& character, Vec2 position, const Action& loop)
{
    panel.addAt(character, position, Z::Character);
    // Scale 0 hides the character during the first 0.2 seconds; the bounce then takes 0.56.
    character->setScale(0);
    character->run(sequence(delay(0.2f), bounceOut(scaleTo(0.56f, 1)), forever(loop)));
}

Action Loop_WinCha()
{
    return sequence(springyHop(18), delay(0.2f));
}

Action Loop_LoseCha()
{
    // One round lasts 1.2 seconds: the figure grows wider and flatter, then returns to scale 1. It
    // ends at the size where the bounce left it, so the loop repeats without a jump.
    return sequence(easeInOut(scaleTo(0.7f, 1.05f, 0.94f)), easeInOut(scaleTo(0.5f, 1)));
}

void addLight(Node& panel, const char* picture)
{
    float wait = 0;
    for (const Vec2 offset : {Vec2{-168, 52}, Vec2{160, 64}, Vec2{186, -36}}) {
        const auto light = panel.addAt(makeGlow(kResultFolder, picture), kStage + offset, Z::Light);
        // std::exchange hands over the old wait and stores the next, so the three lights start
        // after 0, 0.2 and 0.4 seconds.
        LoopLight(*light, std::exchange(wait, wait + 0.2f));
    }
}

// The lights sit in the sockets of the arch, 25 degrees apart.
void AddHigScoreLight(Node& panel)
{
    constexpr int kLightCount = 9;
    for (int light = 0; light < kLightCount; ++light) {
        // The angle is measured from straight up, which is why sine gives x and cosine gives y.
        // Light 4 is at 0 degrees, offset (0, 186); light 0 is at -100 degrees, about (-183, -32),
        // slightly below the centre.
        const double angle = (light - kLightCount / 2) * 25 * std::numbers::pi / 180;
        const Vec2 place = kHero + Vec2{std::sin(angle), std::cos(angle)} * 186;
        const auto bulb = panel.addAt(makePicture(kHighscoreFolder, "highscore_light.png"), place, Z::Light);
        // Odd lights start 0.28 seconds after even ones, so neighbours take turns.
        LoopLight(*bulb, static_cast<float>(light % 2) * 0.28f);
    }
}

void Win_addLight(Node& panel)
{
    addLight(panel, "win_rightAdd.png");
}

void lose_addLight(Node& panel)
{
    addLight(panel, "win_lose_light.png");
}

} // namespace

void ResultWin(Node& panel)
{
    panel.addAt(makePicture(kResultFolder, "win_bg01.png"), kStage, Z::Stage);
    panel.addAt(makePicture(kResultFolder, "win_bg02.png"), kStage, Z::Stage)->run(forever(blink(1, 2)));
    addCharacter(panel, makePicture(kResultFolder, "win_cha.png"), kStage, Loop_WinCha());
    Win_addLight(panel);
    panel.addAt(makePicture(kResultFolder, "win_ribbon.png"), kRibbon, Z::Title);
}

void ResultLose(Node& panel)
{
    panel.addAt(makePicture(kResultFolder, "win_lose_bg.png"), kStage + Vec2{0, 24}, Z::Stage);
    addCharacter(panel, makePicture(kResultFolder, "win_lose_cha.png"), kStage, Loop_LoseCha());
    lose_addLight(panel);
    panel.addAt(makePicture(kResultFolder, "win_lose_ribbon.png"), kRibbon, Z::Title);
}

void decorateHighscore(Node& panel)
{
    // Turns once in 16 seconds around kHero, the point that the character and the ring of lights
    // also use as their centre.
    panel.addAt(makePicture(kHighscoreFolder, "highscore_bg_01.png"), kHero, Z::Stage)->run(forever(rotateBy(16, 360)));
    panel.addAt(makePicture(kHighscoreFolder, "highscore_bg_02.png"), kCanvasCentre, Z::Stage);
    addCharacter(panel, makePicture(kHighscoreFolder, "highscore_cha.png"), kHero, Loop_WinCha());

    const auto title = panel.addAt(makePicture(kHighscoreFolder, "highscore_text.png"), fromCentre(0, 340), Z::Title);
    title->setScale(0);
    // The title overshoots to 1.2, settles at 1 after 0.32 seconds and then pulses. The endless
    // part has to be last, as nothing after it would run.
    title->run(
        sequence(scaleTo(0.2f, 1.2f), scaleTo(0.12f, 1), forever(sequence(scaleTo(0.4f, 1.05f), scaleTo(0.4f, 1)))));

    AddHigScoreLight(panel);
}

} // namespace pomo
