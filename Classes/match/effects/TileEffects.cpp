/*
 * Animates tiles and cards on the match stage by adding nodes and giving them timed actions. The
 * functions return at once and keep no state; where a sequence ends in removeSelf(), the node
 * clears itself away. Parts that must meet on screen are synchronised by delays and durations that
 * add up to the same moment, so changing one time means recomputing those that run beside it.
 */
#include "match/effects/TileEffects.h"

#include "board/BackgroundLayer.h"
#include "data/Keys.h"
#include "match/effects/ItemEffects.h"
#include "match/effects/ScoreEffects.h"

namespace pomo {
namespace {

constexpr char kFriendFolder[] = "friend/";

void addFriendStars(Node& card)
{
    struct Star {
        Vec2 at;
        float wait;
    };
    // The waits fall as x rises, so the stars pop up from right to left.
    constexpr Star kStars[]{{{-130, 96}, 0.25f}, {{0, 130}, 0.17f}, {{130, 96}, 0.08f}};

    int number = 0;
    for (const Star& star : kStars) {
        const auto holder = card.addAt(scaled(make<Node>(), 0), star.at);
        // The increment picks the shadow's number and the next line reuses it, so a holder's
        // shadow and star match.
        holder->addAt(makePicture(kFriendFolder, frameName("fb_", "shd", ++number)), {4, -6});
        holder->add(makePicture(kFriendFolder, frameName("fb_", "star", number)));
        holder->run(sequence(delay(star.wait), scaleTo(0.12f, 1.25f), scaleTo(0.08f, 1)));
        burst(card, picturePath(kFriendFolder, "star_EFF_facebook.plist"),
              {.at = star.at, .wait = star.wait, .seconds = 0.6f});
    }
}

void effectFriendScore(Node& stage, int amount)
{
    // Any larger, the fish would cover the friend's name.
    constexpr float kFishScale = 0.6f;
    const auto label = makeScoreLabel(gain(amount), 70, {255, 126, 0});
    label->setOutline(kWhite, 4);
    const auto fish = scaled(makeScoreFish(label, kFishScale), 0);
    // The rise starts after 0.64 + 0.12 + 0.08 + 0.44 = 1.28 seconds and ends at 1.8; removal
    // follows at 1.92.
    stage.addAt(fish, fromCentre(0, -295), MatchZ::Banner)
        ->run(sequence(delay(0.64f), scaleTo(0.12f, 1.2f), scaleTo(0.08f, 1), delay(0.44f),
                       call([] { sound().effectPlay("se_friend"); }),
                       parallel(moveTo(0.52f, fromCentre(0, 406)), scaleTo(0.52f, 0.7f)), delay(0.12f), removeSelf()));
    // Fading from 1.8 to 1.92 seconds ends just as the fish is removed; a longer delay would cut
    // the fade short.
    for (const auto& part : fish->children())
        part->run(sequence(delay(1.8f), fadeOut(0.12f)));
}

} // namespace

void effectFriendCard(Node& stage, const Dictionary& entry, int amount)
{
    const auto card = stage.addAt(scaled(make<Node>(), 0), fromCentre(0, 36), MatchZ::Card);
    // Lasts 0.17 + 0.16 + 1.25 + 0.17 + 0.17 = 1.92 seconds, as long as the fish. Panel, photo,
    // name and stars are its children and go with it.
    card->run(sequence(scaleTo(0.17f, 1.1f), scaleTo(0.16f, 1), delay(1.25f), scaleTo(0.17f, 1.1f), scaleTo(0.17f, 0),
                       removeSelf()));
    card->addAt(makePicture(kFriendFolder, "fb_pannel.png"), {0, -72});
    card->addAt(makeProfilePhoto(entry, Size{204, 204}), {2, -144});
    card->addAt(makeLabel(entry.getText(key::kName), Font::Bold, 30, kBlack), {2, -268})->setMaxWidth(240);
    addFriendStars(*card);
    card->addAt(transparent(makePicture(kFriendFolder, "fb_congratuation.png")), {0, 16})
        ->run(sequence(delay(0.33f), fadeIn(0.16f)));

    burst(stage, particlePath("common_king_pie_particle.plist"),
          {.at = fromCentre(0, -238), .wait = 1.3f, .seconds = 0.25f});
    effectFriendScore(stage, amount);
}

void effectGoldCard(Node& stage, int tile, GoldCard card)
{
    sound().effectPlay(card == GoldCard::Blank ? "se_card_02" : "se_card_01");
    if (card == GoldCard::Blank)
        sound().voicePlay("vo_card_09_c");

    const Vec2 point = BackgroundLayer::pointOf(tile);
    // The longer parallel action takes 0.2 seconds, so the tile is gone when the card's own 0.2
    // second delay ends.
    stage.addAt(makePicture("Tile/", checkLongTile(tile) ? "TileGoldLong.png" : "TileGold.png"), point, MatchZ::Effect)
        ->run(sequence(parallel(moveBy(0.12f, {0, -95}), flipAbout(0.2f, 0, 90)), removeSelf()));

    const auto holder = stage.addAt(make<Node>(), point, MatchZ::Caption);
    holder->add(makePicture("goldcard/", "goldcard_bg.png"));
    // The enumerator's number is part of the file name, so renumbering GoldCard changes the
    // picture that is loaded.
    holder->add(makePicture("goldcard/", fmt::format("goldcard_text{}.png", static_cast<int>(card))));
    // Zero width hides the card until its delay is over.
    holder->setScale(0, 0.3f);
    holder->setRotation(15);
    holder->run(sequence(delay(0.2f), parallel(moveTo(0.12f, kCanvasCentre), scaleTo(0.12f, 1), rotateTo(0.12f, 0)),
                         scaleTo(0.12f, 1.1f), scaleTo(0.12f, 1), delay(1.3f), removeSelf()));
}

void effectItemFeverMove(Node& stage, Vec2 fever)
{
    effectHole(stage, fever, "ingame_feverHole.png", "feverMoveMagnet.plist", 1.56f);
}

void effectItemHellAdd(Node& stage, Vec2 tile)
{
    glow(stage.addAt(ingamePicture("ingame_helladdtileEff.png"), tile, MatchZ::Hole), 0.36f, 0.08f, 0.72f, 0.28f);

    // Flames start at 0, 0.08, 0.16 and 0.24 seconds, from left to right. The glow's 0.08 + 0.28 +
    // 0.24 equals the 0.6 seconds of the rise.
    float wait = 0;
    for (const int x : {-38, -18, 5, 22}) {
        const auto flame = stage.addAt(ingamePicture("ingame_helladdfire.png"), tile + Vec2{x, -10}, MatchZ::Hole);
        flame->run(sequence(delay(wait), parallel(moveBy(0.6f, {0, 50}), scaleTo(0.6f, 0.7f, 1.3f))));
        glow(flame, wait, 0.08f, 0.28f, 0.24f);
        wait += 0.08f;
    }
    burst(stage, particlePath("card_hellFire_sml.plist"), {.at = tile, .seconds = 0.6f, .z = MatchZ::Hole});
    burst(stage, particlePath("card_hellFireBig.plist"),
          {.at = tile, .wait = 0.36f, .seconds = 0.6f, .z = MatchZ::Hole});
}

} // namespace pomo
