/*
 * Draws a covered dish that pulses until a choice is made, then either shrinks aside or opens. The
 * node sits midway between the dishes and draws its own to one side, so scaling also moves the
 * dish towards or away from the middle. reveal lifts the lid, starts the bread or empty show, and
 * uses the delay that show returns to time its callback.
 */
#include "ingame_ui/popups/PickDish.h"

#include "ingame_ui/Props.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "rollselect/";
constexpr float kRestingScale = 0.8f;
constexpr Vec2 kBreadTop{0, 221};

enum class Z { Dish, Shine, Contents, Lid, Caption };

} // namespace

PickDish::PickDish(Place place) : m_place(place)
{
    setPosition(fromCentre(0, -237));
    setScale(kRestingScale);
    addAt(makePicture(kFolder, picture()), dishPoint(), Z::Dish);
    m_lid = addAt(makePicture(kFolder, "rs_capClose.png"), dishPoint(), Z::Lid);

    const Action small = sequence(scaleTo(0.16f, 0.75f), delay(0.32f));
    const Action large = sequence(scaleTo(0.16f, 0.85f), delay(0.32f));
    // The dishes run the same two steps in opposite order. Created together, one grows while the
    // other shrinks, over a shared cycle of 0.96 s.
    run(sequence(delay(0.28f), forever(place == Place::Left ? sequence(small, large) : sequence(large, small))));
}

const char* PickDish::picture() const
{
    return m_place == Place::Left ? "rs_bakeware_left.png" : "rs_bakeware_right.png";
}

Vec2 PickDish::dishPoint() const
{
    return {m_place == Place::Left ? -141 : 141, 0};
}

Ref<Button> PickDish::makeButton(Callback<Button&> picked) const
{
    auto button = transparent(make<Button>(makePicture(kFolder, picture()), nullptr, std::move(picked)));
    // The button is not a child of the dish, so it adds the node's position to the dish's offset
    // and does not follow the pulse.
    button->setPosition(position() + dishPoint());
    button->setEnabled(false);
    return button;
}

void PickDish::coRemoveNoUseBake()
{
    // The endless pulse also sets the scale and would fight the shrink if left running.
    stopActions();
    run(scaleTo(0.08f, 0.7f));
}

void PickDish::reveal(bool bread, std::function<void()> done)
{
    stopActions();
    // Raises the chosen dish above its neighbour, which shares its layer until then.
    setZ(z() + 1);
    run(scaleTo(0.08f, 1));
    liftLid();
    run(sequence(bread ? serveBread() : showEmpty(), call(std::move(done))));
}

void PickDish::liftLid()
{
    // The closed lid fades out in the same 0.04 s in which the open one fades in, so they pass for
    // a single lid.
    m_lid->run(sequence(delay(0.12f), fadeOut(0.04f)));
    const float outward = m_place == Place::Left ? -1 : 1;
    addAt(transparent(makePicture(kFolder, "rs_capOpen.png")), dishPoint(), Z::Lid)
        ->run(sequence(delay(0.12f), parallel(fadeIn(0.04f), easeOut(moveBy(0.24f, {outward * 70, 135})),
                                              rotateTo(0.24f, outward * 24), scaleTo(0.24f, 0.75f))));
}

// Starts the sprites' actions at once and returns only a delay that covers them. The caption is
// done at 1.72 s and stays 1.2 s more, giving 2.92 s. The bread rises from 1.12 s to 1.36 s, with
// the shine and steam timed to its arrival.
Action PickDish::serveBread()
{
    const auto bread = addAt(transparent(makePicture(kFolder, "rs_bread.png")), dishPoint(), Z::Contents);
    bread->run(sequence(delay(0.12f), fadeIn(0), delay(1), easeOut(moveTo(0.24f, kBreadTop), 1.7f)));

    const auto shine = addAt(transparent(makePicture(kFolder, "rs_shine.png")), kBreadTop, Z::Shine);
    shine->run(sequence(delay(1.28f), parallel(fadeIn(0.16f), rotateBy(2, 120))));
    for (const float x : {-36.0f, 40.0f}) {
        addAt(transparent(makePicture(kFolder, "rs_steam.png")), kBreadTop + Vec2{x, 50}, Z::Lid)
            ->run(sequence(delay(x < 0 ? 1.36f : 1.6f),
                           parallel(moveBy(0.9f, {0, 44}), sequence(fadeIn(0.2f), delay(0.3f), fadeOut(0.4f)))));
    }

    const auto caption = addAt(makePicture(kFolder, "rs_youFirst.png"), {0, 116}, Z::Caption);
    caption->setScale(0);
    const Action pop = sequence(delay(1.48f), scaleTo(0.12f, 1.1f), scaleTo(0.12f, 1));
    caption->run(pop);
    return delay(pop.duration() + 1.2f);
}

Action PickDish::showEmpty()
{
    addAt(makePicture(kFolder, "rs_empty.png"), dishPoint(), Z::Contents);
    // The dots appear at 0.4, 0.64 and 0.88 s. Each later dot holds for 0.24 s less, so all three
    // start fading together at 1.08 s.
    for (const float dot : {0.0f, 1.0f, 2.0f}) {
        addAt(transparent(makePicture(kFolder, "rs_dot.png")), dishPoint() + Vec2{(dot - 1) * 40, 20}, Z::Caption)
            ->run(sequence(delay(0.4f + 0.24f * dot), fadeIn(0), delay(0.68f - 0.24f * dot), fadeOut(0.12f)));
    }

    const auto caption = addAt(transparent(makePicture(kFolder, "rs_sorry.png")), {0, 236}, Z::Caption);
    const Action sigh =
        sequence(delay(1.04f), parallel(moveBy(0.88f, {0, -24}), sequence(fadeIn(0.16f), delay(0.52f), fadeOut(0.2f))));
    caption->run(sigh);
    // The caption's 1.92 s plus 0.6 s makes the empty show last 2.52 s.
    return delay(sigh.duration() + 0.6f);
}

} // namespace pomo
