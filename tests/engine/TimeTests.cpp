/*
 * Checks how the engine spends time: on actions, schedules, notifications, main-thread work and
 * scene changes. The fixture puts a layer with one node on the stage, and callbacks append letters
 * to a shared trace, so one string shows both what ran and in which order. Tests move the clock by
 * whole frames with step(), by one long frame with stepBy(), or by a span of seconds with
 * advance(). The frame counts assume sixty frames a second.
 */
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

namespace pomo::test {
namespace {

class Time : public testing::Test {
protected:
    // The action holds a pointer to the fixture, so it must not run after the test has ended.
    Action mark(char letter)
    {
        return call([this, letter] { trace += letter; });
    }

    Driver driver;
    // This initialiser uses the driver, which therefore has to be declared first.
    Ref<Layer> layer = driver.stage(make<Layer>());
    Ref<Node> node = layer->add(make<Node>());
    std::string trace;
};

TEST_F(Time, SequenceCarriesLeftOverTimeAndRunsEveryCallInOneLongFrame)
{
    node->run(
        sequence(delay(0.1f), mark('a'), repeat(sequence(delay(0.1f), mark('b')), 3), moveBy(1, {100, 0}), mark('c')));
    // The delays take 0.1 + 3 × 0.1 = 0.4 seconds, which leaves 0.25 for the one-second move: a
    // quarter of 100 is 25.
    driver.stepBy(0.65);
    EXPECT_EQ(trace, "abbb");
    EXPECT_NEAR(node->position().x, 25, 0.01);
    driver.stepBy(9);
    EXPECT_EQ(trace, "abbbc");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, RemovalFinishesTheInstantStepsWhileStoppingCancelsThem)
{
    // The removed node still runs 'a', which takes no time, but the delay ends its run, so 'x' is
    // lost.
    node->run(sequence(removeSelf(), mark('a'), delay(0.1f), mark('x')));
    node->run(mark('y'));
    // Stopping is harsher than removal: it cancels even the instant 'z' right behind it.
    layer->run(sequence(call([](Node& self) { self.stopActions(); }), mark('z')));
    driver.stepBy(1);
    driver.stepBy(1);
    EXPECT_EQ(trace, "a");
}

TEST_F(Time, ActionsWaitForTheStageAndThoseGivenInAnUpdateForTheNext)
{
    auto offStage = make<Node>();
    offStage->run(mark('c'));
    // The layer receives 'b' while actions are being updated, so it runs one frame later.
    node->run(sequence(mark('a'), call([this] { layer->run(mark('b')); })));
    driver.step();
    EXPECT_EQ(trace, "a");
    driver.step();
    layer->add(offStage);
    // Adding the node does not run its waiting action at once; that takes the next step.
    EXPECT_EQ(trace, "ab");
    driver.step();
    EXPECT_EQ(trace, "abc");
}

TEST_F(Time, OverlappingMovesEndExactlyOnTheirSum)
{
    node->setPosition({48, 160});
    // Three runs overlap on one node. For x, 48 + 8 × 68 = 592, and for y, 160 + 6 × 110 = 820;
    // the third run's moves cancel out. The checks are exact, so rounding must not build up over
    // the frames or repeats.
    node->run(repeat(easeOut(moveBy(0.17f, {68, 0})), 8));
    node->run(repeat(arcBy(0.35f, {0, 110}, 37), 6));
    node->run(sequence(bounceOut(moveBy(0.24f, {0.1f, -33})), moveBy(0.07f, {-0.1f, 33}), rotateTo(1, 540)));
    driver.advance(3);
    EXPECT_EQ(node->position(), Vec2(592, 820));
    EXPECT_EQ(node->rotation(), 540);
}

TEST_F(Time, AStepEndsOnTheFrameThatReachesItsDuration)
{
    // Six frames fall a hair short of 0.1f.
    node->run(sequence(delay(0.1f), mark('a')));
    driver.step(5);
    EXPECT_EQ(trace, "");
    // The sixth frame must count as reaching the duration despite the tiny shortfall; otherwise
    // the step would slip to a seventh.
    driver.step();
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, BouncingReboundsThreeTimesAtHalfTheSpeed)
{
    node->run(bounceOut(moveBy(2.75f, {0, 1000})));
    // Times count from the start. The height reaches 1000 at 1, 2 and 2.5 seconds, and the dips
    // between are 250 and 62.5 deep: half the speed gives a quarter of the depth.
    const struct {
        double seconds;
        float height;
    } expected[] = {{0.5, 250}, {1, 1000}, {1.5, 750}, {2.25, 937.5}, {2.5, 1000}, {2.625, 984.375}, {2.75, 1000}};
    double elapsed = 0;
    for (const auto& [seconds, height] : expected) {
        driver.stepBy(seconds - elapsed);
        elapsed = seconds;
        EXPECT_NEAR(node->position().y, height, 0.1) << seconds;
    }
}

TEST_F(Time, AnAnimationWithoutASpriteOrFramesJustEnds)
{
    Image image(2, 2);
    const Ref<SpriteFrame> frame = make<SpriteFrame>(renderer().makeTexture(image), Rect{{0, 0}, {2, 2}});
    const auto sprite = layer->add(make<Sprite>());
    // A plain node has no picture to change, and the sprite below gets no frames. Both actions
    // must still finish, or a sequence behind them would wait forever.
    node->run(animate({frame, frame}, 0.1f));
    sprite->run(animate({}, 0.1f));
    driver.advance(1);
    EXPECT_FALSE(node->hasActions() || sprite->hasActions());
}

TEST_F(Time, ARemovedNodeLivesToTheEndOfTheFrameButHearsNothingMore)
{
    // Plain pointers keep nothing alive, so reading the tag after the removal relies on the node
    // lasting until the frame ends.
    Node* doomed = layer->add(make<Node>(), 0, 7).get();
    Node* inner = doomed->add(make<Node>()).get();
    inner->observe("ping", [this] { trace += 'x'; });
    inner->after("timer", 0, [this] { trace += 'y'; });
    runOnMainThread(*inner, [this] { trace += 'z'; });
    node->run(call([&] {
        layer->removeChild(7);
        // The second removal finds no child with this tag and must do nothing.
        layer->removeChild(7);
        notifications().post("ping");
        trace += std::to_string(doomed->tag());
    }));
    driver.step(2);
    EXPECT_EQ(trace, "7");
}

TEST_F(Time, SchedulesAreKeyedKeepTheirOrderAndDoNotDrift)
{
    int ticks = 0;
    node->every("clock", 1, [&] { ++ticks; });
    // The same key replaces the earlier schedule, so 300 seconds give 300 ticks and not 600.
    node->every("clock", 1, [&] { ++ticks; });
    node->after("b", 0.5f, [this] { trace += 'b'; });
    // The callback schedules its own key again while it runs; the new timer must survive the end
    // of the old one.
    node->after("a", 0.5f, [this] { node->after("a", 0.5f, [this] { trace += 'c'; }), trace += 'a'; });
    node->everyFrame("once", [this] { node->unschedule("once"), trace += 'o'; });
    driver.step(59);
    EXPECT_EQ(trace, "oba");
    EXPECT_EQ(ticks, 0);
    // 59 + 1 + 299 × 60 is 18000 frames, exactly 300 seconds. A timer that dropped the remainder
    // at each tick would fall behind.
    driver.step(1 + 299 * 60);
    EXPECT_EQ(trace, "obac");
    EXPECT_EQ(ticks, 300);
}

TEST_F(Time, AClockScheduledAgainKeepsItsTimeAndClearingIsPerNode)
{
    float since = 0;
    node->every("clock", 1, [](float) { ADD_FAILURE(); });
    driver.step(30);
    // The new callback takes over halfway through the second, so it fires after 30 more frames and
    // is told about one second, not a half.
    node->every("clock", 1, [&](float seconds) { since = seconds; });
    driver.step(30);
    EXPECT_NEAR(since, 1, 0.01);

    // Clearing one node's schedules leaves the others'.
    layer->every("clock", 1, [this] { trace += 'l'; });
    node->unscheduleAll();
    driver.step(60);
    EXPECT_EQ(trace, "l");
}

TEST_F(Time, PauseStopsActionsAndSchedulesButNotMainThreadWork)
{
    node->run(sequence(delay(0.2f), mark('a')));
    node->after("timer", 0.2f, [this] { trace += 't'; });
    director().pause();
    runOnMainThread(*node, [this] { trace += 'm'; });
    driver.advance(5);
    director().resume();
    // 0.2 seconds are twelve frames. Nothing may happen in the first eleven, because the time
    // spent paused does not count.
    driver.step(11);
    EXPECT_EQ(trace, "m");
    driver.step();
    EXPECT_EQ(trace, "mat");
}

TEST_F(Time, ObserversMayChangeTheListDuringAPost)
{
    Owner second;
    Owner late;
    auto gone = std::make_unique<Owner>();
    // The post must keep this callback alive after it forgets itself, since it goes on using its
    // captures. An observer destroyed meanwhile is skipped, and one added meanwhile waits for a
    // later post.
    node->observe("ping", [&](const Value& payload) {
        trace += payload.asText();
        node->forget("ping");
        gone.reset();
        notifications().observe(late, "ping", [this] { trace += 'x'; });
        notifications().post("nested");
    });
    notifications().observe(*gone, "ping", [this] { trace += 'y'; });
    // Observing twice with one owner and name leaves a single registration, hence one 'n'.
    for (int twice = 0; twice < 2; ++twice)
        notifications().observe(second, "nested", [this] { trace += 'n'; });
    notifications().post("ping", "p");
    EXPECT_EQ(trace, "pn");
}

TEST_F(Time, TheOldSceneTicksThroughAFade)
{
    struct Witness final : Layer {
        explicit Witness(std::string& trace) : trace(trace) {}
        void onEnter() override { trace += director().runningScene() == parent() ? 'e' : '?'; }
        void onEnterFinished() override { trace += 'f'; }
        std::string& trace;
    };
    // The fade lasts one second, so 'o' at 0.9 still runs, while 'x' at 1.2 comes after the old
    // scene has left.
    node->run(sequence(delay(0.9f), mark('o'), delay(0.3f), mark('x')));
    director().replaceScene(make<Scene>(make<Witness>(trace)), 1);
    // The replacement is not immediate: the old scene is still the running one until time moves
    // on.
    EXPECT_EQ(director().runningScene(), layer->parent());
    driver.advance(2);
    EXPECT_EQ(trace, "eof");
    EXPECT_FALSE(layer->isOnStage());
}

} // namespace
} // namespace pomo::test
