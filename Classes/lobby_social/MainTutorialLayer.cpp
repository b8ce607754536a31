/*
 * Runs three tutorials, each a list of texts turned by a button. movePageCallBack raises the page
 * number, changes the text and passes on to the page method for the tutorial's kind, which adds,
 * moves, hides or removes circles and arrows that it finds again by tag. The main and the
 * two-player tutorial end with a start button that closes the popup and then has the lobby set up
 * that game. The game-ready one closes on the press after its last page.
 */
#include "lobby_social/MainTutorialLayer.h"

#include "lobby/MainScene.h"

#include <span>

namespace pomo {
namespace {

constexpr char kFolder[] = "main/tutorial/";

// Later pages find what earlier ones added by these tags. Text and Next are children of the board
// in the game-ready tutorial and of content() in the others, so a lookup has to start from the
// right parent.
enum class Tag {
    FirstCircle = 50,
    SecondCircle = 51,
    FirstNumber = 52,
    SecondNumber = 53,
    Text = 999,
    Board = 1000,
    MainCircle = 1001,
    OnlineCircle = 1002,
    Arrow = 1003,
    Next = 1004,
};

enum class Z { Board = 3, Text = 4, Button = 10, Circle = 10, Number = 11, Pointer = 15 };

// Page 0 is the opening text. The lists hold 9, 4 and 10 texts, so the last pages are 8, 3 and 9.
// The page methods switch on these indexes: a text added or taken out shifts the pages after it,
// and their cases have to shift too.
std::span<const Text> pagesOf(Tutorial kind)
{
    using enum Text;
    // The arrays are static because the returned span only refers to them and must outlive the
    // call.
    static constexpr Text kMain[]{TutorialMainOpening, TutorialMain1, TutorialMain2, TutorialMain3, TutorialMain4,
                                  TutorialMain5,       TutorialMain6, TutorialMain7, TutorialMain8};
    static constexpr Text kGameReady[]{TutorialReadyOpening, TutorialReady1, TutorialReady2, TutorialReady3};
    static constexpr Text kOnline[]{TutorialOnlineOpening, TutorialOnline1, TutorialOnline2, TutorialOnline3,
                                    TutorialOnline4,       TutorialOnline5, TutorialOnline6, TutorialOnline7,
                                    TutorialOnline8,       TutorialOnline9};
    if (kind == Tutorial::Main)
        return kMain;
    if (kind == Tutorial::GameReady)
        return kGameReady;
    return kOnline;
}

constexpr int kOpaque = 255;

/// The game-ready popup's equip button, and a ring that fits around it.
constexpr Vec2 kEquipPlace = fromCentre(216, -254);
constexpr Size kEquipRing{158, 68};

std::string_view nameOf(Tutorial kind)
{
    switch (kind) {
    case Tutorial::Main: return "lobby";
    case Tutorial::GameReady: return "game-ready";
    case Tutorial::OnlineBattle: return "two-player";
    }
    return {};
}

Tag circleOf(Tutorial kind)
{
    // The game-ready tutorial does not come here: it marks its places with FirstCircle and
    // SecondCircle and has no arrow.
    return kind == Tutorial::Main ? Tag::MainCircle : Tag::OnlineCircle;
}

Ref<Sprite> picture(std::string_view name)
{
    return makePicture(kFolder, name);
}

} // namespace

// One stop of the pointer: a circle on the target and an arrow beside it, both named by pictures
// in `kFolder`. `arrowStretch` changes the arrow's height only; 0.9 makes it a tenth shorter.
struct MainTutorialLayer::Pointer {
    const char* circle;
    Vec2 target;
    const char* arrow;
    Vec2 arrowPlace;
    float arrowStretch = 1;
};

MainTutorialLayer::MainTutorialLayer(Tutorial kind) : m_kind(kind)
{
    removeCloseBtn();
    setKeyboardEvent(*this);

    // Over the game-ready popup the board moves about, and takes its text and button along.
    const bool wandering = kind == Tutorial::GameReady;
    m_board = content().addAt(picture("tutorial_board.png"), fromCentre(0, wandering ? 0 : 42), Z::Board, Tag::Board);
    Node& holder = wandering ? static_cast<Node&>(*m_board) : content();
    // The board's centre in the coordinates of `holder`: its own middle when the board is the
    // holder, its position when content() is. The offsets of the text and the button can then be
    // the same in both cases.
    const Vec2 middle = wandering ? m_board->size().centre() : m_board->position();

    m_text = holder.addAt(makeLabel(pagesOf(kind).front(), Font::ExtraBold, 24, ink::kMint), middle + Vec2{85, 5},
                          Z::Text, Tag::Text);
    m_text->setBox({340, 100}, Align::Centre, VAlign::Centre);
    addButton(
        holder, picturePath(kFolder, "comon_btn_next.png"), middle + Vec2{205, -77}, [this] { movePageCallBack(); },
        Z::Button, Tag::Next);
}

void MainTutorialLayer::awaitPage() const
{
    // This only writes to the log. Nothing blocks here; the button's callback turns the page.
    logDebug("waiting for a touch on page {} of the {} tutorial", m_page, nameOf(m_kind));
}

void MainTutorialLayer::onGone()
{
    logDebug("the {} tutorial is over", nameOf(m_kind));
}

void MainTutorialLayer::movePageCallBack()
{
    // The page number goes up before the check, so a press after the last page leaves the text
    // alone but still reaches the page method. In the game-ready tutorial that is page 4 of a list
    // of 4, which falls to the default case there and closes the popup.
    if (const auto pages = pagesOf(m_kind); ++m_page < std::ssize(pages)) {
        m_text->setText(text(pages[m_page]));
        awaitPage();
    }

    switch (m_kind) {
    case Tutorial::Main: return viewDescPage();
    case Tutorial::GameReady: return viewDescGameReadyPage();
    case Tutorial::OnlineBattle: return viewDescOnlineBattePage();
    }
}

// One circle and one arrow walk along the lobby's buttons, and rest unseen for a page.
void MainTutorialLayer::viewDescPage()
{
    constexpr char kCircle[] = "tutorial_circle03.png";
    // Pages 1 to 3 change only the text. The pointer is added on page 4, and the later pages reuse
    // it.
    switch (m_page) {
    case 4: return addPointer({kCircle, fromCentre(-247, -417), "tutorial_arrowLeft.png", fromCentre(-143, -192)});
    case 5: return movePointer({kCircle, fromCentre(-123, -417), "tutorial_arrowLeft_in.png", fromCentre(-62, -192)});
    // The circle and the arrow stay in place with opacity 0, so that page 7 can move them and show
    // them again.
    case 6: return hidePointer();
    case 7: return movePointer({kCircle, fromCentre(-20, -417), "tutorial_arrow_center.png", fromCentre(0, -182)});
    case 8:
        // From here the start button leads on instead of the Next button, which is removed below.
        // That also keeps the page number from going past 8.
        addButton(
            content(), picturePath("main/", "main_btn_start01.png"), mainButton::kSingleStart,
            [this] { moveGameReadyCallBack(); }, Z::Button);
        movePointer({kCircle, fromCentre(100, -417), "tutorial_arrowRight_in.png", fromCentre(85, -162), 0.9f});
        content().addAt(picture("tutorial_textClick.png"), fromCentre(123, -330), Z::Button);
        return content().removeChild(Tag::Next);
    default: return;
    }
}

void MainTutorialLayer::viewDescGameReadyPage()
{
    const auto showCircles = [this](std::string_view name, Vec2 first, Vec2 second) {
        content().addAt(picture(name), first, Z::Circle, Tag::FirstCircle);
        content().addAt(picture(name), second, Z::Circle, Tag::SecondCircle);
    };
    // The marks of the page before go first, whatever page comes. Page 3 adds none, so the board
    // is then alone again.
    for (const Tag mark : {Tag::FirstCircle, Tag::SecondCircle, Tag::FirstNumber, Tag::SecondNumber})
        content().removeChild(mark);

    switch (m_page) {
    case 1:
        // The first rival's card and the first blanket, each with its number on the circle's corner.
        showCircles("tutorial_circle02.png", fromCentre(76, 243), fromCentre(-168, 24));
        content().addAt(picture("tutorial_number01.png"), fromCentre(-40, 335), Z::Number, Tag::FirstNumber);
        content().addAt(picture("tutorial_number02.png"), fromCentre(-280, 116), Z::Number, Tag::SecondNumber);
        return m_board->setPosition(fromCentre(0, -204));
    case 2:
        showCircles("tutorial_circlePoint.png", fromCentre(-223, -284), kEquipPlace);
        // Flat enough for the caption above the button and the one below to stay in sight.
        stretchTo(*content().child(Tag::SecondCircle), kEquipRing);
        return m_board->setPosition(fromCentre(0, -444));
    case 3: return m_board->setPosition(fromCentre(0, 42));
    default: return removeLayer();
    }
}

// The pointer to the single game joins the first one; the pages after it move and remove only the first.
void MainTutorialLayer::viewDescOnlineBattePage()
{
    // The arrow's place is an offset from the button, so circle and arrow follow together if the
    // layout moves that button.
    const auto atCorner = [](Vec2 button, Vec2 arrowOffset) {
        return Pointer{"tutorial_circle04.png", button, "tutorial_arrowRight.png", button + arrowOffset};
    };
    switch (m_page) {
    case 4: return addPointer(atCorner(mainButton::kDefenseRecord, {-80, 196}));
    case 6:
        return addPointer(
            {"tutorial_circle03.png", mainButton::kSingleStart, "tutorial_arrowRight_in.png", fromCentre(85, -205)});
    case 7: return movePointer(atCorner(mainButton::kTwoPlayerStart, {-100, 196}));
    // This takes away the pair that page 4 added and page 7 moved. The pair from page 6 stays, and
    // page 9 adds one more at the two-player start.
    case 8: return stopPointing();
    case 9:
        addButton(
            content(), picturePath("main/", "main_btn_start02.png"), mainButton::kTwoPlayerStart,
            [this] { moveOnlineBatteCallback(); }, Z::Pointer);
        content().addAt(picture("tutorial_textClick.png"), fromCentre(233, -300), Z::Button);
        return addPointer(atCorner(mainButton::kTwoPlayerStart, {-126, 186}));
    default: return;
    }
}

void MainTutorialLayer::moveGameReadyCallBack()
{
    // The popup may be gone after this call, so what follows uses no member and looks the lobby up
    // afresh. Closing first also keeps the tutorial from lying over what the lobby opens next.
    removeLayer();
    if (auto* lobby = runningLobby<MainScene>())
        lobby->initGameReady();
}

void MainTutorialLayer::moveOnlineBatteCallback()
{
    removeLayer();
    if (auto* lobby = runningLobby<MainScene>())
        lobby->initMultiGameReady();
}

void MainTutorialLayer::addPointer(const Pointer& pointer)
{
    content().addAt(picture(pointer.circle), pointer.target, Z::Pointer, circleOf(m_kind));
    content()
        .addAt(picture(pointer.arrow), pointer.arrowPlace, Z::Pointer, Tag::Arrow)
        ->setScale(1, pointer.arrowStretch);
}

void MainTutorialLayer::movePointer(const Pointer& pointer)
{
    auto* circle = content().child<Sprite>(circleOf(m_kind));
    auto* arrow = content().child<Sprite>(Tag::Arrow);
    // Both parts are needed for a move. If either is missing, a whole new pair is added.
    if (!circle || !arrow)
        return addPointer(pointer);
    circle->setPicture(picturePath(kFolder, pointer.circle));
    circle->setPosition(pointer.target);
    // The pair may have been hidden by hidePointer, which leaves the opacity at 0.
    circle->setOpacity(kOpaque);
    arrow->setPicture(picturePath(kFolder, pointer.arrow));
    arrow->setPosition(pointer.arrowPlace);
    arrow->setScale(1, pointer.arrowStretch);
    arrow->setOpacity(kOpaque);
}

void MainTutorialLayer::hidePointer()
{
    // Unlike stopPointing this keeps both nodes, so a later movePointer can bring them back. A
    // missing one is skipped.
    for (Node* mark : {content().child(circleOf(m_kind)), content().child(Tag::Arrow)}) {
        if (mark)
            mark->setOpacity(0);
    }
}

void MainTutorialLayer::stopPointing()
{
    content().removeChild(circleOf(m_kind));
    content().removeChild(Tag::Arrow);
}

} // namespace pomo
