/*
 * Draws the dice row on the home panel, runs the one-second timers behind its refill, and sells a
 * dice pack for rubies. One timer lowers the remaining time held in CommData; the other grants a
 * die once that time is up and redraws the row. A purchase goes from the shop button through a
 * ruby check and a confirmation box to the server request, whose reply refreshes the balances.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "lobby/LobbyRequest.h"

#include <algorithm>

namespace pomo {

namespace {

constexpr char kRefillClock[] = "diceTick";
constexpr char kCountdown[] = "diceTimeCheck";
constexpr char kShopFolder[] = "main/diceshop/";

constexpr int kFullDice = 5;
constexpr int kPackDice = 5;
constexpr int kPackRubies = 5;
// How the server's point shop names the pack.
constexpr int kPackType = 3;
constexpr int kPackGroup = 3;
constexpr int kPackPosition = 1;

// Slots are 56 apart, so slot 0 has the x offset -243 and slot 4 has -19.
constexpr Vec2 diceSlot(int slot)
{
    return fromCentre(-243 + 56 * slot, 319);
}

// Seconds are padded to two digits: 125 seconds read 2:05.
std::string countdownText()
{
    const int seconds = CommData::sharedObject().getUserDiceLeftTime();
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

Ref<Sprite> makeSurplusMark(int dice)
{
    auto mark = makePicture("main/icon/", "icon_diceNumber.png");
    mark->addAt(makeLabel(fmt::format("+{}", dice), Font::Display, 21, ink::kOrange),
                mark->size().centre() + Vec2{0, -6})
        ->setMaxWidth(mark->size().width - 12);
    return mark;
}

} // namespace

void MainScene::initDiceScheduler()
{
    if (CommData::sharedObject().getUserDice() < kFullDice)
        every(kRefillClock, 1, [this] { diceTick(); });
}

void MainScene::diceTick()
{
    CommData::sharedObject().reduceUserDiceLeftTime();
}

void MainScene::stopDiceCountdown()
{
    unschedule(kCountdown);
}

void MainScene::stopDiceSchedules()
{
    stopDiceCountdown();
    unschedule(kRefillClock);
}

// Rebuilds the row from nothing, because the countdown calls this again each second. With 3 dice,
// slots 0 to 2 get pictures and slot 3 the countdown; with 7, five pictures fill the row and the
// surplus mark sits over slot 4. Without a home panel nothing is drawn or scheduled.
void MainScene::initDice()
{
    Layer* home = panel(Panel::Home);
    if (!home)
        return;
    home->removeChildren(HomeTag::Dice);
    home->removeChild(HomeTag::DiceCountdown);

    const int dice = CommData::sharedObject().getUserDice();
    // The clamp keeps a larger count from drawing past the last slot, and a negative one from
    // putting the countdown left of the first.
    const int shown = std::clamp(dice, 0, kFullDice);
    for (int slot = 0; slot < shown; ++slot)
        home->addAt(makePicture(kWeeklyFolder, "weekly_dice.png"), diceSlot(slot), 0, HomeTag::Dice);
    if (dice > kFullDice)
        home->addAt(makeSurplusMark(dice), diceSlot(kFullDice - 1) + Vec2{12, 30}, 10, HomeTag::Dice);
    if (shown < kFullDice) {
        home->addAt(makeLabel(countdownText(), Font::ExtraBold, 16, {255, 255, 10}), diceSlot(shown), 0,
                    HomeTag::DiceCountdown);
        every(kCountdown, 1, [this] { diceTimeCheck(); });
    }
}

void MainScene::diceTimeCheck()
{
    CommData& data = CommData::sharedObject();
    if (data.getUserDice() < kFullDice && data.getUserDiceLeftTime() <= 0)
        data.addUserDice();
    // Redrawn after the grant, so that the new die shows in the same tick.
    initDice();
    if (data.getUserDice() >= kFullDice)
        stopDiceSchedules();
}

void MainScene::btnDiceBuyCallback()
{
    openPanel(Panel::DiceShop);
}

void MainScene::initDiceShop()
{
    Layer& shop = addPanel(Panel::DiceShop, picturePath(kShopFolder, "diceshop_bg.png"));
    shop.addAt(makeLabel(std::to_string(kPackDice), Font::Display, 80, ink::kYellow), fromCentre(170, 80));

    const std::string picture = picturePath(kShopFolder, "diceshop_bt.png");
    const auto buy = addButton(shop, picture, fromCentre(0, -226), [this] { btnBuyDice(); });
    setButtonPicture(*buy, picture, kSoftPress);
    buy->addAt(makeLabel(std::to_string(kPackRubies), Font::Display, 25, ink::kCream),
               buy->size().centre() + Vec2{86, 4}, 1);
}

void MainScene::btnBuyDice()
{
    if (CommData::sharedObject().getUserRuby() >= kPackRubies)
        showBox(*this, CommAlertMsg::createWithPointbuy([this] { diceBuyStart(); }));
    else
        showShortage(*this, Currency::Ruby);
}

void MainScene::diceBuyStart()
{
    request(*this, {.send = [](CommNet& net) { net.requestPointBuy(kPackType, kPackGroup, kPackPosition); },
                    .commands = {Command::BuyPoints},
                    .reply = note::kPointBuyCompleted,
                    .onReply = [this] { pointBuyCompleted(); },
                    .error = note::kPointBuyFailed,
                    .message = Text::PurchaseFailed});
}

void MainScene::pointBuyCompleted()
{
    CommData& data = CommData::sharedObject();
    // The counters take their numbers from CommData, so both balances are synced before the
    // redraw.
    data.syncUserGold();
    data.syncUserRuby();
    updateGoldAndRuby();
}

} // namespace pomo
