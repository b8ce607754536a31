/*
 * Lets the player choose the pomo of the defense set and buy new ones from the same shelf. The
 * shelf is built once the prices have arrived. A choice runs as a chain of requests: take out what
 * is placed, put in the new pomo, then redraw from CommData. A purchase goes through two boxes and
 * a fresh fetch of the owned items before the shelf is updated. Both chains hold the popup's trade
 * open while a request runs, and neither starts while another is under way.
 */
#include "lobby_social/defense/MainDefPomoSetLayer.h"

#include "lobby_shop/pomos/PomoShowcase.h"
#include "lobby_social/defense/MainDefSetLayer.h"

namespace pomo {

using namespace defense;
using showcase::kFolder;

namespace {

constexpr Color kPaidTint{150, 150, 150};

enum class Z { Choice = 0, Figure = 5, Cover = 6, Price = 10 };

int tagOf(const PomoModel& model, MainDefPomoSetLayer::Piece piece)
{
    // Ten tags for each model: number 3 with piece 2 gives 32. The pieces must stay below 10, or
    // the tags of neighbouring models would collide.
    return 10 * model.number + static_cast<int>(piece);
}

/// The plain one when the set has none.
const PomoModel& placedPomo()
{
    const auto placed = CommData::sharedObject().getServerItemDicAtPos(ItemGroup::Pomo, kInSet);
    return pomoModelOfItem(placed ? placed->getInt(key::kOwnedItemId) : itemId::kPlainPomo);
}

} // namespace

MainDefPomoSetLayer::MainDefPomoSetLayer() : ShopPopup({}, {285, 311})
{
    content().addAt(makePicture(kFolder, "upg_backimage02.png"), fromCentre(0, -50));
    // The shelf has to wait for this reply because addOffer() reads each price from CommData.
    fetchPrices(ItemGroup::Pomo, note::kCompletedPomoPriceFetch, Indicator::None, [this] { initDefPomo(); });
}

void MainDefPomoSetLayer::setParentLayer(MainDefSetLayer& editor)
{
    m_editor = &editor;
}

void MainDefPomoSetLayer::initDefPomo()
{
    showcase::addDetails(content());
    for (const PomoModel& model : kPomoModels)
        addToShelf(model);
    content().addAt(makePicture(kFolder, "upg_chaPomo_Comingsoon02.png"), showcase::shelfPlace(showcase::kComingSoon),
                    showcase::kShelfZ);
    // Both calls look up nodes by tag, so they come after the shelf is filled.
    checkMyPomo();
    checkPosPomo();
}

void MainDefPomoSetLayer::addToShelf(const PomoModel& model)
{
    Node& place = *content().addAt(make<Node>(), showcase::shelfPlace(model.number), showcase::kShelfZ, model.number);
    // The captured model is an element of kPomoModels and not a copy made by the loop, so the
    // reference stays good after this method returns.
    const auto choice = make<Button>(makePicture(kFolder, "upg_chaPomo_shell02.png"), nullptr,
                                     [this, &model] { UpgradePomoChoice(model); });
    choice->setTag(tagOf(model, Piece::Choice));
    place.add(make<Menu>(choice), Z::Choice, choice->tag());
    place.add(showcase::makeFigure(model), Z::Figure)->setScale(showcase::kShelfScale);
    if (!model.isPlain())
        addOffer(place, model);
}

void MainDefPomoSetLayer::addOffer(Node& place, const PomoModel& model)
{
    // A locked model gets a lock where the buy button would be, but its price is shown all the
    // same.
    if (model.isLocked()) {
        place.add(showcase::makeLock("upg_chaPomoX02.png", model), Z::Cover);
    } else {
        addButton(
            place, picturePath(kFolder, "upg_btn_buyB.png"), {0, -66},
            [this, &model] { btnBuyPomoCallback(model.itemId); }, Z::Cover, tagOf(model, Piece::Buy));
    }

    const bool forGold = model.itemId == itemId::kGlassPomo || model.itemId == itemId::kCrownPomo;
    const int price = CommData::sharedObject().serverGetPriceWithItemId(ItemGroup::Pomo, model.itemId);
    place
        .addAt(makePicture("main/checkevent/", forGold ? "icon_gold.png" : "icon_ruby.png"), {-45, -67}, Z::Price,
               tagOf(model, Piece::Currency))
        ->setScale(0.5f);
    place.addAt(makeLabel(std::to_string(price), Font::Display, 22, ink::kCream), {forGold ? 10 : 0, -70}, Z::Price,
                tagOf(model, Piece::Price));
}

void MainDefPomoSetLayer::applyLocks()
{
    for (const PomoModel& model : kPomoModels) {
        // Only the plain pomo and owned ones can be chosen. A model without a place on the shelf
        // is passed over.
        if (const Node* place = content().child(model.number))
            findButton(*place, tagOf(model, Piece::Choice))->setEnabled(model.isPlain() || model.ownedLevel());
    }
}

void MainDefPomoSetLayer::checkMyPomo()
{
    for (const PomoModel& model : kPomoModels) {
        // The plain pomo never had an offer, so it has no price or currency picture to tint.
        if (model.isPlain() || !model.ownedLevel())
            continue;
        Node& place = *content().child(model.number);
        // Runs again after each purchase, also for pomos whose button went earlier; the tint is
        // simply set once more.
        place.removeChild(tagOf(model, Piece::Buy));
        for (const Piece piece : {Piece::Price, Piece::Currency})
            place.child(tagOf(model, piece))->setColor(kPaidTint);
    }
    applyLocks();
}

void MainDefPomoSetLayer::checkPosPomo()
{
    UpgradePomoChoiceDraw(placedPomo());
}

void MainDefPomoSetLayer::UpgradePomoChoiceDraw(const PomoModel& model)
{
    showcase::show(content(), model);
    showcase::markInUse(content(), model);
}

void MainDefPomoSetLayer::UpgradePomoChoice(const PomoModel& model)
{
    if (isTrading())
        return;
    // Taken before the first request, while the old pomo is still in its place, and used only if a
    // request fails.
    m_beforeSwap.emplace({ItemGroup::Pomo});
    requestClearSlotItemPos(model.itemId);
}

// Takes out one placed pomo per request and calls itself on the reply, until CommData shows none
// in the set. Only then does the chosen one go in.
void MainDefPomoSetLayer::requestClearSlotItemPos(int targetPomo)
{
    if (const auto placed = CommData::sharedObject().getServerItemDicAtPos(ItemGroup::Pomo, kInSet))
        updatePosition(*placed, kOutOfSet, [=, this] { requestClearSlotItemPos(targetPomo); });
    else
        requestChoicePomo(targetPomo);
}

void MainDefPomoSetLayer::requestChoicePomo(int targetPomo)
{
    // A pomo without an owned entry needs no request: the set is empty by now, and placedPomo()
    // then gives the plain one.
    if (const auto owned = CommData::sharedObject().getServerItemDicAtItemId(ItemGroup::Pomo, targetPomo))
        updatePosition(*owned, kInSet, [this] { finishPlacing(); });
    else
        finishPlacing();
}

void MainDefPomoSetLayer::updatePosition(const Dictionary& owned, Position position, std::function<void()> next)
{
    Exchange update = positionUpdate(ItemGroup::Pomo, owned, position, std::move(next));
    update.indicator = Indicator::None;
    // The server writes a swap when the new pomo goes in, so one cut short leaves the pomo that was there.
    update.onFailure = [this] {
        // Must come before finishPlacing(), which reads the placed pomo from CommData and would
        // otherwise show the half-done swap.
        m_beforeSwap->restore();
        finishPlacing();
    };
    // Held open like a purchase, so that a second touch does not start another swap over it.
    trade(std::move(update));
}

// Ends the chain after success and failure alike. It goes by what CommData says is placed, not by
// what was asked for, and passes that on to the player's friend entry, the editor if one was set,
// and this popup.
void MainDefPomoSetLayer::finishPlacing()
{
    auto& data = CommData::sharedObject();
    data.updateFrinedPomoWithServerIdx(data.getPlayerDic()->getInt(key::kServerIdx), placedPomo().itemId);
    if (m_editor)
        m_editor->reloadPomo();
    checkPosPomo();
}

void MainDefPomoSetLayer::btnBuyPomoCallback(int item)
{
    // Nothing is bought yet: the purchase starts only when the box is confirmed.
    if (!isTrading() && checkAffordable(*this, ItemGroup::Pomo, item))
        showBox(*this, CommAlertMsg::createWithPointbuy([this, item] { buyPomo(item); }));
}

void MainDefPomoSetLayer::buyPomo(int item)
{
    buy(ItemGroup::Pomo, item,
        {.reply = note::kCompletedItemBuyPomo,
         .onReply = [this] { completedItemBuyPomo(); },
         .indicator = Indicator::None});
}

void MainDefPomoSetLayer::completedItemBuyPomo()
{
    CommData::sharedObject().initPomoData();
    // The owned list is fetched when this box is confirmed. The back key counts as OK, so leaving
    // the box that way does not skip the fetch.
    showBox(*this, CommAlertMsg::createWithCompletePomoBuy([this] { refreshPomoData(); }))->setBackKeyActsAsOk();
}

void MainDefPomoSetLayer::refreshPomoData()
{
    fetchOwned(ItemGroup::Pomo, {.reply = note::kCompletedPomoList,
                                 .onReply = [this] { completedPomoList(); },
                                 .error = note::kErrorPomoList,
                                 .indicator = Indicator::None});
}

void MainDefPomoSetLayer::completedPomoList()
{
    refreshHeader();
    // Done again now that the owned list is new, and before checkMyPomo() asks for the owned
    // levels.
    CommData::sharedObject().initPomoData();
    checkMyPomo();
}

} // namespace pomo
