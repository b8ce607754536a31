/*
 * Drives taps, drags, the wheel, the back key and typing through a Driver and checks which nodes
 * react and in what order. Most callbacks append a letter to the trace string shared by the
 * Touches fixture, so one comparison covers both who was called and when. Rows feeds the table
 * test with cells that are reused as it scrolls. The last test does without the Driver: it starts
 * the desktop loop with a small application and puts mouse events into SDL's own queue.
 */
#include "tests/support/Driver.h"

#include "engine/Runtime.h"
#include "engine/sdl/Desktop.h"
#include "engine/services/RandomSource.h"
#include "engine/ui/TextField.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace pomo::test {
namespace {

constexpr Vec2 kSpot{100, 100};

// Each button gets a Menu of its own as its parent, so hiding button->parent() hides that button
// alone. The button is returned, not the menu.
Ref<Button> addButton(Node& parent, Vec2 position, std::function<void()> tapped)
{
    return parent.add(make<Menu>())
        ->addAt(make<Button>(make<ColorLayer>(kWhite, Size{40, 40}), nullptr, std::move(tapped)), position);
}

class Touches : public testing::Test {
protected:
    void listen(Node& node, char letter, int priority = 0)
    {
        // Returning false leaves the touch unclaimed, so it travels on to the next listener and a
        // single tap writes down the whole order.
        node.listenToTouches(
            {.began = [this, letter](const Touch&) { return trace += letter, false; }, .fixedPriority = priority});
    }

    // The driver must be declared before the layer, because members are initialised in this order
    // and staging the layer needs it.
    Driver driver;
    Ref<Layer> layer = driver.stage(make<Layer>());
    std::string trace;
};

TEST_F(Touches, GoToNegativePrioritiesThenFrontToBackThenPositiveOnes)
{
    // Listeners are added out of order, so the trace cannot simply follow registration. Between
    // the fixed priorities a child comes before its parent ('b', 'c'), and of two siblings with
    // equal z the later one comes first ('d', 'e').
    listen(*layer, 'g', 256);
    listen(*layer, 'f', 255);
    auto front = layer->add(make<Node>(), 5);
    listen(*front, 'c');
    listen(*front->add(make<Node>()), 'b');
    listen(*layer->add(make<Node>(), 1), 'e');
    listen(*layer->add(make<Node>(), 1), 'd');
    listen(*layer, 'a', -128);
    driver.tap(kSpot);
    EXPECT_EQ(trace, "abcdefg");
}

TEST_F(Touches, APopupsButtonsWorkAndThoseBehindItDoNot)
{
    addButton(*layer, kSpot, [this] { trace += 'x'; });
    auto popup = layer->add(make<Layer>());
    // The callback holds a plain pointer: a Ref would let the popup own itself through its button.
    // It still uses its captures after the popup is removed, so the button has to outlive the
    // call.
    addButton(*popup, {300, 300}, [this, self = popup.get()] {
        self->removeFromParent();
        trace += 'c';
    });
    popup->swallowTouches();
    // The test gives up its own reference, so that it does not keep the popup alive when the
    // callback removes it.
    popup = nullptr;
    // The same spot is tapped before and after the popup closes: the first tap is swallowed, the
    // last reaches the button behind, giving "cx".
    driver.tap(kSpot);
    driver.tap({300, 300});
    driver.tap(kSpot);
    EXPECT_EQ(trace, "cx");
}

TEST_F(Touches, WhenAButtonFires)
{
    const struct {
        const char* name;
        void (*prepare)(Button&);
        bool fires;
    } cases[] = {
        {"transparent", [](Button& b) { b.setOpacity(0); }, true},
        {"edge-on", [](Button& b) { b.setFlipAngle(90); }, true},
        {"hidden", [](Button& b) { b.parent()->setVisible(false); }, false},
        {"disabled", [](Button& b) { b.setEnabled(false); }, false},
        {"scaled to 0", [](Button& b) { b.setScale(0); }, false},
        {"listeners dropped", [](Button&) { input().removeAllListeners(); }, false},
    };
    for (const auto& [name, prepare, fires] : cases) {
        // Each change is made once before the press and once between press and release, and the
        // outcome must be the same for both.
        for (const bool whileHeld : {false, true}) {
            bool fired = false;
            const auto button = addButton(*layer, kSpot, [&] { fired = true; });
            if (!whileHeld)
                prepare(*button);
            driver.press(kSpot);
            if (whileHeld) {
                // Proves that the press arrived, so a button that stays silent afterwards does so
                // because of the change.
                EXPECT_TRUE(button->isHeld());
                prepare(*button);
            }
            driver.release();
            EXPECT_EQ(fired, fires) << name;
            layer->removeAllChildren();
        }
    }
    addButton(*layer, kSpot, [this] { trace += 'x'; });
    // A press that starts on the button but ends well outside its 40 x 40 must not fire.
    driver.drag(kSpot, {300, 300});
    EXPECT_EQ(trace, "");
}

TEST_F(Touches, TheBackKeySkipsAListenerAddedMeanwhile)
{
    layer->listenToBackKey([this] { trace += 'b'; });
    layer->add(make<Node>())->listenToBackKey([this] {
        trace += 'a';
        // This listener is added while the key press is being handed out. It must wait for the
        // next press, so 'x' stays out of the trace.
        layer->add(make<Node>())->listenToBackKey([this] { trace += 'x'; });
    });
    driver.pressBack();
    EXPECT_EQ(trace, "ab");
}

TEST_F(Touches, TheBackKeyLetsGoOfAHeldButton)
{
    const auto button = addButton(*layer, kSpot, [this] { trace += 'x'; });
    driver.press(kSpot);
    driver.pressBack();
    EXPECT_FALSE(button->isHeld());
    driver.release();
    EXPECT_EQ(trace, "");
}

TEST_F(Touches, BackspaceRemovesAWholeCharacterAndRemovalEndsTheEditing)
{
    const auto field = layer->add(make<TextField>("code", "font/NanumGothic.ttf", 20));
    field->beginEditing();
    driver.type("a포모");
    // Each Hangul syllable takes three bytes in UTF-8, so one backspace must take three bytes off
    // the seven and leave "a포".
    input().backspacePressed();
    EXPECT_EQ(field->value(), "a포");
    field->removeFromParent();
    driver.type("b");
    EXPECT_EQ(field->value(), "a포");
}

class Rows final : public TableSource {
public:
    int rowCount() override { return count; }
    Size rowSize(int) override { return {200, 100}; }

    Ref<TableCell> cellAt(TableView& table, int) override
    {
        auto cell = table.reusableCell<TableCell>();
        // A cell that already has its button is handed back as it is; made therefore counts the
        // cells built, not the rows shown.
        if (!cell->children().empty())
            return cell;
        ++made;
        // The row is asked for its index at the time of the press, since a reused cell stands for
        // other rows later on. It is read before reloadData(), which may reassign the cell that is
        // being pressed.
        addButton(*cell, {180, 50}, [this, &table, row = cell.get()] {
            pressed.push_back(row->index());
            count = 2;
            table.reloadData();
        });
        return cell;
    }

    int count = 50;
    int made = 0;
    std::vector<int> pressed;
};

TEST_F(Touches, ATableTellsTapsFromDragsClipsAndReloadsFromItsOwnRow)
{
    const auto rows = make<Rows>();
    // The view covers y from 500 to 720, with row 0 at the top from 620 to 720. Row 2 starts at
    // 420, so its button at y = 470 lies outside the clip.
    const auto table = layer->addAt(make<TableView>(rows, Size{200, 220}, TableView::Direction::Vertical), {0, 500});
    table->onRowTapped([this](TableCell& cell) { trace += std::to_string(cell.index()) + ' '; });

    driver.tap({50, 710});
    driver.tap({180, 470}); // the third row's button, below the view
    // Scrolling by 1000 passes ten rows of 100, so the same tap now hits row 10. The drag of 200
    // that follows scrolls on and must not count as a tap.
    driver.turnWheel({50, 600}, -1000);
    driver.advance(1);
    driver.tap({50, 710});
    driver.drag({50, 510}, {50, 710});
    driver.advance(3);
    EXPECT_EQ(trace, "0 10 ");
    EXPECT_FALSE(table->cell(11));
    // A view 220 high can touch at most four rows of 100 at once, so four cells are enough for all
    // fifty.
    EXPECT_LE(rows->made, 4);

    // Offset 0 shows the end of the list: the last row, 49, stands at 500 to 600 with its button
    // at y = 550.
    table->setContentOffset({0, 0});
    driver.tap({180, 550});
    EXPECT_EQ(rows->pressed, std::vector{49});
    // The press left two rows, 200 high in a view of 220. They must hang from the top edge, 500 +
    // 220 = 720.
    EXPECT_EQ(table->cell(0)->worldBox().top(), 720);

    rows->count = 50;
    table->reloadData();
    layer->add(make<Layer>())->swallowTouches();
    driver.turnWheel({50, 600}, -1000);
    driver.advance(1);
    EXPECT_TRUE(table->cell(0)) << "the wheel must not reach through a popup";

    const auto across = layer->addAt(make<TableView>(rows, Size{300, 100}, TableView::Direction::Horizontal), {0, 0});
    across->setContentOffset({-450, 0});
    across->reloadData();
    EXPECT_EQ(across->contentOffset(), Vec2(-450, 0)) << "a list that runs across keeps its place";
}

// The desktop's own loop, with the mouse as the finger: a drag follows the pointer.
TEST(Mouse, ADragFollowsThePointer)
{
    Desktop desktop("test", Driver::kCanvas, Desktop::Mode::Offscreen);
    const SystemCalendar calendar;
    RandomSource random(1);
    const TempDir data;
    const Runtime runtime({desktop.renderer(), desktop.audio(), calendar, random, packageBesideProgram(), data.path()});

    struct Dragged final : Application {
        std::vector<Vec2> moves;
        bool applicationDidFinishLaunching() override
        {
            director().setCanvasSize(Driver::kCanvas);
            const auto layer = make<Layer>();
            layer->listenToTouches({.began = [](const Touch&) { return true; },
                                    .moved = [this](const Touch& touch) { moves.push_back(touch.location); }});
            // Once the layer is on stage: a press, a move and a release, in the window's pixels, top down.
            layer->runAfter(0.1f, [](Node&) {
                SDL_Event event{};
                event.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 10};
                SDL_PushEvent(&event);
                event.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 136};
                SDL_PushEvent(&event);
                event.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 100, .y = 136};
                SDL_PushEvent(&event);
                event.type = SDL_QUIT;
                SDL_PushEvent(&event);
            });
            director().replaceScene(make<Scene>(layer));
            return true;
        }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    } game;
    ASSERT_TRUE(desktop.run(game));
    ASSERT_EQ(game.moves.size(), 1u);
    EXPECT_NEAR(game.moves[0].x, 100, 0.01f);
    // Pixel row 136 from the top is 1000 from the bottom of a canvas 1136 high.
    EXPECT_NEAR(game.moves[0].y, 1000, 0.01f);
}

} // namespace
} // namespace pomo::test
