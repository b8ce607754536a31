/*
 * Shows one position of the track as a face picture with child sprites laid over it. The draw
 * methods change the face and add figures, marks and particles, mostly through `setFace`, `lay`
 * and `spark`. Children that are looked up again, such as fish, ice, star and dimming, carry a
 * tag, and adding a new one first removes the old. Some draw methods wipe all children first and
 * others add to what is there, so the order of calls decides what stays visible.
 */
#include "board/TileSprite.h"

#include "board/Items.h"
#include "board/Track.h"
#include "data/CommData.h"
#include "match/Stage.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "Tile/";
constexpr int kPlainFaces = 4;
// The start's picture is wider than a tile, and stands off its point so as not to touch tile 1.
constexpr int kStartShift = -7;
constexpr float kQuarterTurn = 0.2f;
constexpr float kFreezeSeconds = 0.24f;

Action tileFrames(const std::string& prefix, const std::string& name, int first, int last, float seconds)
{
    return CommUtil::AnimationMakeFromFile(kFolder, prefix, name, first, last, seconds);
}

// The targets are fixed points around the centre, not steps from the last position, so the endless
// loop does not drift. The figure is squashed near the bottom of its path and stretched on the way
// up.
Action hellBob(Vec2 centre)
{
    const auto leg = [centre](float seconds, int y, float scaleX, float scaleY) {
        return parallel(moveTo(seconds, centre + Vec2{0, y}), scaleTo(seconds, scaleX, scaleY));
    };
    return forever(sequence(easeOut(leg(0.4f, -4, 1.1f, 0.9f)), leg(0.56f, -8, 1, 1), easeOut(leg(0.4f, 4, 0.9f, 1.1f)),
                            leg(0.56f, 9, 1, 1)));
}

} // namespace

TileSprite::TileSprite(int position) : m_position(position)
{
    setPosition({getXpositionAtTileNumber(position) + (position == kStartTile ? kStartShift : 0),
                 getYpositionAtTileNumber(position)});
    if (position == kStartTile) {
        setFace("TileStart");
    } else if (position == kGoalTile) {
        setFace("TileGoal");
        addGoalLights();
    } else {
        setPlainFace();
    }
}

// Every login type other than Google gets the `TileFB` picture.
void TileSprite::drawToFriend()
{
    const bool google = CommData::sharedObject().getLoginTYPE() == eLoginTYPE::Google;
    setFace((google ? "TileGG" : "TileFB") + length());
}

void TileSprite::drawToHit()
{
    setFace("TileHit" + length());
}

void TileSprite::drawToGold()
{
    setFace("TileGold" + length());
}

void TileSprite::drawToFever()
{
    logDebug("draw fever tile {}", m_position);
    setFace("TileHeaven");
    lay("heaven_00", Z::Figure, kNoTag, {0, 10})
        ->run(forever(sequence(tileFrames("hea", "ven", 0, 5, 0.4f), tileFrames("hea", "ven", 6, 6, 1))));
    spark("TileHeaven.plist", CommUtil::kFileDuration);
}

// The figure laid by `drawToFever` has no tag, so it is taken off by removing all children.
void TileSprite::drawToUsedFever()
{
    removeAllChildren();
    setFace("TileHeaven");
}

void TileSprite::drawToHell()
{
    setFace("TileHell");
    lay("TileHellaura", Z::Figure)->run(forever(rotateBy(5, 360)));
    lay("TileHellcha", Z::Figure)->run(hellBob(size().centre()));
}

// The photo lies between the face and the album frame, which has the higher `Z`.
void TileSprite::drawToOpenFriend(const Ref<Sprite>& photo, Side opener)
{
    setFace("TileFBClear");
    addAt(photo, size().centre(), Z::Photo);
    lay((opener == Side::Player ? "TileFBAlbum1p" : "TileFBAlbum2p") + length(), Z::Overlay);
}

// Whatever lay on the tile goes first, including fish, ice and star. A copied item gets its marks
// at once but no icon; `addItemIcon` supplies that later.
void TileSprite::drawToItem(const std::string& name, Side owner, ItemArrival arrival)
{
    removeAllChildren();
    setFace("TileItem" + length());
    if (arrival != ItemArrival::Copied)
        addAt(makeItemIcon(name), size().centre(),
              arrival == ItemArrival::PlacedByComputer ? Z::ComputerIcon : Z::Icon);
    // `checkNeutralItem` also adds the bulb, so it must stay the first operand: after the owner
    // test, neutral items of the player would get no bulb. A neutral item never gets hostile
    // marks, whoever owns it.
    if (!checkNeutralItem(name) && owner == Side::Enemy)
        addHostileMarks(arrival == ItemArrival::Copied);
}

void TileSprite::addItemIcon(const std::string& name)
{
    addAt(makeItemIcon(name), size().centre(), Z::Icon);
}

bool TileSprite::checkNeutralItem(const std::string& name)
{
    const bool neutral = classOf(itemNamed(name)) == ItemClass::Neutral;
    if (neutral)
        addNeutralBulb();
    return neutral;
}

// Fish are wiped too and not drawn again here; that takes a call to `drawToNormalWithFish`.
void TileSprite::drawToNormal()
{
    removeAllChildren();
    setPlainFace();
    spark("eff_itemDestroy_exp.plist", 0.4f);
}

// The first half turns from 0 to 90 degrees, where the face cannot be seen and can be changed. The
// second starts at 270 and turns 90 more, so the new face ends upright at 360 and not mirrored.
Action TileSprite::flip(std::function<void()> changeFace)
{
    return sequence(flipAbout(kQuarterTurn, 0, 90), call(std::move(changeFace)), flipAbout(kQuarterTurn, 270, 90));
}

void TileSprite::drawTileEffect()
{
    spark("eff_cardflip.plist", CommUtil::kFileDuration, true);
}

// Replaces the fish already shown, so `count` is the new total and not an addition.
void TileSprite::drawToNormalWithFish(int count, bool regrown)
{
    removeFishOnNormal();
    const auto fish = lay("TileMini" + std::to_string(count), regrown ? Z::RegrownFish : Z::Fish, Tag::Fish);
    // Under a star the fish is added but stays hidden until `changeToNormal` shows it.
    fish->setVisible(!child(Tag::Star));
    fish->setOpacity(0);
    // The bounce in size takes 0.16 seconds, while the fade goes on to 0.4.
    fish->run(parallel(sequence(scaleTo(0.08f, 1.2f), scaleTo(0.04f, 0.8f), scaleTo(0.04f, 1)), fadeIn(0.4f)));
}

void TileSprite::removeFishOnNormal()
{
    removeChild(Tag::Fish);
}

void TileSprite::drawFishHit()
{
    spark("eff_randomBasicHit.plist", 0.15f);
}

void TileSprite::drawRestingFish(float wait)
{
    const auto fish = addAt(makeFireworksFish(), size().centre(), Z::RestingFish, Tag::Overlay);
    fish->setOpacity(0);
    // The fish appears at once after the wait, as the fade takes no time.
    fish->run(sequence(delay(wait), fadeIn(0)));
}

// Freezing again replaces the ice and starts its animation afresh. The pictures are the `Long`
// ones on a corner and the `Normal` ones elsewhere.
void TileSprite::freeze()
{
    removeChild(Tag::Ice);
    const std::string shape = length("Normal");
    lay("TileFreeze" + shape + "_01", Z::Ice, Tag::Ice)->run(tileFrames("TileFreeze", shape, 1, 3, kFreezeSeconds));
}

// Without ice `melted` is never called, so nothing that must happen may depend on it alone.
void TileSprite::thaw(std::function<void()> melted)
{
    Node* ice = child(Tag::Ice);
    if (!ice)
        return;
    // The freezing animation may still be running and would compete with the reverse one.
    ice->stopActions();
    ice->run(
        sequence(CommUtil::ReverseAnimationMakeFromFile(kFolder, "TileFreeze", length("Normal"), 3, 1, kFreezeSeconds),
                 call(std::move(melted)), removeSelf()));
}

void TileSprite::dim(bool feverTile)
{
    undim();
    // Start and goal are not tiles and take the `Wide` shape. On a corner the result is `Long`
    // even for a fever tile.
    const std::string shape = isTile(m_position) ? length(feverTile ? "Heaven" : "Normal") : "Wide";
    lay("TileDim" + shape, Z::Dim, Tag::Dim);
}

void TileSprite::undim()
{
    removeChild(Tag::Dim);
}

// The fish is hidden, not removed, so that `changeToNormal` can bring it back with its count
// unchanged.
void TileSprite::changeToStar(const char* picture)
{
    removeChild(Tag::Star);
    addAt(makePicture("fever/", picture), size().centre(), Z::Star, Tag::Star);
    if (Node* fish = child(Tag::Fish))
        fish->setVisible(false);
}

void TileSprite::changeToNormal()
{
    removeChild(Tag::Star);
    if (Node* fish = child(Tag::Fish))
        fish->setVisible(true);
}

std::string TileSprite::length(const char* otherwise) const
{
    return checkLongTile(m_position) ? "Long" : otherwise;
}

void TileSprite::setFace(const std::string& name)
{
    setPicture(picturePath(kFolder, name + ".png"));
}

// Off the corners one of four faces, 0 to 3, is drawn at random, so a tile may look different
// after each call.
void TileSprite::setPlainFace()
{
    setFace("TileNormal" + (checkLongTile(m_position) ? length() : std::to_string(randomBelow(kPlainFaces))));
}

Ref<Sprite> TileSprite::lay(const std::string& name, Z z, Number tag, Vec2 offset)
{
    return addAt(makePicture(kFolder, name + ".png"), size().centre() + offset, z, tag);
}

void TileSprite::spark(const char* particles, float seconds, bool additive)
{
    burst(*this, particlePath(particles),
          {.at = size().centre(), .seconds = seconds, .z = Z::Icon, .additive = additive});
}

void TileSprite::addGoalLights()
{
    constexpr int kFirstLightTag = 401;
    constexpr float kBeat = 0.32f;
    constexpr int kBeatsPerRound = 4;
    // The points run round the edge of the goal, so that lights next to each other in the list are
    // neighbours on the picture.
    constexpr auto kLights =
        std::to_array<Vec2>({{29, -29}, {5, -29}, {-18, -29}, {-18, 0}, {-18, 27}, {5, 27}, {29, 27}, {29, 0}});

    // One round lasts 1.28 seconds: 0.32 to light up, then dark for the other three beats.
    const Action pulse = forever(sequence(fadeIn(kBeat), fadeOut(0), delay(kBeat * (kBeatsPerRound - 1))));
    for (int i = 0; i < std::ssize(kLights); ++i) {
        const auto light = lay("TileGoalLight", Z::GoalLight, kFirstLightTag + i, kLights[i]);
        light->setBlend(Blend::Additive);
        light->setOpacity(0);
        // Lights 0 and 4 start at once, 1 and 5 after 0.32 seconds, and 3 and 7 after 0.96. Two
        // opposite lights are thus lit together and seem to run round the goal. Zero opacity keeps
        // a light dark until its first turn.
        light->run(sequence(delay(kBeat * static_cast<float>(i % kBeatsPerRound)), pulse));
    }
}

void TileSprite::addNeutralBulb()
{
    const std::string bulb = "Bulb" + length();
    lay("TileItem" + bulb, Z::Overlay, Tag::Overlay)->run(forever(tileFrames("TileItem", bulb, 0, 5, 0.6f)));
}

// The siren and the beam get tags only when `findable` is set; otherwise they cannot be looked up
// by tag.
void TileSprite::addHostileMarks(bool findable)
{
    constexpr float kRest = 0.28f;
    const auto blink = lay("TileEnemy" + length(), Z::Overlay, Tag::Overlay);
    blink->setOpacity(0);
    // One cycle lasts 0.28 + 3 × 0.08 = 0.52 seconds. The beam below also takes 0.28 + 0.24 =
    // 0.52, so the two stay in step; a change to one needs the same change in the other.
    blink->run(forever(sequence(delay(kRest), fadeIn(0.08f), delay(0.08f), fadeOut(0.08f))));

    const Vec2 top{-20, checkLongTile(m_position) ? 49 : 33};
    lay("TileEnemyItemSiren", Z::Icon, findable ? static_cast<Number>(Tag::Siren) : kNoTag, top);
    const auto beam = lay("TileEnemyWarnBeam", Z::Beam, findable ? static_cast<Number>(Tag::Beam) : kNoTag, top);
    beam->setBlend(Blend::Additive);
    beam->setOpacity(0);
    // The beam is visible for the first 0.16 seconds of its 0.24 second sweep, and springs back to
    // 0 degrees while dark.
    beam->run(forever(sequence(delay(kRest), parallel(sequence(rotateTo(0.24f, 160), rotateTo(0, 0)),
                                                      sequence(fadeIn(0.08f), fadeOut(0.08f))))));
}

Ref<Sprite> makeItemIcon(const std::string& name)
{
    return make<Sprite>(boardItemPicture(name));
}

Ref<Sprite> makeFireworksFish()
{
    return makePicture("effect/fireworks/", "firedropfish.png");
}

} // namespace pomo
