/*
 * Lists the attacks on the player's defense set, one post to a row. The data source takes the
 * posts from CommData and has a reusable cell show each, with the attacker looked up among the
 * friends by server index. That index also goes into the revenge button's tag, from which the
 * shared callback learns whom to attack.
 */
#include "lobby_social/defense/HistoryTableDataSource.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "main/history/";
constexpr Size kRowSize{580, 110};

enum class Z { Photo = 1, Background = 2, Figure = 4, Button = 4, Lettering = 5 };

constexpr Vec2 inRow(float x, float y)
{
    return kRowSize.centre() + Vec2{x, y};
}

/// Stands in for an attacker who is not in the friend list.
Ref<Dictionary> makeStranger()
{
    // Has the name and the pomo's two parts, so showAttacker() needs no case for a missing entry.
    return Dictionary::of({{key::kName, text(Text::MailUnknownSender)},
                           {key::kBlanketType, item::kOrange},
                           {key::kPomoType, hat::kNone}});
}

} // namespace

HistoryTableCell::HistoryTableCell()
    : m_photo(addAt(make<Sprite>(), inRow(-236, 0), Z::Photo)),
      m_pomo(addAt(make<Sprite>(), inRow(-146, 0), Z::Figure)),
      m_name(addAt(makeLabel("", Font::Bold, 20, ink::kYellow, anchor::kLeft), inRow(-270, -30), Z::Lettering)),
      m_result(addAt(make<Sprite>(), inRow(-25, 0), Z::Lettering)),
      m_points(addAt(makeLabel("", Font::Display, 27, ink::kYellow), inRow(136, 0), Z::Lettering)),
      m_revenge(addButton(*this, picturePath(kFolder, "history_buttonRevenge.png"), inRow(246, -1), {}, Z::Button))
{
    addAt(makePicture(kFolder, "history_longbar.png"), inRow(0, 0), Z::Background);
    m_name->setMaxWidth(166);
    m_points->setMaxWidth(92);
}

void HistoryTableCell::show(const Dictionary& post)
{
    const int attackerIdx = post.getInt(key::kSenderIdx);
    const auto attacker = CommData::sharedObject().findFriend(attackerIdx);
    // The stranger is a temporary that lives until this call returns, so showAttacker() must not
    // keep a reference to it.
    showAttacker(attacker ? *attacker : *makeStranger());

    const int points = post.getInt(key::kRankPoint);
    // The result is read from the points alone: zero is a defeat and anything else a win.
    const bool lost = points == 0;
    m_points->setText(std::to_string(points));
    m_result->setPicture(picturePath(kFolder, lost ? "history_longbar_text_lose.png" : "history_longbar_text_win.png"));
    m_revenge->setTag(attackerIdx);
    // Revenge is offered only after a defeat, and only on an attacker who is in the friend list.
    m_revenge->setVisible(lost && attacker);
}

void HistoryTableCell::showAttacker(const Dictionary& entry)
{
    m_photo->setFrame(makeProfilePhoto(entry)->frame());
    stretchTo(*m_photo, {95, 95});
    m_name->setText(entry.getText(key::kName));
    // The sprite is just a holder; without this a reused row would show the old figure behind the
    // new one.
    m_pomo->removeAllChildren();
    m_pomo->add(
        CommUtil::pomoMakeWithAnimation(entry.getText(key::kBlanketType), entry.getText(key::kPomoType), 0.35f));
}

int HistoryTableDataSource::rowCount()
{
    return CommData::sharedObject().getPostCount();
}

Size HistoryTableDataSource::rowSize(int /*row*/)
{
    return kRowSize;
}

Ref<TableCell> HistoryTableDataSource::cellAt(TableView& table, int row)
{
    auto cell = table.reusableCell<HistoryTableCell>();

    if (const auto post = CommData::sharedObject().getPostDicAtIndex(row))
        cell->show(*post);
    // Also brings back a button that btnRevenge() disabled, once its row is filled again.
    cell->getBtnAction().setEnabled(table.isTouchEnabled());
    cell->getBtnAction().setCallback(btnRevenge);
    return cell;
}

void HistoryTableDataSource::btnRevenge(Button& button)
{
    // Stops a second touch from asking for the same revenge twice.
    button.setEnabled(false);
    if (auto* lobby = runningLobby<MainScene>())
        lobby->actionRevenge(button.tag());
}

} // namespace pomo
