/*
 * Assembles a piece from stacked sprites and gives it its standing pose, moods and beatings. Two
 * levels of animation work side by side: the sprites in `m_parts` play frames through `play`,
 * while the layer itself carries movement and delayed calls. Stopping the parts therefore leaves a
 * move running, and only `halt` ends both. The position on the track is kept in `m_currentTile`,
 * which `refreshPosition` derives from where the layer is drawn.
 */
#include "board/PomoLayer.h"

#include "board/BackgroundLayer.h"
#include "data/Items.h"
#include "match/Stage.h"

namespace pomo {
namespace {

// These indices depend on the order of the `addPart` calls in `initPomoSprite`. The hat comes last
// because it may be absent.
constexpr size_t kBlanket = 0;
constexpr size_t kBody = 1;

} // namespace

Action PomoLayer::Part::frames(const std::string& name, int first, int last, float seconds) const
{
    return first <= last ? CommUtil::AnimationMakeFrameCache(prefix, name, first, last, seconds)
                         : CommUtil::ReverseAnimationMakeFrameCache(prefix, name, first, last, seconds);
}

Action PomoLayer::Part::frame(const std::string& name, int number, float seconds) const
{
    return frames(name, number, number, seconds);
}

PomoLayer::PomoLayer(BackgroundLayer& board, Side side, const std::string& blanket, const std::string& hat)
    : m_tileInfoLayer(board), m_side(side)
{
    initPomoSprite(blanket, hat);
}

void PomoLayer::initPomoSprite(const std::string& blanket, const std::string& hat)
{
    // The creature stands at the layer's origin, and has to squash about itself.
    setAnchor(anchor::kBottomLeft);
    setPosition(BackgroundLayer::pointOf(kStartTile));
    addPart("BaseFoward_00.png", blanket, Z::Blanket);
    addPart("BaseToFoward_00.png", sideName(m_side), Z::Body);
    if (hat != hat::kNone)
        addPart("BaseDeco.png", hat, Z::Deco);
    setDefaultPomo();
}

void PomoLayer::addPart(const char* basePicture, std::string prefix, Z z)
{
    m_parts.push_back({add(make<Sprite>(sharedPath("Chracter/", basePicture)), z), std::move(prefix)});
}

Size PomoLayer::frameSize() const
{
    return m_parts[kBlanket].sprite->size();
}

void PomoLayer::setBossFace()
{
    // The tint outlasts pose changes, since `setDefaultPomo` does not touch the colour.
    m_parts[kBody].sprite->setColor({220, 0, 0});
}

// Resets the parts only. The layer's own scale, position and actions are left alone, so this can
// be called in the middle of a move.
void PomoLayer::setDefaultPomo()
{
    for (const Part& part : m_parts) {
        part.sprite->stopActions();
        part.sprite->setScale(1);
        part.sprite->setPosition({});
        part.sprite->setSheetFrame(part.prefix + "ToFoward_00.png");
    }
}

void PomoLayer::halt()
{
    stopActions();
    setScale(1);
    // A cut `blink` could otherwise leave the piece hidden, just as a cut squash could leave the
    // layer's scale off 1.
    setVisible(true);
    setDefaultPomo();
    m_move = {};
}

// Does not stop what the parts are already running; callers that replace a loop call `stopParts`
// or `setDefaultPomo` first. The result is the length of the last part's animation, so a pose
// should take equally long for all parts where the caller uses it.
float PomoLayer::play(const Pose& pose)
{
    float seconds = 0;
    for (const Part& part : m_parts) {
        Action animation = pose(part);
        seconds = animation.duration();
        part.sprite->run(std::move(animation));
    }
    return seconds;
}

float PomoLayer::aniGenerator(const std::string& name, int first, int last, float seconds)
{
    return play([&](const Part& part) { return part.frames(name, first, last, seconds); });
}

void PomoLayer::stopParts()
{
    for (const Part& part : m_parts)
        part.sprite->stopActions();
}

void PomoLayer::moveToTileNum(int position)
{
    setPosition(BackgroundLayer::pointOf(position));
    setDefaultPomo();
    refreshPosition();
}

void PomoLayer::refreshPosition()
{
    // Needed after moves by an offset, such as a fall of one row, where the new tile number is not
    // known beforehand.
    m_currentTile = m_tileInfoLayer.getTileIndexWithPosition(position());
}

void PomoLayer::returnToStart()
{
    moveToTileNum(kStartTile);
    run(blink(1, 4));
}

void PomoLayer::feelRandom()
{
    struct Mood {
        const char* name;
        int lastFrame;
        float seconds;
    };
    constexpr auto kMoods = std::to_array<Mood>({
        {"Sleepy", 34, 1.47f},
        {"Sneeze", 16, 0.72f},
        {"Trembling", 16, 0.72f},
        {"Waiting", 16, 0.72f},
        {"Happy", 16, 0.72f},
    });

    // The body stands for all parts here, because `play` starts them together.
    const Mood& mood = kMoods[randomBelow(std::ssize(kMoods))];
    // A piece that is being knocked down or beaten has no time to be idle.
    if (!m_parts[kBody].sprite->hasActions())
        aniGenerator(mood.name, 0, mood.lastFrame, mood.seconds);
}

void PomoLayer::feelJoy()
{
    aniGenerator("Joyful", 0, 12, 0.5f);
}

void PomoLayer::feelSad()
{
    aniGenerator("Sad", 0, 12, 0.5f);
}

void PomoLayer::randomBeat()
{
    playBeat(0, 0.1f);
    spark("eff_randomBasicHit.plist", 0.08f);
}

void PomoLayer::randomBigBeat()
{
    stopParts();
    playBeat(1, 0.05f);
    spark("eff_randomBigHit.plist", 0.15f);
}

// One picture serves every body and blanket; only the hats have their own.
void PomoLayer::playBeat(int frame, float seconds)
{
    play([&, this](const Part& part) {
        const std::string prefix = part.sprite->z() == static_cast<int>(Z::Deco) ? part.prefix : "pupple";
        const auto shown = [&](float time, float share) {
            return CommUtil::AnimationMakeFromFile("Beat/", prefix, "Beat", frame, frame, time, share);
        };
        // `setDefaultPomo` resets all parts, not just the one whose sequence has ended. The `this`
        // is captured by value because the call runs long after `playBeat` has returned.
        return sequence(shown(0.01f, 1), shown(seconds, 0.8f), call([this] { setDefaultPomo(); }));
    });
}

void PomoLayer::spark(const char* particles, float seconds)
{
    burst(*this, particlePath(particles), {.seconds = seconds, .z = Z::Spark, .scale = 2});
}

void PomoLayer::randomBeatByEnemy()
{
    const Action squeeze = scaleTo(0.04f, 0.8f);
    // The pulses take 0.56 seconds and end at scale 1, while the frames run for 1.04. The last
    // frame of the fall then stays until another pose replaces it.
    const Action pulses =
        sequence(scaleTo(0.08f, 1), repeat(sequence(squeeze, scaleTo(0.04f, 1)), 4), squeeze, scaleTo(0.12f, 1));
    play([&](const Part& part) {
        return parallel(sequence(delay(0.12f), part.frame("Fall", 7, 0.76f), part.frames("Fall", 8, 11, 0.16f)),
                        pulses);
    });
}

} // namespace pomo
