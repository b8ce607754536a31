/*
 * Shows the level-up and rank-change popups, which share one way of opening and closing.
 * openCelebration() adds a dimmer and the popup, lets it grow, and records it in m_celebration,
 * which the lobby's locks read to disable everything behind it. The animated parts are added by a
 * timer, once the popup has grown. closeCelebration() clears that record, gives the buttons back,
 * shrinks the popup and moves the start-up queue on with popupNext().
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/LobbyRules.h"

namespace pomo {

namespace {

constexpr char kLevelFolder[] = "main/levelup/";
constexpr char kRankFolder[] = "main/rankchange/";
constexpr float kGrowSeconds = 0.2f;
// Longer than the 0.2 seconds of shrinking, so the dimmer outlasts the popup.
constexpr float kDimmerGoneAfter = 0.3f;
// Lets levelup_character() find the sprite that addLevelupStage() placed.
constexpr int kCharacterTag = 100;

void addCloseButton(Layer& popup, Vec2 offset, Callback<Button&> close)
{
    addButton(popup, picturePath(kRankFolder, "rc_btn_close.png"), fromCentre(offset), std::move(close), 3);
}

void addLevelupStage(Layer& popup, int level)
{
    popup.addAt(makePicture(kLevelFolder, "levelup_bg_01.png"), fromCentre(2, 0));
    popup.addAt(makePicture(kLevelFolder, "levelup_bg_02.png"), fromCentre(2, 0), 2)->run(forever(blink(1, 4)));
    popup.addAt(makePicture(kLevelFolder, "levelup_bluelight.png"), fromCentre(0, 40), 3);

    const auto character =
        popup.addAt(makePicture(kLevelFolder, "levelup_character.png"), fromCentre(0, -157), 3, kCharacterTag);
    // Scaling from the bottom edge keeps the feet in place while the squashed figure stretches
    // upwards.
    character->setAnchor(anchor::kBottom);
    character->setScale(0.85f, 0.6f);

    // Only displays the reward. Level 49 shows 300 gold and 1 ruby, level 50 shows 30000 and 300.
    const auto [gold, rubies] = levelUpReward(level);
    for (const auto& [amount, y] : {std::pair{gold, -316}, {rubies, -384}})
        popup.addAt(makeLabel(std::to_string(amount), Font::Display, 32, {170, 200, 240}), fromCentre(30, y), 3)
            ->setShadow();
}

void levelup_character(Layer& popup)
{
    const auto step = [](float seconds, float y, float scaleX, float scaleY) {
        return parallel(moveTo(seconds, fromCentre(0, y)), scaleTo(seconds, scaleX, scaleY));
    };
    // Springs up, sinks slightly too low, and settles after 0.28 seconds at full size on the spot
    // where it was placed.
    popup.child(kCharacterTag)
        ->run(sequence(step(0.08f, -145, 0.86875f, 1.05f), step(0.08f, -162, 1.02f, 0.98f), step(0.12f, -157, 1, 1)));
}

void levelup_title(Layer& popup)
{
    const auto step = [](float seconds, float scale, float degrees) {
        return parallel(scaleTo(seconds, scale), rotateTo(seconds, degrees));
    };
    const auto title = popup.addAt(makePicture(kLevelFolder, "levelup_title.png"), fromCentre(-93, 394), 3);
    title->setScale(0);
    title->run(sequence(step(0.24f, 0.45f, -45), step(0.12f, 1.1f, 0), step(0.08f, 1, 0)));

    const auto light = popup.addAt(makePicture("highscore/", "highscore_light.png"), fromCentre(-200, 450), 4);
    light->setBlend(Blend::Additive);
    light->setScale(0);
    // Grows and turns for 0.72 seconds, then fades out in 0.12. The sprite stays in the popup,
    // invisible, until that is removed.
    light->run(sequence(step(0.36f, 0.5f, 0), step(0.12f, 1, 30), step(0.24f, 1, 90),
                        parallel(step(0.12f, 0.5f, 120), fadeOut(0.12f))));
}

void levelup_label(Layer& popup, int level)
{
    const auto number =
        popup.addAt(makeLabel(std::to_string(level), Font::Display, 120, ink::kOrange), fromCentre(133, 388), 3);
    number->setOpacity(0);
    // Three sequences run side by side for size, angle and opacity. The number stays hidden for
    // 0.28 seconds, which covers most of its first shrinking, and is fully visible at 0.32, when
    // the bounce to 1.1 begins. The step of zero seconds jumps from 0.8 to 1.2 for a last pop
    // before it settles at 1.
    number->run(sequence(scaleTo(0.32f, 0.45f), scaleTo(0.12f, 1.1f), scaleTo(0.28f, 0.8f), scaleTo(0, 1.2f),
                         scaleTo(0.08f, 1)));
    number->run(sequence(rotateTo(0.32f, 45), rotateTo(0.12f, 0)));
    number->run(sequence(delay(0.28f), fadeIn(0.04f)));
}

// The index counts from 0 and must be in the friend list, as the entry is used unchecked. The bar
// shows it as a rank from 1, so index 4 reads 5.
Ref<Sprite> makeRankBar(std::string_view picture, int friendIndex)
{
    const auto entry = CommData::sharedObject().getFriendDicAtIndex(friendIndex);
    auto bar = makePicture(kRankFolder, picture);
    bar->addAt(makeLabel(std::to_string(friendIndex + 1), Font::Display, 70, ink::kYellow), {76, 112})->setMaxWidth(96);
    bar->addAt(makeProfilePhoto(*entry, {100, 100}), {196, 140});
    bar->addAt(CommUtil::pomoMake(item::kBomb, hat::kGlass, 0.4f), {196, 56});
    bar->addAt(makeLabel(entry->getText(key::kName), Font::Bold, 32, ink::kAmber, anchor::kRight), {486, 152})
        ->setMaxWidth(210);
    bar->addAt(makeLabel(CommUtil::commaMake(entry->getInt(key::kWeekScore)), Font::Display, 40, ink::kCream,
                         anchor::kRight),
               {486, 80})
        ->setMaxWidth(210);
    return bar;
}

// Starts at the lower place, overshoots to 178, dips to 161 and rests at 166, exactly where
// rc_downbar() starts. The two share the 0.3-second delay and the 0.2 and 0.12-second moves, so a
// change of timing here needs the same there.
void rc_upbar(Layer& popup, int playerIndex)
{
    popup.addAt(makeRankBar("rc_upbar.png", playerIndex), fromCentre(0, -131), 2)
        ->run(sequence(delay(0.3f), moveTo(0.2f, fromCentre(22, 38)), moveTo(0.12f, fromCentre(0, 178)),
                       moveTo(0.04f, fromCentre(0, 161)), moveTo(0.08f, fromCentre(0, 166))));
}

void rc_downbar(Layer& popup, int overtakenIndex)
{
    // Leans left and shrinks to 0.9 while the other bar leans right, so the two seem to pass each
    // other, then takes the lower place at full size.
    popup.addAt(makeRankBar("rc_downbar.png", overtakenIndex), fromCentre(0, 166), 2)
        ->run(sequence(delay(0.3f), parallel(moveTo(0.2f, fromCentre(-22, 0)), scaleTo(0.2f, 0.9f)),
                       parallel(moveTo(0.12f, fromCentre(0, -131)), scaleTo(0.12f, 1))));
}

} // namespace

void MainScene::openCelebration(const Ref<Layer>& popup, LobbyTag tag)
{
    // Rows that a reload makes meanwhile have not been disabled.
    add(makeBackdrop(), LobbyZ::Dimmer, LobbyTag::Dimmer)->swallowTouches();
    add(popup, LobbyZ::Modal, tag);
    popup->setScale(0);
    popup->run(scaleTo(kGrowSeconds, 1));
    // Must be set before applyLocks(), which asks modalPopup() where to stop, and after the popup
    // has become a child, or the walk would not meet it.
    m_celebration = popup;
    applyLocks();
}

void MainScene::closeCelebration()
{
    // Needs an open celebration, as the pointer is used unchecked. Clearing it first means that
    // the popup no longer counts as modal while it shrinks; the lobby still holds it as a child
    // until removeSelf().
    Layer& popup = *std::exchange(m_celebration, {});
    playClickSound();
    MenuStatusOn();
    // The close button would answer a second tap while it shrinks.
    popup.add(make<Node>(), LobbyZ::Top)->swallowTouches();
    popup.run(sequence(scaleTo(kGrowSeconds, 0), removeSelf()));

    // The next celebration brings a dimmer of its own.
    Node& dimmer = *child(LobbyTag::Dimmer);
    // Without its tag, the old dimmer cannot be found in place of the new one during the 0.3
    // seconds it lingers, as popupNext() may open another popup at once.
    dimmer.setTag(kNoTag);
    dimmer.run(sequence(delay(kDimmerGoneAfter), removeSelf()));
    popupNext();
}

void MainScene::initLevelup()
{
    CommSnd::sharedObject().voicePlay("vo_gameover_07_a");
    CommSnd::sharedObject().effectPlay("se_gameover_07");

    const int level = CommData::sharedObject().getUserLevel();
    const auto popup = make<Layer>();
    addLevelupStage(*popup, level);
    addCloseButton(*popup, {0, -500}, [this] { removeLevelup(); });
    openCelebration(popup, LobbyTag::LevelUp);
    // The quest request goes out as the popup opens, and levelupAccept() follows once it has
    // grown.
    levelupQuestInit();

    popup->runAfter(kGrowSeconds, [this, &stage = *popup, level] {
        levelup_character(stage);
        levelup_title(stage);
        levelup_label(stage, level);
        levelupAccept();
    });
}

void MainScene::removeLevelup()
{
    // Also called by the timer in initLevelup(), so a popup closed after growing has called it
    // twice.
    levelupAccept();
    closeCelebration();
}

void MainScene::initRankchange()
{
    CommSnd::sharedObject().voicePlay("vo_gameover_04_01_a");

    const auto popup = make<Layer>();
    popup->addAt(makePicture(kRankFolder, "rc_bg.png"), fromCentre(2, 0));
    addCloseButton(*popup, {192, -359}, [this] { removeRankchange(); });
    openCelebration(popup, LobbyTag::RankChange);

    popup->runAfter(0.5f, [&board = *popup] {
        // The index is read when the bars are drawn, not when the popup opens. The overtaken
        // player is the next in the list: with the player at index 3, the bars read 4 and 5.
        const int playerIndex = CommData::sharedObject().getPlayerIndex();
        rc_upbar(board, playerIndex);
        rc_downbar(board, playerIndex + 1);
    });
}

void MainScene::removeRankchange()
{
    // A tap during a flip or a logout is ignored, and the popup stays open for another.
    if (!isBusy())
        closeCelebration();
}

} // namespace pomo
