/*
 * Draws the two-player side of the game-ready popup from `m_ready.twoPlayer`. `showMatching` takes
 * down the parts that depend on the state and builds either the search board or the opponent's
 * board, then has `applyMatchingLocks` set which buttons respond. The locks can also be applied
 * alone when the state changes but the picture need not. Nothing here changes the state, so
 * callers set it first and redraw afterwards.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/ready/ReadyLayout.h"
#include "lobby_social/OpponentBoard.h"

namespace pomo {

using namespace ready;

namespace {

constexpr char kReadyMark[] = "grm_text_ready.png";
constexpr Vec2 kBoardPlace = fromCentre(136, 296);
// The board's lower left corner on the popup. Adding it turns a place on the board into one on the
// popup, for the photo and the info button, which are children of the popup.
constexpr Vec2 kBoardCorner = kBoardPlace - opponentBoard::kSize.centre();
/// On the board.
constexpr Vec2 kOpponentPlace{94, 110};
constexpr int kOpponentTag = 1;
constexpr int kLockedOpacity = 80;

enum class BoardZ { Level = 5, Pomo = 6, Name = 6, Ready = 7 };

// `locked` decides whether the button responds, `dimmed` only how it looks.
void lock(const Node& popup, Number tag, bool locked, bool dimmed)
{
    Button* button = findButton(popup, tag);
    // Some buttons come and go: the match type buttons are absent once the opponent is shown, and
    // an empty slot has no remove button.
    if (!button)
        return;
    // While the loading indicator is shown even an unlocked button stays disabled, so the locks
    // must be applied again once it has gone.
    button->setEnabled(!locked && !CommLoading::isShown());
    // A remove button may still be fading in.
    button->stopActions();
    button->setOpacity(dimmed ? kLockedOpacity : 255);
}

} // namespace

void MainScene::showMatching()
{
    Layer& popup = *m_ready.popup;
    // `MatchingMark` is shared by the player's ready mark and the opponent's photo, so all
    // children with a tag are removed, not just the first.
    for (const Tag tag : {Tag::Spinner, Tag::SearchText, Tag::WithFriends, Tag::WithAnyone, Tag::OpponentBoard,
                          Tag::MatchingMark, Tag::InfoButton})
        popup.removeChildren(tag);

    const bool paired = m_ready.twoPlayer.state == Matching::OpponentShown;
    if (paired)
        multiplayDrawEnemy();
    else
        addSearchBoard();
    if (m_ready.twoPlayer.ownReady)
        popup.addAt(picture(kReadyMark), ownPomoPlace(m_ready.mode), Z::Lettering, Tag::MatchingMark);
    changePicture(*findButton(popup, Tag::Go), paired ? "grm_buttonGo.png" : "grm_buttonGoDis.png");
    // Last, because the buttons built above start out enabled.
    applyMatchingLocks();
}

void MainScene::addSearchBoard()
{
    Layer& popup = *m_ready.popup;
    popup.addAt(picture("grm_icon_loading.png"), fromCentre(158, 366), Z::Plate, Tag::Spinner)
        ->run(forever(rotateBy(2, 360)));
    popup
        .addAt(makeLabel(Text::MatchingSearching, Font::Bold, 21, kWhite, anchor::kLeft), fromCentre(80, 306),
               Z::Lettering, Tag::SearchText)
        ->setMaxWidth(190);

    // One of the two buttons is always drawn as chosen and the other as not.
    const bool withFriends = m_ready.twoPlayer.withFriends;
    addButton(
        popup, path(withFriends ? "grm_btn_choiceAon.png" : "grm_btn_choiceAoff.png"), fromCentre(98, 240),
        [this] { btnMultiplayTypeFriends(); }, Z::Content, Tag::WithFriends);
    addButton(
        popup, path(withFriends ? "grm_btn_choiceBoff.png" : "grm_btn_choiceBon.png"), fromCentre(218, 240),
        [this] { btnMultiplayTypeRandom(); }, Z::Content, Tag::WithAnyone);
}

void MainScene::multiplayDrawEnemy()
{
    // Dereferenced below without a check, so the opponent's data must have arrived before the
    // state becomes `OpponentShown`.
    const auto enemy = CommData::sharedObject().getMultiplayEnemeyDic();
    Layer& popup = *m_ready.popup;

    const auto board = popup.addAt(opponentBoard::makeBoard(), kBoardPlace, Z::Content, Tag::OpponentBoard);
    board->addAt(opponentBoard::makePomo(*enemy), kOpponentPlace, BoardZ::Pomo, kOpponentTag);
    board->addAt(opponentBoard::makeLevel(enemy->getInt(key::kLevel)), opponentBoard::kLevel, BoardZ::Level);
    board->addAt(opponentBoard::makeName(enemy->getText(key::kName)), opponentBoard::kName, BoardZ::Name);
    // The board is built afresh on each redraw, so the mark has to be put back from the flag.
    if (m_ready.twoPlayer.opponentReady)
        multiplayDrawReady();

    stretchTo(*popup.addAt(makePicture("sample/", "defaultProfile.png"), kBoardCorner + opponentBoard::kPhoto,
                           Z::Background, Tag::MatchingMark),
              opponentBoard::kPhotoSize);
    addButton(
        popup, opponentBoard::infoButtonPath(), kBoardCorner + opponentBoard::kInfoButton,
        [this] { MultiBtnInfoViewCallBack(); }, Z::Controls, Tag::InfoButton);
}

void MainScene::multiplayDrawReady()
{
    if (Node* board = m_ready.popup->child(Tag::OpponentBoard))
        board->addAt(picture(kReadyMark), kOpponentPlace, BoardZ::Ready);
}

void MainScene::applyMatchingLocks()
{
    const Layer& popup = *m_ready.popup;
    const bool ready = m_ready.twoPlayer.ownReady;
    const Matching state = m_ready.twoPlayer.state;

    // Go responds only between the opponent's appearance and the player's own tap. It is dimmed
    // only after the tap; before the pairing `showMatching` gives it a disabled picture instead.
    lock(popup, Tag::Go, ready || state != Matching::OpponentShown, ready);
    for (const Tag tag : {Tag::WithFriends, Tag::WithAnyone})
        lock(popup, tag, state != Matching::Searching, false);
    // Shopping and equipping stay possible during the search and end when the player is ready,
    // since the slots are sent to the opponent at that moment.
    for (const Tag tag : {Tag::BuyAttack, Tag::Equip, Tag::BuyChance})
        lock(popup, tag, ready, ready);
    for (int slot = 0; slot < kItemSlotCount; ++slot)
        lock(popup, Tag::FirstRemove + slot, ready, ready);
}

} // namespace pomo
