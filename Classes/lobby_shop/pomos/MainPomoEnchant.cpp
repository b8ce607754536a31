/*
 * Runs the layer on which a pomo is upgraded for gold or rubies, with or without protection, and
 * put back after a drop. The buttons that initUpgradeResult() sets up lead to enchantPomo(), which
 * checks the funds and sends the request. On the answer completedPomoEnchant() books the price,
 * reloads the shop and goes on to finishEnchant(). The layer may be closed while an answer is
 * awaited; m_enchant is null from then on, and the later steps test it.
 */
#include "lobby_shop/pomos/MainPomoUpgradeLayer.h"

#include "data/TrophyManager.h"
#include "lobby/DailyGoals.h"

namespace pomo {
namespace {

// At level 5 an attempt costs 1000 gold, at level 6 it costs 2 rubies.
constexpr int kLastGoldLevel = 5;
constexpr int kEnchantGold = 1000;
constexpr int kEnchantRubies = 2;
constexpr int kEnchantSucceeded = 1;

constexpr int kDimmerZ = 51;
constexpr int kEnchantZ = 52;
constexpr float kFlightSeconds = 0.2f;
constexpr float kDimmerGoneAfter = 0.3f;
constexpr float kPriceSize = 32;

struct BlockTexts {
    Text title;
    Text caption;
};

BlockTexts blockTextsOf(const PomoModel& model)
{
    switch (model.itemId) {
    case itemId::kGlassPomo: return {Text::UpgradeTitleGlasses, Text::UpgradeCaptionExp};
    case itemId::kCrownPomo: return {Text::UpgradeTitleCrown, Text::UpgradeCaptionGold};
    case itemId::kHelmetPomo: return {Text::UpgradeTitleHelmet, Text::UpgradeCaptionDoubles};
    // Any item without a case of its own gets the pirate's texts.
    default: return {Text::UpgradeTitlePirate, Text::UpgradeCaptionStake};
    }
}

} // namespace

void MainPomoUpgradeLayer::initUpgradeResult()
{
    m_protection = false;
    // Kept for resetPomoEnhance(), which compares the level with it to see whether there was a
    // drop.
    m_levelBeforeEnchant = shownLevel();
    // A layer closed a moment ago may still be shrinking under these tags, since its removal takes
    // up to 0.3 s.
    removeChild(EnchantTag::Dimmer);
    removeChild(EnchantTag::Node);
    add(makeBackdrop(), kDimmerZ, EnchantTag::Dimmer);
    m_enchant = addAt(make<Layer>(), {30, 160}, kEnchantZ, EnchantTag::Node);
    m_enchant->setScale(0);
    m_enchant->run(parallel(moveTo(kFlightSeconds, {}), scaleTo(kFlightSeconds, 1)));
    applyLocks();

    m_enchant->addAt(makePicture(kEnchantFolder, "upgResult_backimage.png"), fromCentre(0, 21), EnchantZ::Background,
                     EnchantTag::Background);
    addButton(
        *m_enchant, picturePath("main/", "popup_btn_close.png"), fromCentre(285, 355),
        [this] { removeUpgradeResult(); }, EnchantZ::Button, EnchantTag::Close);

    const int level = shownLevel();
    const bool inGold = level <= kLastGoldLevel;
    const auto enchant =
        addEnchantButton(EnchantTag::Enchant, inGold ? "upgResult_btn_power.png" : "upgResult_btn_power02.png",
                         {0, -276}, [this] { executeUpgradeCallBack(); });
    writeOn(*enchant, {std::to_string(inGold ? kEnchantGold : kEnchantRubies), kPriceSize, kPriceInk, {108, 3}},
            EnchantTag::Price, EnchantTag::PressedPrice);
    addEnchantButton(EnchantTag::Protection, "upgResult_btn_off.png", {-141, -194}, [this] { noDownPomoEnchact(); });
    addRubyPrice(kProtectionRubies);

    m_enchant->addAt(upgResult_block(level), fromCentre(-147, 70), EnchantZ::Block, EnchantTag::CurrentBlock);
    m_enchant->addAt(upgResult_block(level + 1), fromCentre(147, 70), EnchantZ::Block, EnchantTag::NextBlock);
}

Ref<Button> MainPomoUpgradeLayer::addEnchantButton(EnchantTag tag, std::string_view picture, Vec2 offset,
                                                   std::function<void()> touched)
{
    return addButton(*m_enchant, picturePath(kEnchantFolder, picture), fromCentre(offset), std::move(touched),
                     EnchantZ::Button, tag);
}

Ref<Label> MainPomoUpgradeLayer::addRubyPrice(int rubies)
{
    return m_enchant->addAt(makeLabel(std::to_string(rubies), Font::Display, kPriceSize, kPriceInk, anchor::kRight),
                            fromCentre(191, -196), EnchantZ::Button, EnchantTag::RubyPrice);
}

Ref<Sprite> MainPomoUpgradeLayer::upgResult_block(int level) const
{
    const BlockTexts texts = blockTextsOf(shown());
    auto block = makePicture(kEnchantFolder, "upgResult_block.png");
    const auto place = [&](auto node, float x, float y, BlockTag tag) {
        return block->addAt(std::move(node), block->size().centre() + Vec2(x, y), 0, tag);
    };
    const bool korean = CommData::sharedObject().isKorean();
    place(showcase::makeFigure(shown()), 0, 59, BlockTag::Pomo)->setScale(1.1f);
    place(makeLabel(texts.title, Font::ExtraBold, 24, ink::kCream), 0, -41, BlockTag::Title);
    place(makeLabel(texts.caption, Font::ExtraBold, 22, kBlack, anchor::kRight), 25, -108, BlockTag::Caption);
    // The value grows with the level: an effectBase of 10 gives 13 at level 3.
    place(makeLabel(std::to_string(level + shown().effectBase), Font::Display, 27, kBrownInk, anchor::kRight), 73, -111,
          BlockTag::Value);
    place(makeLabel(std::to_string(level), Font::Display, 42, ink::kCream, korean ? anchor::kRight : anchor::kLeft),
          korean ? 25 : 55, -158, BlockTag::Level);
    return block;
}

// The menu and not its button, which the loading indicator would enable again.
void MainPomoUpgradeLayer::enableMenu(EnchantTag tag, bool enabled)
{
    m_enchant->child<Menu>(tag)->setEnabled(enabled);
}

void MainPomoUpgradeLayer::noDownPomoEnchact()
{
    // Switching protection on asks for the rubies to be there, switching it off does not. They are
    // charged with the attempt, not here.
    if (isTrading() || (!m_protection && !checkAffordable(*this, Currency::Ruby, kProtectionRubies)))
        return;
    m_protection = !m_protection;
    setButtonPicture(*findButton(*m_enchant, EnchantTag::Protection),
                     picturePath(kEnchantFolder, m_protection ? "upgResult_btn_off02.png" : "upgResult_btn_off.png"));
}

void MainPomoUpgradeLayer::executeUpgradeCallBack()
{
    if (isTrading())
        return;
    enableMenu(EnchantTag::Enchant, false);
    const bool inGold = shownLevel() <= kLastGoldLevel;
    // With protection, a level 5 attempt costs 1000 gold plus kProtectionRubies, and a level 6
    // attempt costs 2 + kProtectionRubies rubies and no gold.
    enchantPomo({.gold = inGold ? kEnchantGold : 0,
                 .rubies = (inGold ? 0 : kEnchantRubies) + (m_protection ? kProtectionRubies : 0),
                 .isProtected = m_protection});
}

// Goes through when protection is off and the level is below the one noted at opening: with 4
// noted, level 3 can be reset and level 4 gets the message.
void MainPomoUpgradeLayer::resetPomoEnhance()
{
    if (isTrading())
        return;
    // Level 1 cannot drop, protected or not.
    if (m_protection || shownLevel() >= m_levelBeforeEnchant) {
        showMessage(*this, Text::UpgradeProtected);
        return;
    }
    enableMenu(EnchantTag::Reset, false);
    m_enchant->child(EnchantTag::Reset)->setColor(kSpentTint);
    enchantPomo({.rubies = kResetRubies, .isReset = true});
}

void MainPomoUpgradeLayer::enchantPomo(const Attempt& attempt)
{
    // The record holds the two ids that go into the request; without it nothing is sent.
    const auto record = CommData::sharedObject().getServerItemDicAtItemId(ItemGroup::Pomo, shown().itemId);
    if (!record || !checkAffordable(*this, Currency::Gold, attempt.gold) ||
        !checkAffordable(*this, Currency::Ruby, attempt.rubies))
        return;

    // Copies are captured because `attempt` refers to a temporary of the caller, which is gone
    // when the answer arrives.
    const auto send = [=](CommNet& net) {
        net.requestPomoEnchant(record->getInt(key::kLowIdx), record->getInt(key::kHighIdx), attempt.isProtected,
                               attempt.isReset);
    };
    const auto offerAgain = [this, menu = attempt.isReset ? EnchantTag::Reset : EnchantTag::Enchant] {
        // The player may have closed the layer before the failure came in.
        if (!m_enchant)
            return;
        enableMenu(menu, true);
        m_enchant->child(menu)->setColor(kWhite);
    };
    pay({.send = send,
         .commands = {Command::EnhanceItem},
         .reply = note::kCompletedPomoEnchant,
         .onReply = [this, attempt] { completedPomoEnchant(attempt); },
         .indicator = Indicator::None,
         .onFailure = offerAgain});
}

// The answer carries no balances.
void MainPomoUpgradeLayer::completedPomoEnchant(const Attempt& attempt)
{
    CommData& data = CommData::sharedObject();
    data.useUserGold(attempt.gold);
    data.useUserRuby(attempt.rubies);
    // The closing steps wait for the reload, so that they work with the pomo's new data.
    reloadPomoShop([this, isReset = attempt.isReset] { finishEnchant(isReset); });
}

void MainPomoUpgradeLayer::finishEnchant(bool isReset)
{
    // A reset counts neither for the trophy nor for the daily goal.
    if (isReset) {
        showMessage(*this, Text::UpgradeRestored);
        if (m_enchant)
            viewLevelRateData();
        return;
    }

    const bool success = CommData::sharedObject().getPomoEnchantResultData() == kEnchantSucceeded;
    // Remembered rather than reported, so that closing the layer during the result still reports
    // the goal.
    m_missionDue = success;
    if (!success)
        TrophyManager::Instance().checkArchievementComplete(Achievement::FailedUpgrades, 1);
    if (m_enchant)
        playUpgradeResult(success);
    else
        checkDailyMission();
}

void MainPomoUpgradeLayer::checkDailyMission()
{
    // Cleared as it is read, so one success is reported once however many calls follow.
    if (std::exchange(m_missionDue, false))
        reportDailyGoal(DailyGoal::UpgradePomo);
}

void MainPomoUpgradeLayer::removeUpgradeResult()
{
    // Emptied first, so a second call returns at once and late answers see a closed layer; the
    // local reference keeps the layer alive for the steps below.
    const Ref<Layer> enchant = std::exchange(m_enchant, nullptr);
    if (!enchant)
        return;
    // Stops a flight or result still running, which would work against the shrinking.
    enchant->stopActions();
    for (const auto& part : enchant->children()) {
        if (auto* menu = dynamic_cast<Menu*>(part.get()))
            menu->setEnabled(false);
    }
    enchant->run(sequence(scaleTo(kFlightSeconds, 0), removeSelf()));
    // Goes 0.1 s after the layer, which needs 0.2 s to shrink.
    child(EnchantTag::Dimmer)->run(sequence(delay(kDimmerGoneAfter), removeSelf()));

    setButtonsEnabled(content(), true);
    // Has to follow the line above, which enables locked buttons too.
    applyLocks();
    checkDailyMission();
}

} // namespace pomo
