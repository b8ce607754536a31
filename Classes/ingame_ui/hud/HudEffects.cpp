/*
 * Plays the HUD's lights, steam and kitchen animations. outputHud picks the effects from m_score.
 * Passing effects remove themselves when done, while lasting ones are recorded in m_lasting so
 * that later calls don't stack them. Flip-light patterns all go through runFlipLights, which looks
 * the bulbs up by tag, so initBulb has to run before any of them.
 */
#include "ingame_ui/hud/HudParts.h"

namespace pomo {

using namespace hud;

namespace {

constexpr int kSteamScore = 501;
constexpr int kGrade2Score = 10'000;
constexpr int kGrade3Score = 50'000;
constexpr int kBoilingScore = 100'000;
// Matches the two entries of kUpVents, so one pass over those vents reaches the cap.
constexpr int kMaxLastingUpSteams = 2;

struct Vent {
    Vec2 point;
    float angle;
};

constexpr Vent kLowVents[]{{fromCentre(-205, 314), 135}, {fromCentre(205, 314), 45}};
constexpr Vent kSideVents[]{{fromCentre(-229, 379), 165}, {fromCentre(240, 376), 15}};
constexpr Vent kUpVents[]{{fromCentre(-200, 536), -32}, {fromCentre(200, 536), 32}};
constexpr Vent kMiniVents[]{
    {fromCentre(-106, 350), 5}, {fromCentre(-58, 350), 2}, {fromCentre(58, 350), -5}, {fromCentre(106, 350), -2}};
constexpr Vent kLastingMiniVents[]{{fromCentre(-185, 360), 45}, {fromCentre(185, 360), -45}};

// The steam starts transparent, so the caller's action has to fade it in.
Ref<Sprite> addSteam(Node& hud, const char* picture, Vec2 point, float angle)
{
    auto steam = hud.addAt(transparent(makeGlow(kFolder, picture)), point, Z::Steam);
    steam->setRotation(angle);
    return steam;
}

Action flicker(float narrowest)
{
    return sequence(scaleTo(0.04f, narrowest, 1), scaleTo(0.04f, 1, 1));
}

Action flash(float litSeconds, float darkSeconds)
{
    return sequence(fadeIn(0.04f), delay(litSeconds), fadeOut(0.04f), delay(darkSeconds));
}

// One cycle lasts 0.04 + 0.68 + 0.04 + 0.68 = 1.44 s. Odd lights start 0.72 s late, exactly half a
// cycle, so neighbouring bulbs take turns.
Action normalPattern(int light)
{
    constexpr float kBeat = 0.68f;
    return sequence(delay(static_cast<float>(light % 2) * (kBeat + 0.04f)), forever(flash(kBeat, kBeat)));
}

Ref<Sprite> addRectLight(Node& hud)
{
    return hud.addAt(Sprite::fromSheet("rectLight_00.png"), fromCentre(0, 433), Z::Trim, tag::kRectLight);
}

Action rectLightRound()
{
    return CommUtil::AnimationMakeFrameCache("rect", "Light", 0, 4, 0.2f);
}

} // namespace

// Reads the score already stored in m_score. For example, 700 gives low steam, the grade 1 lights
// and one run of the frame light; 20,000 gives low steam, the grade 2 lights, the frame light and
// passing up-steam. At 60,000 the side vents join in, and the grade 3 lights start only if
// m_lasting.grade3 was still unset.
void HudLayer::outputHud()
{
    const auto strongSteam = [this](const auto& vents) {
        for (const Vent& vent : vents) {
            // Each puff animates for 0.48 s and a new one starts every 0.24 s, so the puffs
            // overlap and the jet looks continuous until the last ends at 1.2 s.
            for (const float wait : {0.0f, 0.24f, 0.48f, 0.72f})
                initStrongSteam(vent.point, vent.angle, wait);
        }
    };

    if (m_score >= kSteamScore)
        strongSteam(kLowVents);

    if (m_score < kGrade2Score) {
        lightUnderFlipActionGrade1();
        initRectLightOnce();
        return;
    }
    if (m_score < kGrade3Score) {
        lightUnderFlipActionGrade2();
        initRectLightOnce();
        for (const Vent& vent : kUpVents)
            initUpSteamOnce(vent.point, vent.angle);
        return;
    }

    if (m_score < kBoilingScore) {
        strongSteam(kSideVents);
        // The exchange sets the flag and returns its old value, so further scores in this range
        // neither restart the strobe nor add another endless frame light.
        if (!std::exchange(m_lasting.grade3, true)) {
            lightUnderFlipActionGrade3();
            initRectLightForever();
        }
    } else {
        strongSteam(kLowVents);
        for (const Vent& vent : kUpVents)
            initUpSteamForever(vent.point, vent.angle);
    }
    float wait = 0;
    // The exchange passes the current wait and then advances it, so the four vents start at 0,
    // 0.2, 0.4 and 0.6 s.
    for (const Vent& vent : kMiniVents)
        initMiniSteamOnce(vent.point, vent.angle, std::exchange(wait, wait + 0.2f));
    initMiniSteamForever();
}

void HudLayer::initBulb()
{
    for (int light = 0; light < kDigitCount; ++light) {
        addAt(makeGlow(kFolder, "hud_fliplight.png"), fromCentre(-121 + 40 * light, 366), Z::FlipLight,
              tag::kFirstFlipLight + light);
    }
    lightUnderFlipActionNormal();
}

void HudLayer::runFlipLights(const std::function<Action(int)>& pattern)
{
    // Patterns end in endless actions, so the previous one has to be stopped first or both would
    // drive the same bulb. Opacity goes back to 0 because the patterns begin dark.
    lightUnderFlipActionAllStop();
    for (int light = 0; light < kDigitCount; ++light)
        child(tag::kFirstFlipLight + light)->run(pattern(light));
}

void HudLayer::lightUnderFlipActionAllStop()
{
    for (int light = 0; light < kDigitCount; ++light) {
        auto& bulb = *child(tag::kFirstFlipLight + light);
        bulb.stopActions();
        bulb.setOpacity(0);
    }
}

void HudLayer::lightUnderFlipActionNormal()
{
    runFlipLights(normalPattern);
}

// A wave runs along the bulbs and then hands over to the normal pattern. The dark time shrinks by
// as much as the start is delayed, so every bulb takes 0.04 + 0.2 + 0.04 + 0.72 = 1 s and the
// alternation starts in step. The seventh bulb waits 0.72 s and has no dark time left.
void HudLayer::lightUnderFlipActionGrade1()
{
    runFlipLights([](int light) {
        const float turn = static_cast<float>(light) * 0.12f;
        return sequence(delay(turn), flash(0.2f, 0.72f - turn), normalPattern(light));
    });
}

// Five flashes of 0.08 s and a pause of about 0.13 s make one burst. Three bursts last 1.6 s,
// after which the normal pattern resumes.
void HudLayer::lightUnderFlipActionGrade2()
{
    runFlipLights([](int light) {
        const Action burst = sequence(repeat(flash(0, 0), 5), delay(0.4f / 3));
        return sequence(repeat(burst, 3), normalPattern(light));
    });
}

void HudLayer::lightUnderFlipActionGrade3()
{
    runFlipLights([](int) { return forever(flash(0, 0)); });
}

// The light has faded out by 1.44 s, but the sprite is removed only when the longer branch of the
// parallel action ends.
void HudLayer::initRectLightOnce()
{
    addRectLight(*this)->run(
        sequence(parallel(repeat(rectLightRound(), 10), sequence(delay(1.28f), fadeOut(0.16f))), removeSelf()));
}

void HudLayer::initRectLightForever()
{
    addRectLight(*this)->run(forever(rectLightRound()));
}

void HudLayer::initStrongSteam(Vec2 point, float angle, float wait)
{
    const auto puff = addAt(make<Sprite>(), point, Z::StrongSteam, tag::kStrongSteam);
    puff->setBlend(Blend::Additive);
    puff->setRotation(angle);
    puff->run(sequence(delay(wait), CommUtil::AnimationMakeFrameCache("st", "eam", 0, 5, 0.48f), removeSelf()));
}

void HudLayer::initUpSteamOnce(Vec2 point, float angle)
{
    addSteam(*this, "hud_upSteam.png", point, angle)
        ->run(sequence(fadeIn(0.12f), repeat(flicker(0.7f), 11), fadeOut(0.12f), removeSelf()));
}

void HudLayer::initUpSteamForever(Vec2 point, float angle)
{
    // Returning before the voice line means it plays only when a new steam is really added.
    if (m_lasting.upSteams == kMaxLastingUpSteams)
        return;
    ++m_lasting.upSteams;
    sound().voicePlay("vo_score_b");
    addSteam(*this, "hud_upSteam.png", point, angle)->run(sequence(fadeIn(0.12f), forever(flicker(0.7f))));
}

void HudLayer::initMiniSteamOnce(Vec2 point, float angle, float wait)
{
    addSteam(*this, "hud_smallSteam.png", point, angle)
        ->run(sequence(delay(wait), fadeIn(0), repeat(flicker(0.4f), 12), fadeOut(0.12f), removeSelf()));
}

// Runs two endless actions on each sprite. They don't conflict, as flicker changes the scale and
// flash the opacity.
void HudLayer::initMiniSteamForever()
{
    if (std::exchange(m_lasting.miniSteam, true))
        return;
    for (const Vent& vent : kLastingMiniVents) {
        const auto steam = addSteam(*this, "hud_smallSteam.png", vent.point, vent.angle);
        steam->setTag(tag::kLastingSteam);
        steam->run(forever(flicker(0.4f)));
        steam->run(forever(flash(0.8f, 0.4f)));
    }
}

// Two arms tip in turn, each with paste and steam at its spout. Everything repeats on the same
// 3.12 s cycle, so the parts stay together without signalling each other; a change to one duration
// has to be matched in the others.
void HudLayer::initWaterEffect()
{
    addAt(makePicture(kFolder, "hud_Roll_00.png"), fromCentre(0, 484), Z::Trim)
        ->run(forever(sequence(CommUtil::AnimationMakeFromFile(kFolder, "hud_", "Roll", 0, 5, 0.48f), delay(1.08f))));

    for (const Side side : kSides) {
        const bool left = side == Side::Player;
        const Vec2 pivot = fromCentre(onSideOf(side, {-112, 496}));
        addAt(makePicture(kFolder, "hud_rollingani02.png"), pivot, Z::Arm);
        // A rock takes 0.6 + 0.96 = 1.56 s, so two of them fill kCycle. The player's arm tips in
        // the first half and the enemy's in the second.
        const auto rock = [](float degrees) { return sequence(easeInOut(rotateTo(0.6f, degrees)), delay(0.96f)); };
        addAt(makePicture(kFolder, "hud_rollingani01.png"), pivot, Z::Arm)
            ->run(forever(left ? sequence(rock(45), rock(0)) : sequence(rock(0), rock(-45))));

        constexpr float kCycle = 3.12f;
        constexpr float kPour = 0.96f;
        // The pour starts when the arm has finished tipping: 0.6 s for the player, and 1.56 + 0.6
        // = 2.16 s for the enemy.
        const float wait = left ? 0.6f : 2.16f;
        const Vec2 spout = fromCentre(onSideOf(side, {-58, 500}));
        // Captures by copy because it runs long after this loop pass, when spout is gone.
        const auto steam = [=, this] {
            CommUtil::particleMake(*this, particlePath("hud_potSteam.plist"), 0, CommUtil::kFileDuration, spout,
                                   Z::PotSteam, false);
        };
        const auto paste = addAt(makePicture(kFolder, "hud_paste_00.png"), spout, Z::Trim);
        paste->setFlippedX(!left);
        // Fills the rest of the cycle: 3.12 - 0.96 - 0.6 = 1.56 s for the player and about 0 for
        // the enemy, where the max keeps rounding from giving a negative delay.
        paste->run(forever(sequence(delay(wait), call(steam),
                                    CommUtil::AnimationMakeFromFile(kFolder, "hud_", "paste", 0, 7, kPour),
                                    delay(std::max(kCycle - kPour - wait, 0.0f)))));
    }
}

} // namespace pomo
