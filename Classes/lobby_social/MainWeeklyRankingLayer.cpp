/*
 * Shows last week's result: the player, the ranking table, the reward and a medal. The constructor
 * builds the parts that stand still and sets a short timer, which then reads the player's rank and
 * starts the animations. Ranks 1 to 3 get a stamped medal with sparkles and particles, and any
 * other rank gets a plain medal with its number on it. On closing, the lobby is told, if it is
 * running.
 */
#include "lobby_social/MainWeeklyRankingLayer.h"

#include "data/CommData.h"
#include "lobby/LobbyRules.h"
#include "lobby/MainScene.h"
#include "lobby/TableScroll.h"
#include "lobby_social/WeeklyTableDataSource.h"

namespace pomo {

namespace {

constexpr char kFolder[] = "main/weekryranking/";
constexpr int kPomoTag = 555;
constexpr int kTableTag = 3000;
constexpr int kBurstTag = 5004;
constexpr int kDetailZ = 4;
// Both the number in the plain medal's picture names and the first rank without a medal of its
// own.
constexpr int kPlainMedal = 4;
constexpr Vec2 kRibbon{117, 188};

// Swells to 1.7, drops to 0.8 and settles at 1, in 0.32 + 0.12 + 0.12 = 0.56 seconds. stampMedal
// passes the same 0.56 to its particles, so the two should change together.
Action stamp()
{
    return sequence(scaleTo(0.32f, 1.7f), scaleTo(0.12f, 0.8f), scaleTo(0.12f, 1));
}

Action appear(float wait, float seconds)
{
    return sequence(delay(wait), fadeIn(seconds));
}

} // namespace

MainWeeklyRankingLayer::MainWeeklyRankingLayer()
{
    setKeyboardEvent(*this);
    removeCloseBtn();
    content().addAt(makePicture(kFolder, "rankweek_bg02.png"), fromCentre(0, -10));
    content().addAt(makePicture(kFolder, "rankweek_bg.png"), kCanvasCentre);
    addPlayer();
    addButton(
        content(), picturePath(kFolder, "comon_btn_ok.png"), fromCentre(161, -383), [this] { removePopupLayer(); }, 10);
    weeklyRankTable();
    // The timer lets the constructor finish before the rank is read and the animations start.
    runAfter(0.01f, [this] { showReward(CommData::sharedObject().getPlayerRank()); });
}

void MainWeeklyRankingLayer::onClosing()
{
    if (auto* lobby = runningLobby<MainScene>())
        lobby->onWeeklyResultClosed();
}

void MainWeeklyRankingLayer::addPlayer()
{
    const CommData& data = CommData::sharedObject();
    const auto player = data.getPlayerDic();
    content().addAt(CommUtil::pomoMakeWithAnimation(player->getText(key::kBlanketType), player->getText(key::kPomoType),
                                                    0.65f, Idle::Blink),
                    fromCentre(-150, 216), kDetailZ, kPomoTag);
    content().addAt(makeLabel(std::to_string(data.getUserLevel()), Font::ExtraBold, 24, ink::kMint, anchor::kLeft),
                    fromCentre(-113, 295), kDetailZ);
    const std::string nickname = data.platformGetUserInfoDictionary()->getText(key::kNickname);
    content()
        .addAt(makeLabel(nickname, Font::ExtraBold, 24, ink::kMint), fromCentre(-150, 90), kDetailZ)
        ->setMaxWidth(220);
}

void MainWeeklyRankingLayer::weeklyRankTable()
{
    const auto table = make<TableView>(make<WeeklyTableDataSource>(), Size{570, 330}, TableView::Direction::Vertical);
    content().addAt(table, fromCentre(-285, -330), 6, kTableTag);
    cellPositionAtIndex(*table, 3, false);
}

void MainWeeklyRankingLayer::showReward(int rank)
{
    const auto addAmount = [this](int amount, Font font, float y) {
        const auto label = makeLabel(std::to_string(amount), font, 24, ink::kMint, anchor::kLeft);
        content().addAt(label, fromCentre(96, y), kDetailZ)->setScale(0);
        // The amounts start at scale 0 and reach full size at 0.84 + 0.12 + 0.12 = 1.08 seconds.
        // The medal has come to rest by then, at 0.56 if stamped and at 0.64 if plain.
        label->run(sequence(delay(0.84f), scaleTo(0.12f, 1.1f), scaleTo(0.12f, 1)));
    };
    const Reward reward = weeklyReward(rank);
    addAmount(reward.rubies, Font::ExtraBold, 135);
    addAmount(reward.gold, Font::Regular, 96);
    medalImgChange(rank);
}

Ref<Sprite> MainWeeklyRankingLayer::addHidden(std::string_view folder, std::string_view picture, Vec2 offset)
{
    auto sprite = content().addAt(makePicture(folder, picture), fromCentre(offset), kDetailZ);
    // The caller has to run an action that fades the sprite in, or it stays unseen.
    sprite->setOpacity(0);
    return sprite;
}

void MainWeeklyRankingLayer::medalImgChange(int rank)
{
    // Rank 2 gives medal 2, while 4, 57 and 0 all give 4. The picture names built from it
    // therefore stay within 01 to 04.
    const int medal = rank >= 1 && rank < kPlainMedal ? rank : kPlainMedal;
    const auto ribbon = addHidden(kFolder, "rankweek_ribbon.png", kRibbon);
    ribbon->setZ(kDetailZ + 1);
    const auto ribbonText = ribbon->addAt(makePicture(kFolder, fmt::format("rankweek_ribbon_text0{}.png", medal)),
                                          ribbon->size().centre() + Vec2{0, -8});
    // The words fade in by an action of their own, apart from the ribbon that holds them, so they
    // must start hidden too.
    ribbonText->setOpacity(0);

    if (medal == kPlainMedal)
        raisePlainMedal(rank, *ribbon, *ribbonText);
    else
        stampMedal(rank, *ribbon, *ribbonText);
}

void MainWeeklyRankingLayer::stampMedal(int rank, Node& ribbon, Node& ribbonText)
{
    // The rank is 1 to 3 here, since medalImgChange sends the others elsewhere, so it can serve as
    // the picture's number.
    const auto medal = addHidden(kFolder, fmt::format("rankweek_medal0{}.png", rank), {111, 288});
    // The medal fades in from 0.32 to 0.4 seconds, and the ribbon with its words begins at 0.4,
    // just as the medal is fully visible.
    medal->run(parallel(stamp(), appear(0.32f, 0.08f)));
    ribbon.run(parallel(stamp(), appear(0.4f, 0.08f)));
    ribbonText.run(appear(0.4f, 0.08f));

    // Each sparkle waits its time, then turns for 0.48 seconds, fading in for the first half and
    // out for the second. The last one starts at 1.2 and is gone at 1.68.
    constexpr std::pair<Vec2, float> kSparkles[]{{{66, 360}, 0.96f}, {{182, 299}, 1.08f}, {{47, 230}, 1.2f}};
    for (const auto& [offset, wait] : kSparkles)
        addHidden("highscore/", "highscore_light.png", offset)
            ->run(sequence(delay(wait), parallel(rotateTo(0.48f, 90), sequence(fadeIn(0.24f), fadeOut(0.24f)))));
    CommUtil::particleMake(*medal, particlePath("apperance_particle.plist"), 0.56f, 0.2f, {156, 170}, 60, rank != 2,
                           kBurstTag, 3);
}

void MainWeeklyRankingLayer::raisePlainMedal(int rank, Node& ribbon, Node& ribbonText)
{
    const auto medal = addHidden(kFolder, "rankweek_medal04.png", {113, 260});
    // The medal rises by 28 while it fades in, and ends at the same height as a stamped one.
    medal->run(sequence(delay(0.32f), parallel(easeOut(moveTo(0.32f, fromCentre(113, 288))), fadeIn(0.32f))));

    // As a child of the medal the number rises with it, but it needs its own fade over the same
    // time. The width limit keeps long ranks on the medal.
    const auto number = medal->addAt(makeLabel(fmt::format("{} ", rank), Font::ExtraBold, 48, {210, 130, 70}),
                                     medal->size().centre() + Vec2{-9, -27});
    number->setMaxWidth(88);
    number->setOpacity(0);
    number->run(sequence(delay(0.32f), easeOut(fadeIn(0.32f))));

    // Replaces the place that addHidden gave: the ribbon starts 27 lower and rises to `kRibbon`
    // from 0.44 to 0.92 seconds.
    ribbon.setPosition(fromCentre(117, 161));
    ribbon.run(sequence(delay(0.44f), parallel(easeOut(moveTo(0.48f, fromCentre(kRibbon))), fadeIn(0.48f))));
    ribbonText.run(appear(0.44f, 0.48f));
}

} // namespace pomo
