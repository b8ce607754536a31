/*
 * Plays the game by random gestures. Each act() lists the nodes in front of the first backdrop,
 * turns them into named points, makes one gesture and pauses. Points are chosen by how often their
 * names were tried on the frontmost screen and by a passing fancy for certain pictures. The
 * gestures are drawn from m_run, so adding, dropping or reordering a draw changes what a seed
 * replays.
 */
#include "Monkey.h"

#include "engine/ui/TextField.h"
#include "lobby/MainScene.h"
#include "match/GameMain.h"
#include "server/Tables.h"

#include <cxxabi.h>

#include <fmt/ranges.h>

#include <algorithm>

namespace pomo::soak {
namespace {

constexpr std::size_t kGesturesRemembered = 25;
constexpr double kLongFrame = 0.25;
// Repeated values are weights: three pauses in ten are none at all.
constexpr double kPauses[]{0, 0, 0, 0.05, 0.15, 0.3, 0.5, 0.5, 0.5, 1};
constexpr int kGesturesPerFancy = 50;

/// These end the sign-in, and with it the way to everything else.
const Monkey::Words kWaysOut{"logout", "dropout", "guestlogin"};

/// For a monkey that goes further: two codes that the server knows, one of them in small letters, one that it does
/// not, and what no code holds.
constexpr std::array kTyped{server::kCoupons[0].code, "pomo-goldbag", "POMO-NOTHING", "가\"%s"};

/// Parts of the pictures' names that lead to what takes many right taps in a row.
const Monkey::Words kFancies[]{
    {},
    {},
    {},
    {},
    {"main_btn_cheer", "petch_bt_party0", "unionstart", "row", "btn_ok"},
    {"main_btn_cheer", "petch_bt0", "gacha", "btn_ok"},
    {"main_btn_pomo", "upg", "btn_ok"},
    {"main_btn_start01", "row", "item_", "grn_", "btn_ok"},
    {"awayGame", "history", "item_", "grn_buy", "btn_ok"},
    {"letterbox", "msg_btn"},
    // For a monkey that goes further.
    {"weekly_option", "option_btn_coupon", "field", "btn_ok"},
    {"weekly_list_btn_send", "btn_ok"},
};
// How many entries at the end of kFancies are withheld unless furtherAfield is set. With twelve
// entries the draw is then from the first ten, four of which are empty and mean no preference.
constexpr int kFurtherFancies = 2;

std::string className(const Node& node)
{
    // __cxa_demangle allocates its result with malloc, so it has to go back through free.
    const std::unique_ptr<char, decltype(&std::free)> whole(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    return whole.get();
}

} // namespace

std::vector<Node*> uncoveredNodes(const test::Driver& driver)
{
    auto nodes = driver.shownNodes();
    // The exact type is compared, so a class derived from Sprite does not count as a backdrop even
    // with the same picture.
    const auto backdrop = std::ranges::find_if(nodes, [](const Node* node) {
        return typeid(*node) == typeid(Sprite) &&
               static_cast<const Sprite*>(node)->pictureName().ends_with("place_back.png");
    });
    if (backdrop != nodes.end()) {
        // Read before the erase, which invalidates the iterator. The popup is put back at the end
        // so that callers still see the layer that owns the backdrop.
        Node* popup = (*backdrop)->parent();
        nodes.erase(backdrop, nodes.end());
        nodes.push_back(popup);
    }
    return nodes;
}

void idle(test::Driver& driver, double seconds)
{
    // 0.6 s passes as 0.25, 0.25 and 0.1; zero or less takes no step.
    for (; seconds > 0; seconds -= kLongFrame)
        driver.stepBy(std::min(seconds, kLongFrame));
}

void Monkey::act()
{
    const auto nodes = uncoveredNodes(m_game);
    const std::string screen = tallyScreens(nodes);
    // Targets hold copies of names and points, not nodes, so they stay usable when a gesture
    // changes the screen.
    const auto aims = targets(nodes);
    // Shares of the gestures that get past the match and the text field: 1 in 100 leaves the game,
    // 3 press back, 4 turn the wheel, 5 drag, 7 tap blindly and 80 touch a target.
    const int percent = m_run.below(100);
    if (GameMain::current() && !director().isPaused() && m_run.oneIn(2)) {
        playOn();
    } else if (input().focus() && m_run.oneIn(2)) {
        note("type");
        m_game.type(furtherAfield ? m_run.oneOf(kTyped)
                                  : (m_run.oneIn(4) ? "가\"%s" : m_run.oneOf(server::kCoupons).code));
    } else if (percent < 1) {
        leaveAndReturn();
    } else if (percent < 4) {
        note("back");
        m_game.pressBack();
    } else if (percent < 8) {
        note("wheel");
        const TableView* list = m_game.find<TableView>();
        m_game.turnWheel(list ? list->worldBox().centre() : anywhere(), m_run.oneOf(std::array{-400, 2000}));
    } else if (percent < 13) {
        note("drag");
        const Vec2 from = aims.empty() ? anywhere() : m_run.oneOf(aims).point;
        m_game.drag(from, anywhere(), 0.05);
    } else if (percent < 20 || aims.empty()) {
        const Vec2 point = anywhere();
        note(fmt::format("tap({},{})", point.x, point.y));
        m_game.tap(point);
    } else {
        touch(choose(aims, m_tries[screen]));
    }
    // With nothing to aim at, the pause is doubled.
    idle(m_game, aims.empty() ? 2 * m_run.oneOf(kPauses) : m_run.oneOf(kPauses));
}

std::vector<Monkey::Target> Monkey::targets(const std::vector<Node*>& nodes) const
{
    std::vector<Target> found;
    // A button goes by the first picture found in it, so buttons with the same picture share one
    // count. One without a picture, or with its centre off the canvas, is left out.
    const auto aimAt = [&](const Node& node, Vec2 point) {
        if (const auto* picture = m_game.find<Sprite>(&node); picture && Rect{{}, kCanvasSize}.contains(point))
            found.push_back({std::string(picture->pictureName()), point});
    };
    for (const Node* node : nodes) {
        if (const auto* menu = dynamic_cast<const Menu*>(node)) {
            for (const Button* button : m_game.buttons({}, menu))
                aimAt(*button, button->worldBox().centre());
        } else if (const auto* table = dynamic_cast<const TableView*>(node); table && table->isTouchEnabled()) {
            // Rows without a cell are skipped. The names, such as "row3", are what the word "row"
            // in kFancies matches.
            for (int row = 0; row < table->rowCount(); ++row) {
                if (const TableCell* cell = table->cell(row)) {
                    const Vec2 point = cell->worldBox().origin + table->source().rowSize(row).centre();
                    if (table->isHit(point))
                        found.push_back({fmt::format("row{}", row), point});
                }
            }
        } else if (dynamic_cast<const TextField*>(node)) {
            found.push_back({"field", node->worldBox().centre()});
        }
    }
    return found;
}

// Needs at least one target; act() taps blindly when there is none.
Monkey::Target Monkey::choose(std::vector<Target> targets, test::Tally& tried)
{
    if (m_run.oneIn(kGesturesPerFancy))
        m_fancy = kFancies[m_run.below(std::ssize(kFancies) - (furtherAfield ? 0 : kFurtherFancies))];
    // Drops the targets that match `words`, or with `named` those that do not, except once in
    // `exceptOneIn`. If that would drop them all, the list stays whole, so it never becomes empty;
    // an empty fancy therefore changes nothing.
    const auto keepMostly = [&](int exceptOneIn, const Words& words, bool named) {
        const auto unwanted = [&](const Target& target) {
            const auto occurs = [&](std::string_view word) { return target.name.find(word) != std::string::npos; };
            return std::ranges::any_of(words, occurs) != named;
        };
        if (!m_run.oneIn(exceptOneIn) && !std::ranges::all_of(targets, unwanted))
            std::erase_if(targets, unwanted);
    };
    keepMostly(4, kWaysOut, false);
    keepMostly(5, m_fancy, true);

    // Of two random draws the less tried wins: with counts of 5 and 2, the second is taken. This
    // favours what is new without ever ruling out the rest.
    const Target first = m_run.oneOf(targets);
    const Target second = m_run.oneOf(targets);
    const Target& chosen = tried[first.name] <= tried[second.name] ? first : second;
    ++tried[chosen.name];
    return chosen;
}

void Monkey::touch(const Target& target)
{
    note(target.name);
    m_game.press(target.point);
    // The screen may change under the finger.
    if (m_run.oneIn(20)) {
        note("held");
        if (m_run.oneIn(2))
            m_game.pressBack();
        idle(m_game, m_run.oneOf(kPauses));
    }
    m_game.release();
    // No time is let pass before this tap, and it goes to the same point whatever is there by now.
    if (m_run.oneIn(8)) {
        note("again");
        m_game.tap(target.point);
    }
}

void Monkey::leaveAndReturn()
{
    note("background");
    m_game.toBackground();
    // The calendar is moved after this wait and before the return, so the game meets the new date
    // on coming back.
    idle(m_game, m_run.oneOf(std::array{0, 1, 20}));
    // Missions, the boss and the week change, and rentals run out.
    if (m_run.oneIn(8))
        m_game.setCalendar(m_game.steppedCalendar().now() + m_run.below(server::kWeek));
    m_game.toForeground();
}

// Random taps alone would hardly ever see a match out.
void Monkey::playOn()
{
    note("play");
    const double until = m_game.now() + m_run.oneOf(std::array{1, 5, 120});
    // Once the result shows, the bot does nothing here, and closing it is left to the monkey's
    // other gestures.
    while (GameMain::current() && !m_bot.seesResult() && m_game.now() < until)
        m_bot.act();
}

std::string Monkey::tallyScreens(const std::vector<Node*>& nodes)
{
    std::string front;
    for (const Node* node : nodes) {
        const std::string name = dynamic_cast<const Layer*>(node) ? className(*node) : "";
        // Only layers from the game's own namespace count; "pomo::MainScene" is tallied as
        // "screenMainScene".
        if (!name.starts_with("pomo::"))
            continue;
        ++m_run.tally["screen" + name.substr(name.rfind(':') + 1)];
        // The nodes come front to back, so the first match is the frontmost. Its name is the key
        // to m_tries; without a match the key is empty.
        if (front.empty())
            front = name;
    }
    if (const MainScene* lobby = m_game.screen<MainScene>()) {
        ++m_run.tally[fmt::format("panel{}", static_cast<int>(lobby->currentPanel()))];
        if (lobby->gameReady().phase == ReadyPhase::Open)
            ++m_run.tally[fmt::format("readyMode{}", static_cast<int>(lobby->gameReady().mode))];
    }
    return front;
}

Vec2 Monkey::anywhere()
{
    // Drawn in a statement of its own: the order in which function arguments are evaluated is
    // unspecified, and a seed must give the same point with any compiler.
    const int x = m_run.below(static_cast<int>(kCanvasSize.width));
    return Vec2(x, m_run.below(static_cast<int>(kCanvasSize.height)));
}

void Monkey::note(std::string gesture)
{
    // Called before the gesture is made, so one that throws is already the last in the list.
    m_lastGestures.push_back(fmt::format("{:.2f} {}", m_game.now(), gesture));
    logDebug("monkey: {}", m_lastGestures.back());
    if (m_lastGestures.size() > kGesturesRemembered)
        m_lastGestures.pop_front();
}

std::string Monkey::lastGestures() const
{
    return fmt::format("{}", fmt::join(m_lastGestures, ", "));
}

} // namespace pomo::soak
