/*
 * Fills a table with the store's posts, one to a row. A cell builds its pictures, labels and
 * button once, and show() refills them for each post, so the table can reuse cells. A press on the
 * button goes to the running lobby with the row number, which the button carries as its tag.
 */
#include "lobby_social/MsgTableDataSource.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/MainScene.h"
#include "lobby_social/PostSummary.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "main/msg/";

constexpr Size kRowSize{580, 110};
constexpr Vec2 kButtonPlace{524, 56};
constexpr float kTextLeft = 106;
constexpr float kTypeSide = 54;

enum class Z { Photo = 1, Background = 2, Button = 4, Content = 5 };

} // namespace

// The button gets no callback here; cellAt sets it together with the row.
MsgTableCell::MsgTableCell()
    : m_photo(addAt(make<Sprite>(), {56, 56}, Z::Photo)),
      m_title(addAt(makeLabel("", Font::Bold, 20, ink::kYellow, anchor::kLeft), {kTextLeft, 84}, Z::Content)),
      m_text(addAt(makeLabel("", Font::Bold, 20, {250, 240, 160}, anchor::kLeft), {kTextLeft, 32}, Z::Content)),
      m_type(addAt(make<Sprite>(), kButtonPlace + Vec2{0, 14}, Z::Content)),
      m_receive(addButton(*this, picturePath(kFolder, "msg_btn_get.png"), kButtonPlace, {}, Z::Button))
{
    addAt(makePicture(kFolder, "msg_line.png"), kRowSize.centre(), Z::Background);
    m_text->setBox({370, 70}, Align::Left);
}

void MsgTableCell::show(const Dictionary& post)
{
    const PostSummary summary = summarizePost(post);
    const Ref<Sprite> photo = summary.sender ? findProfilePhoto(*summary.sender) : nullptr;
    // A post without a sender, or whose sender has no photo to be found, shows the default
    // picture. Frames can differ in size, so the photo is stretched to 80 by 80 afterwards.
    m_photo->setFrame((photo ? photo : makePicture(kFolder, "msg_pomoboss.png"))->frame());
    stretchTo(*m_photo, {80, 80});
    m_title->setText(text(summary.title));
    m_text->setText(summary.line);
    m_type->setPicture(summary.picture);
    shrinkToFit(*m_type, kTypeSide);
}

int MsgTableDataSource::rowCount()
{
    return CommData::sharedObject().getPostCount();
}

Size MsgTableDataSource::rowSize(int /*row*/)
{
    return kRowSize;
}

Ref<TableCell> MsgTableDataSource::cellAt(TableView& table, int row)
{
    // This may be a cell that served another row. If the store has no post for this row, the cell
    // keeps what it showed last.
    auto cell = table.reusableCell<MsgTableCell>();

    // A list that is still gliding asks for rows while the store is being refilled.
    if (const auto post = CommData::sharedObject().getPostDicAtIndex(row))
        cell->show(*post);
    Button& receive = cell->getBtnReceive();
    // Set on each call, because a reused cell still has the tag and the enabled state of its
    // earlier row.
    receive.setTag(row);
    receive.setEnabled(table.isTouchEnabled());
    receive.setCallback(btnReciveMailCallback);
    return cell;
}

void MsgTableDataSource::btnReciveMailCallback(Button& button)
{
    CommSnd::sharedObject().voicePlay("se_message_002");
    // Disabled before the lobby is asked, so that a second press cannot ask for the same post
    // again.
    button.setEnabled(false);
    if (auto* lobby = runningLobby<MainScene>())
        lobby->reciveMessageBoxPost(button.tag());
    else
        logWarning("A post cannot be received outside the lobby");
}

} // namespace pomo
