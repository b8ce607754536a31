/*
 * Builds the lobby's fixed scenery, its main buttons and the header with level, rubies and gold.
 * The buttons go through addMainButton, which puts them in m_menu and ignores taps while the scene
 * is busy, so m_menu has to exist before the buttons or the header are built. The counters are
 * found again by tag: server answers trigger updateGoldAndRuby, which copies the balances from
 * CommData into them.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "net/Notifications.h"

namespace pomo {

namespace {

constexpr float kHeaderY = 512;
constexpr Color kCounterColor{255, 223, 145};

// The sign of the speed sets the direction of turning; at 20 degrees per second a full turn takes
// 18 seconds.
struct Wheel {
    Vec2 offset;
    float scale;
    float degreesPerSecond;
};
constexpr Wheel kWheels[]{
    {{-256, 416}, 0.9f, 20}, {{-164, 404}, 0.58f, -15}, {{176, 402}, 0.54f, 40}, {{262, 418}, 0.84f, -8}};

// The sway is the distance moved one way, and the seconds are the time for that way alone, so the
// first cloud needs 38 seconds to go out and return.
struct Cloud {
    Vec2 offset;
    float scale;
    Vec2 sway;
    float seconds;
};
constexpr Cloud kClouds[]{{{-200, 446}, 0.6f, {110, 0}, 19},
                          {{220, 444}, 0.7f, {-90, 0}, 23},
                          {{-102, 428}, 0.42f, {0, 8}, 2.4f},
                          {{104, 440}, 0.36f, {0, -8}, 3}};

// One round takes 1.12 seconds and ends at full opacity, from which the next round fades down to
// 178 again.
Action glowFlicker()
{
    constexpr std::pair<float, int> kSteps[]{{0.2f, 178},  {0.08f, 200}, {0.08f, 150}, {0.08f, 200}, {0.08f, 150},
                                             {0.08f, 200}, {0.08f, 150}, {0.12f, 178}, {0.12f, 150}, {0.2f, 255}};
    std::vector<Action> steps;
    for (const auto& [seconds, opacity] : kSteps)
        steps.push_back(fadeTo(seconds, opacity));
    return forever(sequence(std::move(steps)));
}

Ref<Label> makeCounter(int amount)
{
    auto counter = makeLabel(std::to_string(amount), Font::Display, 23, kCounterColor);
    counter->setMaxWidth(88);
    return counter;
}

// An unchanged amount returns early, so the bounce plays only when the number really differs. A
// missing counter is accepted too.
void updateCounter(Label* counter, int amount)
{
    if (!counter || counter->text() == std::to_string(amount))
        return;
    counter->setText(std::to_string(amount));
    CommUtil::scaleAnimation(*counter);
}

} // namespace

void MainScene::initBackground()
{
    addAt(makePicture(kMainFolder, "main_background.png"), kCanvasCentre, LobbyZ::Background);
}

void MainScene::initDeco()
{
    for (const auto& [offset, scale, sway, seconds] : kClouds) {
        const auto cloud = addAt(makePicture(kMainFolder, "main_cloud.png"), fromCentre(offset), LobbyZ::Decoration);
        cloud->setScale(scale);
        // The second move is the exact negative of the first, which keeps an endlessly repeated
        // sway from drifting away.
        cloud->run(forever(sequence(easeInOut(moveBy(seconds, sway)), easeInOut(moveBy(seconds, sway * -1)))));
    }
    for (const auto& [offset, scale, degreesPerSecond] : kWheels) {
        const auto wheel = addAt(makePicture(kMainFolder, "main_wheel.png"), fromCentre(offset), LobbyZ::Decoration);
        wheel->setScale(scale);
        wheel->run(forever(rotateBy(1, degreesPerSecond)));
    }
}

// The busy test runs at the time of the tap, not when the button is made. Handlers such as
// btnUpgradeCallback and btnCheersCallback have no test of their own and depend on this one.
Ref<Button> MainScene::addMainButton(std::string_view picture, Vec2 position, std::function<void()> handler)
{
    const std::string path = picturePath(kMainFolder, picture);
    const auto button = CommUtil::makePopButton(path);
    setButtonPicture(*button, path, kSoftPress);
    button->setCallback([this, handler = std::move(handler)] {
        if (!isBusy())
            handler();
    });
    return m_menu->addAt(button, position);
}

void MainScene::initButtons()
{
    const auto pomo = addMainButton("main_btn_pomo.png", mainButton::kPomo, [this] { btnUpgradeCallback(); });
    pomo->addAt(makePicture(kMainFolder, "main_btn_pomoBlink.png"), pomo->size().centre(), 1)
        ->run(forever(sequence(fadeOut(0.9f), fadeIn(0.9f))));

    addMainButton("main_btn_shop.png", mainButton::kBlanketShop, [this] { btnShopCallback(); });
    // Rests for 3 seconds, then wiggles for 0.55. The last step returns to angle 0, so each round
    // starts upright.
    addMainButton("main_btn_cheer.png", mainButton::kPets, [this] {
        btnCheersCallback();
    })->run(forever(sequence(delay(3), rotateTo(0.1f, -5), rotateTo(0.2f, 5), rotateTo(0.15f, -3), rotateTo(0.1f, 0))));
    addMainButton("main_btn_awayGame.png", mainButton::kDefenseRecord, [this] { btnHistoryCallback(); });
    m_singleStart = addMainButton("main_btn_start01.png", mainButton::kSingleStart, [this] { btnGameReadyCallback(); });
    m_twoPlayerStart =
        addMainButton("main_btn_start02.png", mainButton::kTwoPlayerStart, [this] { btnMultiGameReadyCallback(); });
    // Comes after both start buttons have been stored in their members.
    startButtonDisable();

    const auto live = addAt(makePicture(kMainFolder, "main_live_deco.png"), mainButton::kTwoPlayerStart + Vec2{44, 28},
                            LobbyZ::Header);
    live->setBlend(Blend::Additive);
    live->run(forever(sequence(fadeTo(0.4f, 40), fadeIn(0.4f))));
}

// Uses both buttons without a null test, so initButtons must have run first.
void MainScene::enableStartButtons(bool enabled)
{
    m_singleStart->setEnabled(enabled);
    m_twoPlayerStart->setEnabled(enabled);
}

void MainScene::initHeader()
{
    initLevel();
    initFish();
    initGold();

    // Balances also come with answers that nobody waits for any more, and with a renewed sign-in.
    for (const char* answer : {note::kCheckPointInfoCompleted, note::kPointBuyCompleted, note::kCompletedItemBuyPetBox})
        observe(answer, [this] { updateGoldAndRuby(); });
    // A renewed sign-in has to copy the balances over itself before the redraw, while the answers
    // above only redraw.
    observe(note::kRelogin, [this] {
        CommData::sharedObject().syncUserGold();
        CommData::sharedObject().syncUserRuby();
        updateGoldAndRuby();
    });
}

void MainScene::initLevel()
{
    constexpr Vec2 kMedal = fromCentre(-266, kHeaderY);
    constexpr int kMedalZ = 3;
    CommData& data = CommData::sharedObject();

    const auto glow = addAt(makePicture("hud/", "hud_lightAdd.png"), kMedal, kMedalZ);
    glow->setBlend(Blend::Additive);
    glow->setScale(1.4f);
    glow->run(glowFlicker());
    addAt(makePicture(kMainFolder, "main_level_light.png"), kMedal, kMedalZ);
    addAt(makeLabel(std::to_string(data.getUserLevel()), Font::Display, 35, ink::kOrange), kMedal, LobbyZ::Header);

    const auto bar =
        addAt(make<Progress>(picturePath(kMainFolder, "main_level_bar_full.png"), Progress::Fill::LeftToRight),
              fromCentre(-160, kHeaderY), LobbyZ::Panels, LobbyTag::ExperienceBar);
    // A maximum of zero or less would make the division meaningless, so the bar is left without a
    // percentage and no label is added. Otherwise 150 of 600 gives 25 and the label reads 25%.
    const int maximum = data.getUserCurrentLevelMaxExp();
    if (maximum <= 0)
        return;
    const float percent = static_cast<float>(data.getUserLeftExp()) / static_cast<float>(maximum) * 100;
    bar->setPercent(percent);
    addAt(makeLabel(formatText("%.0f%%", {percent}), Font::Display, 22, {225, 223, 145}, anchor::kRight),
          fromCentre(-102, kHeaderY), LobbyZ::Header)
        ->setOutline(ink::kNavy, 2);
}

// Adds the ruby counter and its plus button; the tag is what updateGoldAndRuby and the shop opener
// use to find the counter.
void MainScene::initFish()
{
    addMainButton("main_btn_plus.png", fromCentre(80, kHeaderY), [this] { btnRubyBuyCallback(); });
    addAt(makeCounter(CommData::sharedObject().getUserRuby()), fromCentre(12, kHeaderY), LobbyZ::Header,
          LobbyTag::Rubies);
}

void MainScene::initGold()
{
    const auto plus = addMainButton("main_btn_plus.png", fromCentre(280, kHeaderY), [this] { btnGoldBuyCallback(); });
    // Sets the picture again without kSoftPress, replacing the press style that addMainButton gave
    // this button.
    setButtonPicture(*plus, picturePath(kMainFolder, "main_btn_plus.png"));
    addAt(makeCounter(CommData::sharedObject().getUserGold()), fromCentre(208, kHeaderY), LobbyZ::Header,
          LobbyTag::Gold);
}

void MainScene::updateGoldAndRuby()
{
    const CommData& data = CommData::sharedObject();
    updateCounter(child<Label>(LobbyTag::Gold), data.getUserGold());
    updateCounter(child<Label>(LobbyTag::Rubies), data.getUserRuby());
}

} // namespace pomo
