/*
 * Opens the defense set editor, draws it and keeps its preview in step with the choices. Prices
 * and then owned items are fetched one after the other, and drawing starts when both are there; if
 * either fetch fails, the editor closes. Blanket and item choices stay in members until the save
 * sends them, so the preview can differ from the stored set. When the editor closes after a
 * change, the view behind it is refreshed.
 */
#include "lobby_social/defense/MainDefSetLayer.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "lobby/ready/ItemSlots.h"
#include "lobby/ready/ReadyLayout.h"
#include "lobby_shop/PQBlanketTableDataSource.h"
#include "lobby_shop/pomos/PomoShowcase.h"
#include "lobby_social/OpponentBoard.h"
#include "lobby_social/defense/DefenseSet.h"
#include "lobby_social/defense/MainDefPomoSetLayer.h"
#include "lobby_social/defense/MainDefenseLayer.h"

namespace pomo {

using namespace defense;

namespace {

constexpr int kDimmedOpacity = 50;

// Fading and disabling go together, so that a button that looks faded does not react either.
void setUsable(Button& button, bool usable)
{
    button.setOpacity(usable ? 255 : kDimmedOpacity);
    button.setEnabled(usable);
}

} // namespace

MainDefSetLayer::MainDefSetLayer()
    : m_background(content().addAt(makePicture(kFolder, "historyset_backimage.png"), kCanvasCentre, Z::Background))
{
    setKeyboardEvent(*this);
    removeCloseBtn();
    request(*this, {.send = [](CommNet& net) { net.requestPriceList(ItemGroup::Defense); },
                    .commands = {Command::PriceList},
                    .reply = note::kCompletedDefPriceFetch,
                    .onReply = [this] { completedDefPriceFetch(); },
                    .indicator = Indicator::None,
                    .onFailure = [this] { removePopupLayer(); }});
}

// An open record decides where to look: its content is then the one place searched, and the
// lobby's own children are not. Both hosts must add the editor under LobbyTag::DefenseEditor for
// this to find it.
MainDefSetLayer* MainDefSetLayer::find()
{
    const Node* host = runningLobby();
    if (!host)
        return nullptr;
    if (const auto* record = host->child<MainDefenseLayer>(LobbyTag::DefenseRecord))
        host = &record->content();
    return host->child<MainDefSetLayer>(LobbyTag::DefenseEditor);
}

// m_setChanged is raised by a finished save or by a placed pomo. Without it nothing is reloaded;
// with it, either the open record redraws itself or the lobby reloads the profile, not both.
void MainDefSetLayer::onClosing()
{
    auto* lobby = runningLobby<MainScene>();
    if (!m_setChanged || !lobby)
        return;
    if (auto* record = lobby->child<MainDefenseLayer>(LobbyTag::DefenseRecord))
        record->reloadPlayerInfo();
    else
        lobby->reloadProfile();
}

// Chained to the price reply instead of sent beside it, because the shelf needs prices and rentals
// together and drawData() has to run once.
void MainDefSetLayer::completedDefPriceFetch()
{
    request(*this, {.send = [](CommNet& net) { net.requestItemList(ItemGroup::Defense); },
                    .commands = {Command::ItemList},
                    .reply = note::kCompleteDefDataFetch,
                    .onReply = [this] { drawData(); },
                    .indicator = Indicator::None,
                    .onFailure = [this] { removePopupLayer(); }});
}

// The order matters. makeItemButton() selects the items already in the set, which writes to the
// description label and looks up the equip and buy buttons, so these must exist by then. The empty
// slots are also drawn before it fills them.
void MainDefSetLayer::drawData()
{
    const auto& data = CommData::sharedObject();
    const auto player = data.getPlayerDic();
    addCard(*player);
    addButtons();
    showPomo(player->getText(key::kBlanketType));
    ready::showBlanketItems(content(), player->getText(key::kBlanketType));
    ready::showSlots(content(), m_chosenItems, kItemSlotCount);
    content()
        .addAt(makeLabel(Text::PickItemPrompt, Font::ExtraBold, 17, ink::kCream, anchor::kLeft),
               fromCentre(data.isKorean() ? -136 : -126, -141), Z::Content, Tag::Description)
        ->setMaxWidth(404);
    makeItemButton();
    pqBlanketTable();
    // Needed when no item is in the set: nothing has been selected then, so the locks have not
    // been applied yet.
    applyLocks();

    // The first row's blanket is the fallback for a save when none is in the set. A placed blanket
    // replaces it, its item number being turned into a row first, because the choice is made by
    // row.
    m_chosenBlanket = data.getServerBlanketItemIdAtIndex(0);
    if (const auto placed = data.getServerBlanketDicAtPos(kInSet))
        PQchoiceBlaneket(data.getServerBlanketIndexAtItemID(placed->getInt(key::kOwnedItemId)));
}

void MainDefSetLayer::addCard(const Dictionary& player)
{
    content().addAt(makeLevel(player), fromCentre(-138, 378), Z::Content);
    content().addAt(makeProfilePhoto(player, {80, 84}), fromCentre(-54, 354), Z::Photo);
    content()
        .addAt(makeLabel(player.getText(key::kName), Font::Bold, 30, kNameInk, anchor::kLeft), fromCentre(4, 355),
               Z::Content)
        ->setMaxWidth(m_background->size().width / 2 - 14);
    for (const int y : {270, 238})
        content().addAt(makeRating(), fromCentre(CommData::sharedObject().isKorean() ? 73 : 75, y), Z::Content);
}

void MainDefSetLayer::addButtons()
{
    // The tag is optional because applyLocks() looks up just the equip and buy buttons again.
    const auto addAction = [this](const std::string& path, Vec2 offset, void (MainDefSetLayer::*action)(),
                                  Number tag = kNoTag) {
        addButton(
            content(), path, fromCentre(offset), [this, action] { (this->*action)(); }, Z::Content, tag);
    };
    const int rise = CommData::sharedObject().isKorean() ? 10 : 0;
    addAction(picturePath(kFolder, "historyset_buttonPomobuy.png"), {206, 253}, &MainDefSetLayer::btnPomoBuyCallback);
    addAction(ready::path("grn_equip.png"), {216, -186 + rise}, &MainDefSetLayer::btnItemEquipCallback, Tag::Equip);
    addAction(ready::path("grn_buy.png"), {216, -251 + rise}, &MainDefSetLayer::btnItemBuyCallback, Tag::Buy);
    addAction(picturePath(kFolder, "historyset_buttonOK.png"), {0, -452}, &MainDefSetLayer::btnOkayCallback);
}

// Before the shelf is filled the two buttons may not exist, and findButton()'s result is used
// unchecked, hence the early return. With no selection both buttons are off; a rented item enables
// equip, and any other enables buy, so the two are never on together.
void MainDefSetLayer::applyLocks()
{
    if (m_catalogue.empty())
        return;
    const bool rented = m_selectedItem && CommData::sharedObject().getServerLeftTimeAtItemId(
                                              ItemGroup::Defense, slotItemId(m_catalogue[*m_selectedItem].name)) > 0;
    setUsable(*findButton(content(), Tag::Equip), rented);
    setUsable(*findButton(content(), Tag::Buy), m_selectedItem && !rented);
}

// The blanket comes from the caller, so one that is not saved yet can be previewed, while the hat
// is read from the player's data. The old name and pomo are removed by tag first. The returned
// node lasts until the next call replaces it.
Node& MainDefSetLayer::showPomo(std::string_view blanket)
{
    const std::string hat = CommData::sharedObject().getPlayerDic()->getText(key::kPomoType);
    content().removeChild(Tag::PomoName);
    content().addAt(makePomoName(hat), fromCentre(-190, 227), Z::Content, Tag::PomoName)->setScale(kPomoNameScale);
    content().removeChild(Tag::Pomo);
    return *content().addAt(CommUtil::pomoMakeWithAnimation(blanket, hat, kPomoScale), fromCentre(-192, 302),
                            Z::Content, Tag::Pomo);
}

// The pomo reaches the server without OK, so the change is noted here; otherwise closing the
// editor without a save would leave the old pomo on view behind it.
void MainDefSetLayer::reloadPomo()
{
    m_setChanged = true;
    showPomo(CommData::sharedObject().getPlayerDic()->getText(key::kBlanketType));
}

void MainDefSetLayer::pqBlanketTable()
{
    addBlanketTable(content(), [this](int row, bool /*moved*/) { PQchoiceBlaneket(row); });
}

// m_chosenBlanket is left alone: it is an item number, so it still names the same blanket if the
// rows have moved.
void MainDefSetLayer::reloadBlanketTable()
{
    content().removeChild(PQBlanketTableDataSource::kTableTag);
    pqBlanketTable();
}

// Changes the preview and the pending choice; nothing is sent. The row is turned into an item
// number at once, as the row may later belong to another blanket.
void MainDefSetLayer::PQchoiceBlaneket(int row)
{
    m_chosenBlanket = CommData::sharedObject().getServerBlanketItemIdAtIndex(row);
    const std::string blanket = blanketName(m_chosenBlanket);
    showPomo(blanket).run(opponentBoard::squash());
    opponentBoard::addAppearance(content(), fromCentre(-173, 300), 2);
    ready::showBlanketItems(content(), blanket);
}

void MainDefSetLayer::btnPomoBuyCallback()
{
    add(MainDefPomoSetLayer::create(), Z::PomoChooser, Tag::PomoChooser)->setParentLayer(*this);
}

} // namespace pomo
