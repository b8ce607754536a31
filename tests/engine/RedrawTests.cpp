/*
 * Checks that drawing only the changed parts of a frame gives the same picture as drawing it
 * whole, and that it saves work. A Screen holds overlapping nodes of many kinds, kChanges alters
 * them one after another, and the Driver compares the frames and throws a DriverError where they
 * differ. The Redraw fixture repeats this for two window sizes and two ways of keeping the last
 * frame; its settle() must run before a test relies on either way. The cost test turns the
 * comparison off in practice and counts batches and repainted pixels instead.
 */
#include "tests/support/Driver.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "engine/scene/RenderTexture.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/TextField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pomo::test {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

Ref<Texture> plain(Color top, Color bottom, int size = 24)
{
    Image image(size, size);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = i < image.pixels.size() / 2 ? top : bottom;
    return renderer().makeTexture(image);
}

// Twelve rows of 30 make 360 in a view 120 high, so there is always something beyond the clip to
// scroll in.
struct Rows final : TableSource {
    int rowCount() override { return 12; }
    Size rowSize(int) override { return {160, 30}; }
    Ref<TableCell> cellAt(TableView& table, int index) override
    {
        auto cell = table.reusableCell<TableCell>();
        // A reused cell still carries the label of its former row, which would otherwise show
        // beneath the new one.
        cell->removeAllChildren();
        cell->addAt(make<Label>("row " + std::to_string(index), "font/NanumGothic.ttf", 20), {80, 15});
        return cell;
    }
};

/// Draws a bar whose length it keeps to itself, as a node that forgets to mark its changes would.
class Secretive final : public Node {
public:
    Secretive() { setSize({100, 20}); }
    // Only the length changes, from 20 to 50, within the declared width of 100. Nothing tells the
    // engine, so the parts it repaints miss the growth.
    void grow() { m_length += 30; }

private:
    void draw(Renderer& renderer, const Transform& toWorld) override
    {
        renderer.draw(Quad::over({{}, {m_length, 20}}, toWorld, nullptr, kRed));
    }

    float m_length = 20;
};

/// A screen with one of each kind of node, overlapping, off the pixel grid and partly scaled and turned.
struct Screen {
    explicit Screen(Driver& driver) : root(driver.stage(make<ColorLayer>(Color{20, 40, 60})))
    {
        // Fractional positions and scales put edges between pixels, where a part cut too tightly
        // would leave a seam or a stale border.
        back = root->addAt(make<Sprite>(plain(kRed, kBlue, 64)), {200.3f, 300.7f});
        back->addAt(make<ColorLayer>(Color{0, 200, 0, 160}, Size{30, 30}), {10.5f, 10.5f}, -1);
        front = root->addAt(make<Sprite>(plain(kBlue, kRed)), {220.6f, 320.2f}, 2);
        front->setRotation(15);
        front->setScale(1.7f);
        label = root->addAt(make<Label>("Snow", "font/NanumGothicExtraBold.ttf", 40), {320, 600});
        label->setOutline(kBlack, 3);
        table = root->addAt(make<TableView>(make<Rows>(), Size{160, 120}, TableView::Direction::Vertical), {400, 200});
        gauge = root->addAt(make<Progress>("particle/TileHeaven_particle.png", Progress::Fill::Clockwise), {100, 800});
        gauge->setScale(3);
        gauge->setPercent(30);
        snapshot = make<RenderTexture>();
        // The snapshot is taken before the lens is added and then cut around the place where back
        // stands, so the lens shows a copy of it.
        snapshot->capture(*back);
        lens = root->addAt(make<Sprite>(), {500, 900});
        lens->setTexture(snapshot->texture(), snapshot->textureRect(Rect::around({200, 300}, {60, 60})));
        field = root->addAt(make<TextField>("name", "font/NanumGothic.ttf", 24), {320, 1000});
    }

    Ref<ColorLayer> root;
    Ref<Sprite> back;
    Ref<Sprite> front;
    Ref<Label> label;
    Ref<TableView> table;
    Ref<Progress> gauge;
    Ref<RenderTexture> snapshot;
    Ref<Sprite> lens;
    Ref<TextField> field;
};

// The changes are applied in this order to one Screen and add up: showing needs the hiding before
// it, the caret has to start before it can go, and front gets its last changes before it is
// removed. Replacing the scene comes last, since it takes the whole Screen off the stage.
const struct {
    const char* what;
    std::function<void(Screen&)> change;
} kChanges[] = {
    {"a move",
     [](Screen& s) {
         s.back->setPosition({260.4f, 280.9f});
     }},
    {"a move by an action",
     [](Screen& s) {
         // The driver advances 0.5 seconds after each change, longer than the 0.2 or 0.3 that the
         // actions here take, so both the frames on the way and the resting one are compared.
         s.front->run(moveBy(0.2f, {37.3f, -11.1f}));
     }},
    {"a scale", [](Screen& s) { s.back->setScale(0.6f); }},
    {"a turn", [](Screen& s) { s.front->run(rotateBy(0.3f, 200)); }},
    {"a flip about the vertical axis", [](Screen& s) { s.front->setFlipAngle(60); }},
    {"a mirrored picture", [](Screen& s) { s.back->setFlippedX(true); }},
    {"an anchor",
     [](Screen& s) {
         s.back->setAnchor({0, 0});
     }},
    {"a size",
     [](Screen& s) {
         s.root->setSize({600, 1100});
     }},
    {"a tint",
     [](Screen& s) {
         s.front->setColor({90, 255, 90});
     }},
    {"an opacity", [](Screen& s) { s.back->run(fadeTo(0.2f, 60)); }},
    {"a blend", [](Screen& s) { s.front->setBlend(Blend::Additive); }},
    {"hiding", [](Screen& s) { s.back->setVisible(false); }},
    {"showing", [](Screen& s) { s.back->setVisible(true); }},
    {"a z-order", [](Screen& s) { s.back->setZ(5); }},
    {"a new picture",
     [](Screen& s) {
         s.front->setTexture(plain(kBlack, kRed, 40), {{}, {40, 40}});
     }},
    {"a label's text", [](Screen& s) { s.label->setText("Snow and ice"); }},
    {"a label's outline", [](Screen& s) { s.label->setOutline(kRed, 6); }},
    {"a child added",
     [](Screen& s) {
         s.front->addAt(make<ColorLayer>(kRed, Size{12, 12}), {3, 3});
     }},
    {"a child removed", [](Screen& s) { s.back->removeAllChildren(); }},
    {"a parent removed with its children", [](Screen& s) { s.front->removeFromParent(); }},
    {"a list scrolled under its clip",
     [](Screen& s) {
         // The offset ends on half a point, so rows are cut by the clip and lie off the pixel grid
         // at the same time.
         s.table->setContentOffset({0, -95.5f}, true);
     }},
    {"a clip moved and grown",
     [](Screen& s) {
         s.table->setPosition({380, 170});
         s.table->setScale(1.2f);
     }},
    {"a gauge filled", [](Screen& s) { s.gauge->setPercent(85); }},
    {"a snapshot taken anew",
     [](Screen& s) {
         s.back->setColor(kRed);
         // Nothing is called on the lens, yet it was given the snapshot's texture, so a change of
         // the texture's contents has to count as a change where it is shown.
         s.snapshot->capture(*s.root);
     }},
    {"particles",
     [](Screen& s) {
         s.root->addAt(make<Particles>("particle/TileHeaven.plist"), {300, 400});
     }},
    {"a caret that blinks", [](Screen& s) { s.field->beginEditing(); }},
    {"typing", [](Screen& s) { s.field->insert("pomo"); }},
    {"a caret that goes", [](Screen& s) { s.field->endEditing(); }},
    {"an overlay",
     [](Screen&) {
         director().overlay().addAt(make<ColorLayer>(kBlue, Size{50, 50}), {10, 10});
     }},
    {"textures lost with the device", [](Screen&) { dynamic_cast<SdlRenderer&>(renderer()).forgetKeptFrame(); }},
    {"a canvas of another size",
     [](Screen&) {
         director().setCanvasSize({600, 1000});
     }},
    {"a fade to another scene",
     [](Screen&) {
         director().replaceScene(make<Scene>(make<ColorLayer>(Color{90, 20, 20})), 0.3f);
     }},
};

/// Parts are painted over the frame the window holds, or over the kept frame copied in.
enum class Over { Window, Copy };

class Redraw : public testing::TestWithParam<std::tuple<Size, Over>> {
protected:
    Driver driver{{.window = std::get<Size>(GetParam()), .checkRedraw = 1}};

    /// Enough frames that differ for the window to be trusted with its frame, where it can be.
    void settle()
    {
        auto& sdl = dynamic_cast<SdlRenderer&>(renderer());
        sdl.letWindowKeepFrame(std::get<Over>(GetParam()) == Over::Window);
        // GTEST_SKIP returns from settle() only. Each test that calls it must therefore look at
        // IsSkipped() and return by itself.
        if (std::get<Over>(GetParam()) == Over::Window && !sdl.mayWindowKeepFrame())
            GTEST_SKIP() << "this display has a graphics card, or swaps its buffers";
        const auto spinner = make<ColorLayer>(kRed, Size{10, 10});
        director().overlay().addAt(spinner, {0, 0});
        // The spinner is 10 wide and moves by 12, so every frame differs from the last and the old
        // place is uncovered completely. It sits in the overlay and is removed again, leaving the
        // Screen's own tree as it was.
        for (int frame = 0; frame < 8; ++frame) {
            spinner->setPosition({static_cast<float>(frame * 12), 0});
            driver.step();
        }
        spinner->removeFromParent();
        driver.step();
        // Confirms that the wanted way of keeping the frame is really in use, as the test would
        // otherwise exercise the other one unnoticed.
        EXPECT_EQ(sdl.windowKeepsFrame(), std::get<Over>(GetParam()) == Over::Window);
    }
};

// The driver compares every frame drawn in parts with the same one drawn whole, and throws on any difference.
TEST_P(Redraw, EveryKindOfChangeRepaintsWhatItTouches)
{
    Screen screen(driver);
    settle();
    if (IsSkipped())
        return;
    driver.step(3);
    for (const auto& [what, change] : kChanges) {
        // Catching the error per change ties it to the change's name and lets the remaining ones
        // run.
        try {
            change(screen);
            driver.advance(0.5);
        } catch (const DriverError& error) {
            ADD_FAILURE() << what << ": " << error.what();
            director().setDrawInParts(true); // afresh, so that the next change is judged on its own
        }
    }
}

TEST_P(Redraw, ANodeThatKeepsItsChangeToItselfIsNamed)
{
    Screen screen(driver);
    settle();
    if (IsSkipped())
        return;
    const auto secretive = screen.root->addAt(make<Secretive>(), {50, 50});
    // The bar has to be drawn at its first length before it grows, otherwise there is no old
    // picture to differ from.
    driver.step(2);
    secretive->grow();
    try {
        driver.step();
        // Reached only if the step did not throw. FAIL() returns from the test and is not caught
        // below.
        FAIL() << "the frames did not differ";
    } catch (const DriverError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Secretive"));
        // The Screen also holds sprites, which did not change, so the message must single out the
        // one node at fault.
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("Sprite")));
    }
}

// Drawing in parts only pays where what is repainted is what changed: nothing on a still screen, little around a
// small move, and a few parts however scattered the changes.
TEST(RedrawCost, OnlyWhatChangedIsRepaintedInAFewParts)
{
    // Every frame drawn as the window draws it, and none compared, which would paint it whole.
    Driver driver({.window = {547, 972}, .checkRedraw = 1'000'000});
    Screen screen(driver);
    director().overlay().addAt(make<ColorLayer>(kBlue, Size{40, 40}), {500, 1000});
    auto& sdl = dynamic_cast<SdlRenderer&>(renderer());
    int batches = 0;
    sdl.onBatch = [&](SDL_Texture*, const auto&, const auto&) { ++batches; };
    // Adds up the parts of the latest frame in window pixels; where parts overlap, the shared area
    // counts twice.
    const auto repainted = [&] {
        long area = 0;
        for (const SDL_Rect& part : sdl.lastParts())
            area += static_cast<long>(part.w) * part.h;
        return area;
    };
    driver.step(3);

    // The count starts after three frames, so that the first full painting is not included.
    batches = 0;
    driver.step(3);
    EXPECT_EQ(batches, 0) << "a still screen is painted again";

    const auto dot = screen.root->addAt(make<ColorLayer>(kRed, Size{10, 10}), {300, 500});
    // This frame paints the dot where it first stands, so the next one contains nothing but the
    // move.
    driver.step();
    dot->setPosition({304, 500});
    driver.step();
    // The dot's old and new places together are 14 by 10 points; in pixels, with the padding around them.
    const float scale = 547 / director().canvasSize().width;
    EXPECT_GT(repainted(), 0);
    // With a canvas 640 wide the scale is about 0.855, so the limit is (11.97 + 8) x (8.55 + 8),
    // rounded to 330 pixels.
    EXPECT_LE(repainted(), std::lround((14 * scale + 8) * (10 * scale + 8)));

    std::vector<Ref<ColorLayer>> dots;
    // Sixteen dots in a grid of four by four, 150 apart across and 250 up; i / 4 is meant to drop
    // the remainder, as it gives the row.
    for (int i = 0; i < 16; ++i)
        dots.push_back(
            screen.root->addAt(make<ColorLayer>(kRed, Size{6, 6}), {40.f + 150 * (i % 4), 100.f + 250 * (i / 4)}));
    driver.step();
    for (const auto& each : dots)
        each->setPosition(each->position() + Vec2{3, 3});
    driver.step();
    // More than one part rules out a single box around everything, and at most eight means that
    // the sixteen changes must have been merged.
    EXPECT_GT(sdl.lastParts().size(), 1);
    EXPECT_LE(sdl.lastParts().size(), 8);
    EXPECT_LT(repainted(), 547 * 972 / 2);
    // The callback refers to batches, which is destroyed before the driver, so it has to be taken
    // away before the test ends.
    sdl.onBatch = nullptr;
}

// The canvas pixel for pixel, and a window whose pixels do not fall on the canvas's points.
INSTANTIATE_TEST_SUITE_P(Windows, Redraw,
                         testing::Combine(testing::Values(Size{}, Size{547, 972}),
                                          testing::Values(Over::Window, Over::Copy)));

} // namespace
} // namespace pomo::test
