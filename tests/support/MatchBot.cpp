/*
 * Plays a match by finding buttons and pieces on the screen and touching them. Each call of act
 * tries its gestures in a fixed order, stops at the first that applies, and lets time pass if none
 * does. playUntil repeats act until a condition holds or the driver's clock passes a deadline, and
 * the roads to the first roll and to the result are built on it.
 */
#include "tests/support/MatchBot.h"

#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/Stage.h"

namespace pomo::test {
namespace {

constexpr int kFramesBetweenLooks = 6;
/// The game clock, the longest end sequence, and the waits for a server that does not answer.
constexpr double kLongestMatch = 300 + 30 + 30;

} // namespace

// An even seed starts out dragging its items and an odd one pressing the automatic button, so
// seeds 4 and 5 cover both ways.
MatchBot::MatchBot(Driver& driver, std::uint32_t seed) : dragsItems(seed % 2 == 0), m_driver(driver), m_chance(seed) {}

void MatchBot::act()
{
    const GameMain* match = GameMain::current();
    // The order is a precedence: a box to confirm comes before the game's own buttons, and taps on
    // the board come last. Evaluation stops at the first true, so one look never leads to two
    // kinds of gesture.
    const bool acted =
        match && (tapOneOf({"comon_btn_ok.png"}) || tapOneOf({"rs_bakeware_left.png", "rs_bakeware_right.png"}) ||
                  placeItem(*match) || roll() || tapOneOf({"ingame_shield_bt01.png", "ingame_shield_bt02.png"}) ||
                  tapEnemy(*match) || tapStar(*match));
    if (acted)
        return;
    // One long frame worth 1 to 30 ordinary ones, as below(30) gives 0 to 29, in place of six
    // ordinary frames.
    if (stutters)
        m_driver.stepBy((1 + below(30)) * Driver::kFrame);
    else
        m_driver.step(kFramesBetweenLooks);
}

void MatchBot::playUntil(std::string_view what, const std::function<bool()>& condition, double seconds)
{
    const double deadline = m_driver.now() + seconds;
    // The condition is checked before the time, so a goal that is already met costs no gesture,
    // and one met by the last act still counts after the deadline.
    while (!condition()) {
        if (m_driver.now() > deadline)
            throw DriverError(fmt::format("played for {} s without reaching {}", seconds, what));
        act();
    }
}

void MatchBot::playToFirstRoll()
{
    playUntil(
        "the first roll", [] { return GameMain::current() && GameMain::current()->state().rollCount > 0; }, 120);
}

void MatchBot::playToResult()
{
    playUntil(
        "the result", [this] { return seesResult(); }, kLongestMatch);
}

bool MatchBot::seesResult() const
{
    return popupButton("win_btn_exit.png") != nullptr;
}

int MatchBot::below(int range)
{
    // Gives 0 to range - 1. The range must be above 0, so callers that pick from a list first make
    // sure that it is not empty.
    return static_cast<int>(m_chance() % static_cast<unsigned>(range));
}

Button* MatchBot::popupButton(std::string_view picture) const
{
    const GameMain* match = GameMain::current();
    return match ? m_driver.button(picture, &match->popups()) : nullptr;
}

bool MatchBot::tapOneOf(std::initializer_list<std::string_view> pictures)
{
    std::vector<Button*> found;
    for (const std::string_view picture : pictures) {
        if (Button* button = popupButton(picture))
            found.push_back(button);
    }
    // A number is drawn even when only one button was found, so each successful tap moves the
    // generator on.
    if (!found.empty())
        m_driver.tap(*found[below(static_cast<int>(found.size()))]);
    return !found.empty();
}

bool MatchBot::placeItem(const GameMain& match)
{
    const Button* automatic = popupButton("place_btnAuto.png");
    if (!automatic)
        return false;

    std::vector<Vec2> items;
    for (const Sprite* sprite : m_driver.findAll<Sprite>(match.popups().child(PopupLayer::Tag::Placement))) {
        if (sprite->pictureName().find("main/item/") != std::string_view::npos)
            items.push_back(sprite->worldBox().centre());
    }
    // A dragging bot still presses the automatic button about one time in eight, so a run of drags
    // that place nothing comes to an end. A drag may aim at any tile from 0 to kGoalTile.
    if (!dragsItems || items.empty() || oneIn(8))
        m_driver.tap(*automatic);
    else
        m_driver.drag(items[below(static_cast<int>(items.size()))], BackgroundLayer::pointOf(below(kGoalTile + 1)));
    return true;
}

bool MatchBot::roll()
{
    if (dawdles)
        return false;
    const Button* button = popupButton("roll_button.png");
    if (!button)
        return tapOneOf(
            {"roll_button_odd.png", "roll_button_even.png", "roll_button_double.png", "roll_button_change.png"});
    if (oneIn(5) && tapOneOf({"roll_btn_odd.png", "roll_btn_even.png", "roll_btn_double.png", "roll_btn_change.png"}))
        return true;
    // Holds for 0 to 0.99 s. Dividing by 100.0 keeps the fraction, where a whole 100 would always
    // give 0.
    m_driver.hold(button->worldBox().centre(), below(100) / 100.0);
    return true;
}

bool MatchBot::tapEnemy(const GameMain& match)
{
    if (!match.child(MatchTag::Stopwatch))
        return false;
    m_driver.tap(match.piece(Side::Enemy).position());
    m_driver.step(below(24));
    return true;
}

bool MatchBot::tapStar(const GameMain& match)
{
    const std::vector<int> stars = match.board().tiles().tilesOf(TileKind::FeverOpen);
    if (stars.empty())
        return false;
    m_driver.tap(BackgroundLayer::pointOf(stars[below(static_cast<int>(stars.size()))]));
    // Usually 0 to 17 frames pass before the next look, but about one time in 25 it is 70.
    m_driver.step(oneIn(25) ? 70 : below(18));
    return true;
}

} // namespace pomo::test
