/*
 * Runs the shop half of the popup: a shelf of pomos, the details of the chosen one, and buttons to
 * buy, enchant or use it. The constructor only asks for the prices, and initUpgrade builds the
 * rest when they arrive. Choosing a tile and receiving a new list of owned pomos both end in
 * UpgradePomoChoice, which redraws everything that depends on m_shown. The pomo shown and the pomo
 * in use are separate: the first lives here, the second in CommData.
 */
#include "lobby_shop/pomos/MainPomoUpgradeLayer.h"

#include <algorithm>

namespace pomo {
namespace {

using showcase::kFolder;

constexpr int kButtonZ = 4;
constexpr int kLockZ = 6;

const PomoModel& modelInUse()
{
    return pomoModelNumbered(CommData::sharedObject().getUserPomo());
}

/// A match reads the level from the settings.
void storeLevelInUse()
{
    // A pomo that is not in the owned list counts as level 1, and a higher level than
    // kMaxPomoLevel is stored as that maximum.
    CommData::sharedObject().setUserPomoLevel(std::min(modelInUse().ownedLevel().value_or(1), kMaxPomoLevel));
}

} // namespace

MainPomoUpgradeLayer::MainPomoUpgradeLayer() : ShopPopup({-240, -468}, {285, 311})
{
    content().addAt(makePicture(kFolder, "upg_backimage.png"), fromCentre(0, -50));
    fetchPrices(ItemGroup::Pomo, note::kCompletedPomoPriceFetch, Indicator::Shown, [this] { initUpgrade(); });
}

void MainPomoUpgradeLayer::initUpgrade()
{
    showcase::addDetails(content());
    for (const PomoModel& model : kPomoModels)
        addPomoTile(model);
    content().addAt(makePicture(kFolder, "upg_chaPomo_cs.png"), showcase::shelfPlace(showcase::kComingSoon),
                    showcase::kShelfZ);
    addButton(
        content(), picturePath(kFolder, "upg_bt_power.png"), fromCentre(52, 45), [this] { btnUpgradeResultCallback(); },
        kButtonZ, Tag::Action);
    m_use = addButton(
        content(), picturePath(kFolder, "upg_bt_noneselect.png"), fromCentre(206, 45), [this] { usePomoCallBack(); },
        kButtonZ, Tag::Use);
    // Must come last: it fills the labels made by addDetails and dereferences both buttons. It
    // also replaces the pictures they were created with.
    UpgradePomoChoice(modelInUse().number);
}

void MainPomoUpgradeLayer::addPomoTile(const PomoModel& model)
{
    const int index = model.number;
    // The model's number serves as the tag. Numbers run from 1 to 5 and the showcase's own tags
    // start at 10, so they do not collide.
    const auto tile = content().addAt(make<Node>(), showcase::shelfPlace(index), showcase::kShelfZ, index);
    const auto button = addButton(*tile, picturePath(kFolder, "upg_chaPomo_shell.png"), {},
                                  [this, index] { UpgradePomoChoice(index); });
    tile->add(showcase::makeFigure(model))->setScale(showcase::kShelfScale);
    // The lock is decided once, when the tile is built, and applyLocks relies on the list filled
    // here.
    if (model.isLocked()) {
        tile->add(showcase::makeLock("upg_chaPomoX.png", model), kLockZ);
        m_lockedTiles.push_back(button);
    }
}

// Only ever turns buttons off, so a caller that wants one back on has to enable it first, as
// showUse does.
void MainPomoUpgradeLayer::applyLocks()
{
    if (m_enchant)
        setButtonsEnabled(content(), false);
    for (const auto& tile : m_lockedTiles)
        tile->setEnabled(false);
    // m_use is still null if this runs before the prices have come.
    if (m_use && m_shown == modelInUse().number)
        m_use->setEnabled(false);
}

void MainPomoUpgradeLayer::UpgradePomoChoice(int index)
{
    // Set first, since all three calls below read the choice through m_shown.
    m_shown = index;
    showcase::show(content(), shown());
    showAction();
    showUse();
}

// Three cases: the plain pomo gets the power picture in a spent tint, an owned one the same
// picture untinted, and one not owned the buy picture with its price.
void MainPomoUpgradeLayer::showAction()
{
    Button& action = *findButton(content(), Tag::Action);
    const bool plain = shown().isPlain();
    const bool forSale = !plain && !shown().ownedLevel();
    setButtonPicture(action, picturePath(kFolder, forSale ? "upg_bt_buy01.png" : "upg_bt_power.png"));
    action.setColor(plain ? kSpentTint : kWhite);
    if (!forSale)
        return;

    const Price price(ItemGroup::Pomo, shown().itemId);
    writeOn(action, {CommUtil::commaMake(price.amount), 25, kPriceInk, {14, -14}}, Tag::Price, Tag::PressedPrice);
    // The icon is added to both pictures, so that it stays visible while the button is pressed.
    // This has to follow setButtonPicture, which sets the pictures it is attached to.
    for (Node* picture : {action.normalPicture(), action.pressedPicture()}) {
        picture
            ->addAt(makePicture("main/checkevent/", price.inRubies ? "icon_ruby.png" : "icon_gold.png"),
                    picture->size().centre() + Vec2(-52, -14))
            ->setScale(0.5f);
    }
}

void MainPomoUpgradeLayer::showUse()
{
    showcase::markInUse(content(), modelInUse());
    const bool inUse = m_shown == modelInUse().number;
    setButtonPicture(*m_use, picturePath(kFolder, inUse ? "upg_bt_select.png" : "upg_bt_noneselect.png"));
    // Enabled first and then handed to applyLocks, which turns it off again if this pomo is
    // already in use or the enchant popup is open.
    m_use->setEnabled(true);
    applyLocks();
}

void MainPomoUpgradeLayer::usePomoCallBack()
{
    CommData& data = CommData::sharedObject();
    if (!data.isPomoId(shown().itemId)) {
        showMessage(*this, Text::PomoNotOwned);
        return;
    }
    // The order matters: storeLevelInUse looks up the pomo in use, so the new number has to be
    // stored before it.
    data.setUserPomo(m_shown);
    storeLevelInUse();
    showUse();
}

void MainPomoUpgradeLayer::btnUpgradeResultCallback()
{
    if (isTrading() || shown().isPlain())
        return;
    // Ownership is tested before the level, because shownLevel gives 1 for a pomo that is not
    // owned and would let it through to the enchant popup.
    if (!shown().ownedLevel())
        buyPomoItem(shown().itemId);
    else if (shownLevel() <= kMaxPomoLevel)
        initUpgradeResult();
    else
        showMessage(*this, Text::PomoMaxLevel);
}

void MainPomoUpgradeLayer::buyPomoItem(int item)
{
    buy(ItemGroup::Pomo, item,
        {.reply = note::kCompletedItemBuyPomo,
         .onReply = [this] { completedItemBuyPomo(); },
         .indicator = Indicator::None});
}

void MainPomoUpgradeLayer::completedItemBuyPomo()
{
    reloadPomoShop();
    showMessage(*this, Text::PomoBought);
}

void MainPomoUpgradeLayer::reloadPomoShop(std::function<void()> then)
{
    // `then` runs after completedPomoList, so it already sees the new levels.
    const auto listed = [this, then = std::move(then)] {
        completedPomoList();
        if (then)
            then();
    };
    fetchOwned(ItemGroup::Pomo, {.reply = note::kCompletedPomoList,
                                 .onReply = listed,
                                 .error = note::kErrorPomoList,
                                 .indicator = Indicator::None});
}

void MainPomoUpgradeLayer::completedPomoList()
{
    refreshHeader();
    CommData::sharedObject().initPomoData();
    // The pomo in use may have gained a level, so its stored copy is renewed with every list. The
    // choice itself stays as it was.
    storeLevelInUse();
    UpgradePomoChoice(m_shown);
}

void MainPomoUpgradeLayer::relist()
{
    // The level is captured before the list is renewed. If the popup was offering an enchant from
    // level 3 and the list now says 4, the offer is out of date and is closed; if it still says 3,
    // it stays open.
    reloadPomoShop([this, offeredAt = shownLevel()] {
        if (shownLevel() != offeredAt)
            removeUpgradeResult();
    });
}

} // namespace pomo
