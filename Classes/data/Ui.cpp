/*
 * Builds the pieces that screens are made of: pictures, photos, labels, buttons, list hints and
 * message boxes. The functions keep no state of their own; they make a node and return it, or
 * change or search the tree they are given. Buttons are found again by the tag that `addButton`
 * sets, and the box helpers all end in `showBox`, so their boxes share one z-order.
 */
#include "data/Ui.h"

#include "data/CommData.h"

#include <algorithm>

namespace pomo {

Ref<Sprite> makePicture(std::string_view folder, std::string_view name)
{
    return make<Sprite>(picturePath(folder, name));
}

Ref<Sprite> makeBackdrop()
{
    auto backdrop = makePicture("placeitem/", "place_back.png");
    backdrop->setPosition(kCanvasCentre);
    return backdrop;
}

Ref<Sprite> findProfilePhoto(const Dictionary& entry)
{
    if (isStockCharacter(entry))
        return makePicture("sample/", entry.getText(key::kPhoto));
    // The photo file is named after the user id; the result may be null, which `makeProfilePhoto`
    // turns into the fallback.
    return CommUtil::getSpriteFromWriteablePath(profilePictureFile(entry.getText(key::kUserId)));
}

Ref<Sprite> makeProfilePhoto(const Dictionary& entry, std::string_view fallback)
{
    if (auto photo = findProfilePhoto(entry))
        return photo;
    logDebug("profileSprite is null");
    return makePicture("sample/", fallback);
}

Ref<Sprite> makeProfilePhoto(const Dictionary& entry, Size size)
{
    auto photo = makeProfilePhoto(entry);
    stretchTo(*photo, size);
    return photo;
}

void shrinkToFit(Node& node, float side)
{
    const Size own = node.size();
    // Counting `side` among the maxima keeps the scale at 1 or less: for a side of 50, a 200 by
    // 100 node gets 50/200 = 0.25, and a 30 by 20 one gets 50/50 = 1.
    node.setScale(side / std::max({own.width, own.height, side}));
}

void stretchTo(Node& node, Size size)
{
    // An empty node keeps its scale, since its size is the divisor.
    if (const Size own = node.size(); !own.empty())
        node.setScale(size.width / own.width, size.height / own.height);
}

namespace {

float contentLength(const TableView& table)
{
    const int last = table.rowCount() - 1;
    // The content ends where the last row starts plus that row's width; an empty table has no last
    // row to ask.
    return last < 0 ? 0 : table.rowStart(last) + table.source().rowSize(last).width;
}

} // namespace

void addScrollHints(TableView& table)
{
    constexpr Number kHintZ = 100;
    constexpr float kShadeHeight = 64;
    constexpr float kBadgeInset = 26;
    constexpr float kSlack = 1;
    const Size view = table.size();
    const auto addEnd = [&](bool right) {
        auto shade = makePicture("main/", "list_edge.png");
        auto badge = makePicture("main/", "list_more.png");
        const float shadeX = right ? view.width - shade->size().width / 2 : shade->size().width / 2;
        table.addAt(shade, {shadeX, view.height / 2}, kHintZ)->setScale(1, view.height / kShadeHeight);
        table.addAt(badge, {right ? view.width - kBadgeInset : kBadgeInset, view.height / 2}, kHintZ);
        shade->setFlippedX(!right);
        badge->setFlippedX(!right);
        // Plain pointers, because the closure below is handed to one of these sprites; a `Ref` in
        // it would make that sprite hold itself.
        return std::array<Sprite*, 2>{shade.get(), badge.get()};
    };
    const auto left = addEnd(false);
    const auto right = addEnd(true);
    // The offset goes negative as the list scrolls. With a view of 600 and 1000 of content, offset
    // 0 shows only the right end, and -400 only the left, as 600 is not above 601. The width is
    // taken once, so a later resize of the table goes unnoticed.
    const auto show = [&table, left, right, width = view.width] {
        const float offset = table.contentOffset().x;
        for (Sprite* sprite : left)
            sprite->setVisible(offset < -kSlack);
        for (Sprite* sprite : right)
            sprite->setVisible(offset + contentLength(table) > width + kSlack);
    };
    show();
    right[0]->everyFrame("scroll hints", show);
}

Ref<Label> makeLabel(Wording wording, Font font, float size, Color color, Vec2 anchor)
{
    auto label = make<Label>(std::move(wording.words), CommUtil::fontSet30(font), size);
    label->setColor(color);
    label->setAnchor(anchor);
    return label;
}

Ref<Button> addButton(Node& parent, const std::string& path, Vec2 position, Callback<Button&> callback, Number z,
                      Number tag)
{
    auto button = CommUtil::makePopButton(path);
    button->setPosition(position);
    button->setCallback(std::move(callback));
    button->setTag(tag);
    // The shared tag lets `findButton` reach the menu and then the button with one number.
    parent.add(make<Menu>(button), z, tag);
    return button;
}

void setButtonPicture(Button& button, const std::string& path, float pressedScale)
{
    const auto pressed = make<Sprite>(path);
    pressed->setScale(pressedScale);
    button.setNormalPicture(make<Sprite>(path));
    button.setPressedPicture(pressed);
    // A picture 100 wide shrinks to 84 at the default scale; moved by 50 * 0.16 = 8, it has 8 free
    // on both sides.
    pressed->setPosition(pressed->size().centre() * (1 - pressedScale));
}

Button* findButton(const Node& parent, Number tag)
{
    const Menu* menu = parent.child<Menu>(tag);
    return menu ? menu->child<Button>(tag) : nullptr;
}

void setButtonsEnabled(Node& root, bool enabled)
{
    if (auto* button = dynamic_cast<Button*>(&root)) {
        button->setEnabled(enabled);
        return;
    }
    // A list has a touch switch of its own, and the walk still goes on into its children; only a
    // button ends it.
    if (auto* table = dynamic_cast<TableView*>(&root))
        table->setTouchEnabled(enabled);
    for (const auto& child : root.children())
        setButtonsEnabled(*child, enabled);
}

Ref<CommAlertMsg> showBox(Node& parent, Ref<CommAlertMsg> box)
{
    return parent.add(std::move(box), CommAlertMsg::kZ);
}

Ref<CommAlertMsg> showMessage(Node& parent, Wording message, Size area)
{
    return showBox(parent, CommAlertMsg::createWithFormat(std::move(message), area));
}

Ref<CommAlertMsg> showMessage(Node& parent, Wording message, CommAlertMsg::Answer ok, Size area)
{
    return showBox(parent, CommAlertMsg::createWithCallback(std::move(message), std::move(ok), area));
}

Ref<CommAlertMsg> showRetry(Node& parent, Wording message, CommAlertMsg::Answer ok, Size area)
{
    auto box = showMessage(parent, std::move(message), std::move(ok), area);
    box->setBackKeyActsAsOk();
    return box;
}

Ref<CommAlertMsg> showConfirm(Node& parent, Wording message, CommAlertMsg::Answer ok, CommAlertMsg::Answer cancel,
                              Size area)
{
    return showBox(parent, CommAlertMsg::createWithFormat(std::move(message), std::move(ok), std::move(cancel), area));
}

Ref<CommAlertMsg> showShortage(Node& parent, Currency currency)
{
    if (currency == Currency::Ruby)
        return showBox(parent, CommAlertMsg::createWithRubyShop());
    if (currency == Currency::Gold)
        return showBox(parent, CommAlertMsg::createWithGoldShop());
    // Any currency other than ruby and gold ends up here.
    return showBox(parent, CommAlertMsg::createWithDiceShop());
}

} // namespace pomo
