/*
 * Draws the rows of the blanket shop and passes touches on their buttons to the open shop layer.
 * The data source hands a cell to the table after filling it for one row, and the cell then
 * settles on one of three states: locked by level, rented, or for sale. The action button's tag
 * carries the blanket's number from the drawing code to the callbacks, with kNoTag marking a
 * button that only informs. Cells are reused, so drawing a row has to replace whatever the row
 * before it left behind.
 */
#include "lobby_shop/stores/BShopTableDataSource.h"

#include "lobby_shop/stores/MainBlanketShopLayer.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr char kFolder[] = "main/blanketshop/";
constexpr Size kRowSize{570, 194};
constexpr Color kLevelInk{41, 167, 189};
constexpr float kSlotPitch = 72;
constexpr float kSlotScale = 0.88f;
constexpr Vec2 kPricePlace{10, -20};

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

enum class Z { Background = 2, Wares = 4, Price = 62, Cover = 99, Action = 150 };

struct Blanket {
    /// How many item slots it opens.
    int grade;
    // Shown as it stands in the label beside the blanket; the amount on the action button is
    // looked up through Price instead.
    const char* figure;
    Text description;
    int levelNeeded = 0;
};

constexpr Blanket kRows[]{
    {1, "1000", Text::DescBalloon},        {1, "3000", Text::BlanketShopReturn}, {2, "5000", Text::BlanketShopSlip},
    {2, "2000", Text::DescSpeed, 8},       {2, "2000", Text::DescHammer, 10},    {2, "2000", Text::DescBomb, 15},
    {3, "5000", Text::DescFireworks, 18},  {3, "1000", Text::DescFacebook, 20},  {3, "2000", Text::DescPopBread, 25},
    {3, "2000", Text::DescGiantBread, 30},
};

constexpr Vec2 inRow(float x, float y)
{
    return kRowSize.centre() + Vec2(x, y);
}

MainBlanketShopLayer* openShop()
{
    const Node* lobby = runningLobby();
    return lobby ? lobby->child<MainBlanketShopLayer>(LobbyTag::BlanketShop) : nullptr;
}

// Disabling comes first, so that a second touch cannot order again; setAction() enables the button
// when the row is redrawn. A button tagged kNoTag orders nothing.
void btnBuyCallback(Button& button)
{
    button.setEnabled(false);
    if (auto* shop = openShop(); shop && button.tag() != kNoTag)
        shop->buyItem(button.tag());
}

// The tag holds the blanket's number, not the key's, so the offset is added here.
void btnOpenCallback(Button& button)
{
    button.setEnabled(false);
    if (auto* shop = openShop())
        shop->openItem(button.tag() + itemId::kKeyOffset);
}

} // namespace

// The action button starts without a callback; showPrice() and showLock() supply the one that fits
// the row. The sprites for slots and marks are made once here and only refilled or faded later.
BShopTableCell::BShopTableCell()
    : m_pomoPhoto(addAt(make<Sprite>(), inRow(-218, 40), Z::Wares)),
      m_namePhoto(addAt(make<Sprite>(), inRow(-72, 64), Z::Wares)),
      m_description(addAt(makeLabel("", Font::ExtraBold, 17, ink::kCream, anchor::kLeft), inRow(-150, 15), Z::Wares)),
      m_price(addAt(makeLabel("", Font::Bold, 23, ink::kCream), inRow(82, 54), Z::Price)),
      m_action(addButton(*this, picturePath(kFolder, "bshop_btn_buy_gold.png"), inRow(196, 37), {}, Z::Action))
{
    setSize(kRowSize);
    addAt(makePicture(kFolder, "bshop_line.png"), inRow(0, 0), Z::Background);
    m_pomoPhoto->setScale(0.7f);
    m_description->setMaxWidth(262);
    for (std::size_t slot = 0; slot < m_itemSlots.size(); ++slot) {
        // The three slots stand at x -220, -148 and -76 from the row's centre, and the marks at
        // 76, 148 and 220.
        const float x = kSlotPitch * static_cast<float>(slot);
        m_itemSlots[slot] = addAt(make<Sprite>(), inRow(x - 220, -49), Z::Wares);
        m_gradeMarks[slot] = addAt(make<Sprite>(), inRow(x + 76, -49), Z::Wares);
        m_itemSlots[slot]->setScale(kSlotScale);
        m_gradeMarks[slot]->setScale(kSlotScale);
        m_gradeMarks[slot]->add(CommUtil::itemSlotMake(item::kClose, 1));
    }
}

void BShopTableCell::show(int row)
{
    const CommData& data = CommData::sharedObject();
    const int blanket = itemId::kFirstBlanket + row;
    showWares(row);
    // A cell last used for a locked row still has the dark cover, and only showLock() puts one on
    // again.
    removeChild(kCoverTag);
    // The lock is tested first, and either the level or a key lifts it. A row that needs level 8
    // is locked at level 7 without a key; at level 8, or with the key, it goes on to the rental or
    // the price.
    if (data.getPlayerLevel() < kRows[row].levelNeeded && !data.checkExistBlanketKey(blanket))
        showLock(blanket, kRows[row].levelNeeded);
    else if (data.checkExistBlanket(blanket))
        showRental(data.getServerLeftTimeAtItemId(ItemGroup::Blanket, blanket));
    else
        showPrice(blanket);
}

// Sprites that get new children are emptied first, or a reused cell would show the earlier blanket
// under the new one.
void BShopTableCell::showWares(int row)
{
    const std::string name = blanketName(itemId::kFirstBlanket + row);
    m_pomoPhoto->removeAllChildren();
    m_pomoPhoto->add(CommUtil::pomoMake(name, hat::kNone, 1))->removeChild(CommUtil::kFaceTag);
    m_namePhoto->setPicture(picturePath(kFolder, fmt::format("bshop_name_{}.png", name)));
    m_description->setText(text(kRows[row].description));
    m_price->setText(kRows[row].figure);

    for (const auto& slot : m_itemSlots) {
        slot->removeAllChildren();
        slot->add(CommUtil::itemSlotMake(name, 1));
    }
    // Counts down across the marks: with grade 2 the tests see 2, 1 and 0, so two frames are
    // opaque and the third is transparent. Writing 0 as well as 255 resets marks lit by an earlier
    // row.
    for (int lit = kRows[row].grade; const auto& mark : m_gradeMarks)
        mark->children().front()->child(CommUtil::kSlotFrameTag)->setOpacity(lit-- > 0 ? 255 : 0);
}

// Shows whole units, rounded down, in the largest unit that the time exceeds: 90000 seconds give 1
// day. The comparisons are strict, so exactly one day shows as 24 hours and exactly one hour as 60
// minutes. Under a minute shows 0, and so does a negative time.
void BShopTableCell::showRental(int secondsLeft)
{
    const auto showIn = [&](int unit, std::string_view picture) {
        setAction(picture, {std::to_string(std::max(secondsLeft, 0) / unit), 22, kWhite, {-34, -24}}, kNoTag);
    };
    if (secondsLeft > kDay)
        showIn(kDay, "bshop_btn_my01.png");
    else if (secondsLeft > kHour)
        showIn(kHour, "bshop_btn_my02.png");
    else
        showIn(kMinute, "bshop_btn_my03.png");
}

void BShopTableCell::showPrice(int blanket)
{
    const Price price(ItemGroup::Blanket, blanket);
    setAction(price.inRubies ? "bshop_btn_buy_ruby.png" : "bshop_btn_buy_gold.png",
              {std::to_string(price.amount), 20, price.inRubies ? ink::kOrange : ink::kYellow, kPricePlace}, blanket);
    m_action->setCallback(&btnBuyCallback);
}

void BShopTableCell::showLock(int blanket, int levelNeeded)
{
    displayLevel(*addAt(makePicture(kFolder, "bshop_linedark.png"), inRow(0, 0), Z::Cover, kCoverTag), levelNeeded);
    // The key has a price of its own under the offset number, while the tag below stays the
    // blanket's because btnOpenCallback() adds the offset itself.
    const Price key(ItemGroup::BlanketKey, blanket + itemId::kKeyOffset);
    setAction("bshop_btn_open_ruby.png", {std::to_string(key.amount), 20, ink::kOrange, kPricePlace}, blanket);
    m_action->setCallback(&btnOpenCallback);
}

void BShopTableCell::displayLevel(Sprite& cover, int level)
{
    cover.addAt(makeLabel(std::to_string(level), Font::Display, 60, kLevelInk), cover.size().centre() + Vec2(-5, -45));
}

// Enabling here also undoes the disabling done by a touch, so a row has to pass through this after
// a failed or finished trade.
void BShopTableCell::setAction(std::string_view picture, const Figure& figure, int tag)
{
    setButtonPicture(*m_action, picturePath(kFolder, picture));
    writeOn(*m_action, figure);
    m_action->setTag(tag);
    m_action->setEnabled(tag != kNoTag);
}

// Only ever disables, and only a rental button. A button with a real tag keeps its state, so one
// that was just touched is not enabled by this.
void BShopTableCell::applyLocks()
{
    if (m_action->tag() == kNoTag)
        m_action->setEnabled(false);
}

int BShopTableDataSource::rowCount()
{
    return std::size(kRows);
}

Size BShopTableDataSource::rowSize(int /*row*/)
{
    return kRowSize;
}

Ref<TableCell> BShopTableDataSource::cellAt(TableView& table, int row)
{
    auto cell = table.reusableCell<BShopTableCell>();
    cell->show(row);
    return cell;
}

} // namespace pomo
