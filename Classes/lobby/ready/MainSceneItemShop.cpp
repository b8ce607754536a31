/*
 * Stocks the game-ready popup with two shelves of priced items and handles choosing and buying
 * from them. `addItemShelves` reads stock and prices from `CommData`, builds the buttons and fills
 * `m_ready.counts`. A tap on an item stores its shelf index in `m_ready`, and the buy buttons
 * later turn that index back into an item id. A purchase that succeeds comes back through
 * `changeItemCount`, which keeps the stored count and the badge in step. `m_ready.popup` must be
 * in place before the shelves are added.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/LobbyRequest.h"
#include "lobby/Purchase.h"
#include "lobby/ready/ItemSlots.h"
#include "lobby/ready/ReadyLayout.h"

namespace pomo {

using namespace ready;

namespace {

constexpr int kShelfLength = 4;
constexpr float kButtonColumn = 216;
constexpr float kPressedScale = 0.84f;

// All that differs between the two shelves, so that one set of functions serves both. The button
// and count tags are bases to which an item's index is added, so each needs `kShelfLength` tags in
// a row.
struct Shelf {
    ItemGroup group;
    // The order on screen, from left to right. It need not follow the ids: the attack shelf shows
    // the offsets 1, 3, 2 and 0. The choices kept in `m_ready` are indexes into this array, not
    // ids.
    std::array<int, kShelfLength> items;
    float y;
    Tag firstButton;
    Tag firstCount;
    Tag mark;
    Tag description;
    Text prompt;
    float descriptionY;
    const char* block;
    Color priceColor;
    Color oldPriceColor;

    // Four items stand 100 apart, at x -223, -123, -23 and 77 from the centre.
    Vec2 place(int index) const { return fromCentre(-223 + 100 * index, y); }
};

constexpr Shelf kAttackShelf{
    .group = ItemGroup::Attack,
    .items = {itemId::kFirstAttack + 1, itemId::kFirstAttack + 3, itemId::kFirstAttack + 2, itemId::kFirstAttack},
    .y = -212,
    .firstButton = Tag::FirstAttackItem,
    .firstCount = Tag::FirstAttackCount,
    .mark = Tag::AttackMark,
    .description = Tag::AttackDescription,
    .prompt = Text::PickItemPrompt,
    .descriptionY = -138,
    .block = "grn_block_gold.png",
    .priceColor = ink::kYellow,
    .oldPriceColor = {252, 40, 40},
};

constexpr Shelf kChanceShelf{
    .group = ItemGroup::Chance,
    .items = {itemId::kDouble, itemId::kDiceChange, itemId::kShield, itemId::kOddEven},
    .y = -352,
    .firstButton = Tag::FirstChanceItem,
    .firstCount = Tag::FirstChanceCount,
    .mark = Tag::ChanceMark,
    .description = Tag::ChanceDescription,
    .prompt = Text::PickChanceItemPrompt,
    .descriptionY = -285,
    .block = "grn_block_ruby.png",
    .priceColor = ink::kOrange,
    .oldPriceColor = {242, 40, 40},
};

// Indexed like `kChanceShelf.items`; reordering one without the other would put a text under the
// wrong item.
constexpr Text kChanceDescriptions[]{Text::DescDouble, Text::DescDiceChange, Text::DescShield, Text::DescOddEven};

Ref<Sprite> makeBlock(const Shelf& shelf, int id, int price)
{
    auto block = picture(shelf.block);
    const Vec2 middle = block->size().centre();
    // Chance items are looked up by id, attack items by the name they bear in a slot.
    const std::string goods =
        shelf.group == ItemGroup::Chance ? chanceItemPicture(id) : boardItemPicture(slotItemName(id));
    shrinkToFit(*block->addAt(make<Sprite>(goods), middle + Vec2{0, 8}), 64);
    block->addAt(makeLabel(std::to_string(price), Font::Display, 16, shelf.priceColor), middle + Vec2{10, -34})
        ->setMaxWidth(50);
    return block;
}

void MainScene_makePricedItemSlot(Node& popup, const Shelf& shelf, int index, std::function<void()> chosen)
{
    const auto& data = CommData::sharedObject();
    const int id = shelf.items[index];
    const int listPrice = data.serverGetPriceWithItemId(shelf.group, id);
    // A negative discount counts as none. With a list price of 100 and a discount of 30 the face
    // shows 70, and the sale part below adds the old 100.
    const int discount = std::max(data.serverGetDiscountWithItemId(shelf.group, id), 0);

    const auto makeFace = [&] { return makeBlock(shelf, id, listPrice - discount); };
    const Button& button = addShelfButton(popup, makeFace, kPressedScale, shelf.place(index), shelf.firstButton + index,
                                          std::move(chosen));
    if (discount == 0)
        return;

    popup.addAt(makePicture("main/", "icon_sale_item.png"), shelf.place(index) + Vec2{-16, 42}, Z::Sale);
    // The old price goes on the face at rest only; the pressed face was made separately and shows
    // just the reduced price.
    Node& face = *button.normalPicture();
    face.addAt(makeLabel(std::to_string(listPrice), Font::Display, 14, shelf.oldPriceColor),
               face.size().centre() + Vec2{22, -18})
        ->setOutline(kWhite, 2);
}

void MainScene_makeItemCountBadge(Node& popup, const Shelf& shelf, int index, int count)
{
    const Vec2 place = shelf.place(index) + Vec2{40, 36};
    popup.addAt(picture("grn_number.png"), place, Z::Plate);
    popup
        .addAt(makeLabel(std::to_string(count), Font::Display, 18, ink::kCream), place, Z::Lettering,
               shelf.firstCount + index)
        ->setMaxWidth(26);
}

// Each shelf has one mark, so the old one is taken off before the new one is added. The
// description label is reused and must already be on the popup.
void markChoice(Node& popup, const Shelf& shelf, int index, std::string description)
{
    CommSnd::sharedObject().effectPlay("se_setting_04");
    popup.removeChild(shelf.mark);
    popup.addAt(picture("grn_block_select.png"), shelf.place(index), Z::Controls, shelf.mark);
    popup.child<Label>(shelf.description)->setText(std::move(description));
}

} // namespace

void MainScene::addItemShelves()
{
    const auto& data = CommData::sharedObject();
    Layer& popup = *m_ready.popup;
    const auto stock = [&](const Shelf& shelf, void (MainScene::*choose)(int)) {
        // Hangul stands lower in its line than Latin letters do.
        const Vec2 place = fromCentre(-268, shelf.descriptionY + (data.isKorean() ? 1 : 0));
        popup
            .addAt(makeLabel(shelf.prompt, Font::Bold, 17, ink::kCream, anchor::kLeft), place, Z::Content,
                   shelf.description)
            ->setMaxWidth(400);
        for (int index = 0; index < kShelfLength; ++index) {
            const int id = shelf.items[index];
            // This overwrites the count with what the server reports, so anything already deducted
            // for an item in a slot would be lost if the shelves were stocked again.
            m_ready.counts[id] = data.serverGetItemCount(shelf.group, id);
            // `choose` and `index` are captured by value because the button calls back long after
            // this loop has ended.
            MainScene_makePricedItemSlot(popup, shelf, index, [this, choose, index] { (this->*choose)(index); });
            MainScene_makeItemCountBadge(popup, shelf, index, m_ready.counts[id]);
        }
    };
    stock(kAttackShelf, &MainScene::PQchoiceItem);
    stock(kChanceShelf, &MainScene::PQchoiceSpecialItem);

    const auto addAction = [&](std::string_view name, float y, Tag tag, void (MainScene::*action)()) {
        addButton(
            popup, path(name), fromCentre(kButtonColumn, y), [this, action] { (this->*action)(); }, Z::Content, tag);
    };
    addAction("grn_equip.png", -178, Tag::Equip, &MainScene::itemEuipButton);
    addAction("grn_buy.png", -234, Tag::BuyAttack, &MainScene::itemBuyButton);
    addAction("grn_buy.png", -354, Tag::BuyChance, &MainScene::chanceItemBuyButton);
}

// Only the index is stored here; equipping or buying is left to the buttons beside the shelf.
void MainScene::PQchoiceItem(int index)
{
    m_ready.attackChoice = index;
    markChoice(*m_ready.popup, kAttackShelf, index, describeItem(slotItemName(kAttackShelf.items[index])));
}

void MainScene::PQchoiceSpecialItem(int index)
{
    PQSPitemDrawNoSelect();
    m_ready.chanceChoice = index;
    markChoice(*m_ready.popup, kChanceShelf, index, text(kChanceDescriptions[index]));
}

// Takes off the mark alone. `chanceChoice` and the description stay as they are, so the buy button
// still acts on the last choice.
void MainScene::PQSPitemDrawNoSelect()
{
    m_ready.popup->removeChild(kChanceShelf.mark);
}

void MainScene::itemBuyButton()
{
    playClickSound();
    // Until an item has been chosen the button only clicks. The optional keeps index 0, a valid
    // choice, apart from no choice.
    if (m_ready.attackChoice)
        ingameItemBuyProcess(kAttackShelf.items[*m_ready.attackChoice]);
}

void MainScene::chanceItemBuyButton()
{
    playClickSound();
    if (m_ready.chanceChoice)
        chanceItemBuyProcess(kChanceShelf.items[*m_ready.chanceChoice]);
}

// `m_ready.purchase` is a weak handle that guards against overlap: while a purchase request is
// alive, further taps are dropped. It needs no reset, since it turns null when the request goes
// away. The affordability check comes second, so a tap during a purchase does not open a shop
// either.
void MainScene::itemBuyProcess(ItemGroup group, int id)
{
    // A reply does not say which purchase it answers.
    if (m_ready.purchase || !checkAffordable(*this, group, id))
        return;

    // The popup may be gone by the time the reply arrives. The gold and ruby display is brought up
    // to date regardless, but the count badge only if the popup from which the item was bought
    // still exists.
    const auto bought = [this, id, popup = m_ready.popup] {
        updateGoldAndRuby();
        if (popup)
            changeItemCount(id, 1);
    };
    m_ready.purchase = request(
        *this, {.send = [group, id](CommNet& net) { buyOrExtend(net, group, id); },
                .commands = {Command::BuyItem},
                .reply = group == ItemGroup::Attack ? note::kCompletedItemBuyIngame : note::kCompletedItemBuyChance,
                .onReply = bought,
                .indicator = Indicator::None,
                .message = Text::PurchaseFailed});
}

void MainScene::changeItemCount(int id, int change)
{
    // An id without an entry starts from 0. With 3 in stock, a change of 1 stores 4 and one of -1
    // stores 2.
    const int count = m_ready.counts[id] += change;
    // An id that is on neither shelf changes its stored count but touches no label.
    for (const Shelf* shelf : {&kAttackShelf, &kChanceShelf}) {
        for (int index = 0; index < kShelfLength; ++index) {
            if (shelf->items[index] == id)
                m_ready.popup->child<Label>(shelf->firstCount + index)->setText(std::to_string(count));
        }
    }
}

} // namespace pomo
