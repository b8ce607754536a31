/*
 * Paints the items and hazards of a match, partly as stills and partly as numbered frames. A frame
 * function gets the frame's number and works out size, turn and opacity from it, through share()
 * or a table with one entry per frame; nothing is kept from one frame to the next. Shifts and
 * fades last as long as the object returned by the canvas lives, which is why they are held in
 * named variables. describe() sets the frame ranges, so these must agree with the tables and with
 * the limits given to share().
 */
#include "Reaper.h"

#include <algorithm>

// What the items bring on stage.

namespace art {
namespace {

constexpr Size kScreen{640, 1136};

// Tells how far the frame has come from `first` to `last`, held between 0 and 1. Frame 9 between 7
// and 12 gives 0.4, and frame 3 gives 0. `last` must be greater than `first`, or the division has
// no useful result. The cast keeps the fraction, which whole numbers would drop.
double share(int frame, int first, int last)
{
    return std::clamp(double(frame - first) / (last - first), 0.0, 1.0);
}

// Expects t from 0 to 1 and a square box. The burst grows from 45 to 100 percent of the side less
// 8, which in a picture of 260 means from about 113 to 252, while its opacity falls to a quarter.
// The 8 leaves room for the outline.
void bang(Canvas& c, double t, Color color)
{
    const auto fade = c.faded(1 - 0.75 * t * t);
    const Box box = square({}, (c.box().side() - 8) * (0.45 + 0.55 * t));
    c.shape(burst(box, 11, 0.62), radial({kWhite, kYellow, color}), color.darker(0.4), 3);
}

void shield(Canvas& c, int frame)
{
    // Starting the first range at -1 makes frame 0 half visible instead of empty. Ending the
    // second at 12 leaves frame 11, the last one, at a fifth of its strength.
    const auto fade = c.faded(share(frame, -1, 1) * (1 - share(frame, 7, 12)));
    c.shape(circle({}, 46), radial({kSky.alpha(0.05), kSky.alpha(0.2), kSky.alpha(0.6)}), kNone, 0);
    c.stroke(circle({}, 46), kWhite, 3);
    // The glint travels 14 degrees with every frame, about 154 over the whole strip.
    c.stroke(arc({}, 38, -70 + 14 * frame, -30 + 14 * frame), kWhite, 4);
    c.place(square({0, -14}, 44), ItemIcon{"shield"});
}

// Fills, floats and pops.
void balloon(Canvas& c, int frame)
{
    if (frame > 8) {
        // bang() takes its size from the canvas, so it is wrapped as a drawing and placed in a box
        // of its own rather than called on this one. The return keeps the balloon out of the
        // popping frames.
        c.place(square({0, 16}, 110), [=](Canvas& inner) { bang(inner, share(frame, 9, 15), kRed); });
        return;
    }
    // The balloon grows from 0.3 to full size by frame 5 and swells to 1.08 by frame 8, the last
    // before the pop.
    const double size = 0.3 + 0.7 * share(frame, 0, 5) + 0.08 * share(frame, 5, 8);
    // The string is drawn before the scaling, so it keeps its length while the balloon grows from
    // its upper end.
    c.stroke(Path().move({0, -20}).bend({8, -38}, {0, -56}), kWhite, 2.5);
    const auto grown = c.transformed({.at = {0, -22}, .scale = size});
    c.candy(polygon({{0, 6}, {-7, -5}, {7, -5}}, 2), kRed);
    c.candy(ellipse({0, 38, 64, 72}), kRed);
}

// The victim stands at (140, -46); the handle is held near the picture's centre.
void hammer(Canvas& c, int frame)
{
    // One angle for each of the frames 0 to 17; a longer strip needs more entries, or the index
    // runs past the end. The hammer draws back to -38, then strikes. At 90 degrees the head's
    // centre is at (140, 10) and its face at y -44, right by the victim.
    constexpr double kSwing[]{-10, -24, -34, -38, 20, 76, 90, 82, 90, 88, 88, 84, 76, 64, 50, 36, 22, 10};
    const auto fade = c.faded(1 - share(frame, 12, 18));
    // The burst covers frames 5 to 10, from the first contact at 76 degrees, and is drawn first so
    // that the hammer stays in front.
    if (frame >= 5 && frame <= 10)
        c.place(square({140, -46}, 130), [=](Canvas& inner) { bang(inner, share(frame, 5, 10), kOrange); });
    const auto swing = c.transformed({.at = {10, 10}, .turn = kSwing[frame]});
    c.candy(roundRect({0, 50, 18, 130}, 9), kYellow);
    c.candy(roundRect({0, 130, 88, 58}, 12), kRed);
    for (const double side : {-1, 1})
        c.candy(roundRect({44 * side, 130, 20, 68}, 8), kYellow);
}

void returnSign(Canvas& c, int frame)
{
    // One size for each of the frames 0 to 11. The sign overshoots to 1.1 before it settles and
    // shrinks away at the end.
    constexpr double kSize[]{0.2, 0.5, 0.85, 1.1, 0.95, 1.04, 1, 1, 1.05, 0.8, 0.5, 0.2};
    // Scaling about a point 2 above the picture's lower edge makes the sign rise from the ground
    // instead of growing from its middle.
    const auto pop = c.transformed({.at = {0, -66}, .scale = kSize[frame]});
    c.candy(roundRect({0, 24, 10, 44}, 4), kWood);
    c.shape(circle({0, 76}, 37), kWhite, kRed, 6);
    c.place(square({0, 76}, 56), ItemIcon{"return"});
}

void rocket(Canvas& c, int frame)
{
    const bool flying = frame > 13;
    // Even and odd frames lean to opposite sides, and the swing widens from frame 4 on: frame 9
    // leans by about 2.2 and frame 13 by the full 4. In flight the rocket stays straight.
    const double shiver = flying ? 0 : (frame % 2 ? 4 : -4) * share(frame, 4, 13);
    const auto pose = c.transformed({.turn = shiver, .scale = 0.4 + 0.6 * share(frame, 0, 5)});
    // The flame appears at frame 9 with a length of 22, and in flight switches between 36 and 50
    // to flicker.
    if (frame > 8)
        c.fill(ellipse({0, -34, 22, flying ? 36.0 + 14 * (frame % 2) : 22}), radial({kWhite, kYellow, kOrange}));
    c.candy(polygon({{-26, -28}, {0, 10}, {26, -28}}, 4), kPurple);
    c.candy(roundRect({0, 2, 30, 56}, 6), kPink);
    c.candy(polygon({{-21, 26}, {0, 58}, {21, 26}}, 5), kRed);
    c.fill(star({0, 2}, 10), kYellow);
}

void speedLines(Canvas& c)
{
    for (int line = 0; line < 44; ++line) {
        const double angle = 360.0 * (line + noise(line)) / 44;
        // The wide ends lie 700 from the centre, beyond the screen's corners at about 652, so no
        // blunt end shows. The points face inwards and leave the middle clear.
        c.fill(polygon({polar(260 + 160 * noise(line, 1), angle), polar(700, angle - 0.9), polar(700, angle + 0.9)}),
               kWhite.alpha(0.55));
    }
}

Drawing hole(Color color, Color arms)
{
    // The colours are captured by value, because the drawing outlives this call.
    return [=](Canvas& c) {
        c.draw(Glow{color});
        c.fill(ellipse(c.box().inset(22)), radial({color.darker(0.95), color.darker(0.5)}));
        c.draw(inset(10, swirl(arms, 4, 220, 6)));
    };
}

// It points down, and the game turns it towards the start.
void cannon(Canvas& c)
{
    for (const double side : {-1, 1})
        c.candy(roundRect({36 * side, 14, 16, 56}, 7), kWood);
    c.candy(polygon({{-32, 50}, {32, 50}, {24, -48}, {-24, -48}}, 24), kInk.lighter(0.2));
    c.candy(roundRect({0, -46, 60, 16}, 7), kGold);
    c.fill(star({0, 12}, 15), kYellow);
}

void casket(Canvas& c)
{
    const Path lid = polygon({{-20, 50}, {20, 50}, {36, 20}, {22, -50}, {-22, -50}, {-36, 20}}, 6);
    c.candy(lid, kBrown.lighter(0.15));
    // The gold line is the lid's own outline made smaller, so it follows when the shape changes.
    c.stroke(lid.placed({}, 0.78, 0.84), kGold, 2.5);
    c.place(square({0, 12}, 36), Emoji{"💀", kNone});
}

void rattlingCasket(Canvas& c, int frame)
{
    // One tilt for each of the frames 0 to 7. Both ends are 0, so the strip can join the still
    // casket without a jump.
    constexpr double kTilt[]{0, 0, -6, 6, -4, 3, 0, 0};
    c.draw(turned(kTilt[frame], casket));
}

void crackedCasket(Canvas& c)
{
    // The same casket lies under the crack, in a picture of the same size as the rattling frames,
    // so one can replace the other in place.
    casket(c);
    c.stroke(polyline({{4, 50}, {-8, 26}, {8, 6}, {-8, -18}, {3, -50}}), kYellow, 4);
}

void splinters(Canvas& c)
{
    for (int plank = 0; plank < 8; ++plank) {
        // The shift belongs to the loop's body and is undone after each plank; otherwise the
        // planks would add up their shifts and turns.
        const auto flung = c.transformed({.at = polar(50, 45 * plank), .turn = 360 * noise(plank)});
        c.candy(polygon({{-7, 17}, {8, 12}, {5, -16}, {-6, -12}}, 2), kBrown.lighter(0.15), 2);
    }
}

void parityBalloon(Canvas& c)
{
    c.shape(pill({9, 8, 74, 40}).add(polygon({{-18, 0}, {2, -8}, {-28, -28}}, 2)), kWhite);
}

// The gauge fills with the colour of the dead zone, a quarter for each layer.
void deadGauge(Canvas& c, int layer)
{
    // Layers run from 0 to 3. Layer 0 covers -89 to -46 degrees and layer 3 covers 46 to 89, with
    // 2 degrees between neighbours. The centre and both radii repeat those of the arch in
    // deadZonePanel(), so change them together.
    c.shape(wedge({0, -20}, 96, 150, -89 + 45 * layer, -46 + 45 * layer), shaded(kPurple.darker(0.35)), kInk, 2);
}

void deadZonePanel(Canvas& c)
{
    c.place({0, 14, 400, 320}, Panel{.color = kInk, .frame = kPurple, .snow = false});
    c.shape(wedge({0, -20}, 96, 150, -90, 90), shaded(kSky), kWhite, 4);
}

void ink(Canvas& c)
{
    Path splat = circle({}, 170);
    for (int lobe = 0; lobe < 11; ++lobe) {
        const double angle = 33 * lobe + 14 * noise(lobe, 2);
        splat.add(circle(polar(140 + 40 * noise(lobe), angle), 36 + 30 * noise(lobe, 1)));
        // Each property takes its own noise, so a far drop need not be a large one. With a noise
        // of 1 a drop reaches 245 + 20 + 8 + 14 = 287, just inside the picture's 290.
        splat.add(circle(polar(245 + 20 * noise(lobe, 3), angle + 16), 8 + 14 * noise(lobe, 4)));
    }
    c.fill(splat, radial({kInk, kInk.darker(0.6)}));
    c.stroke(arc({}, 110, -60, -20), kWhite.alpha(0.35), 12);
}

void sweeper(Canvas& c)
{
    c.candy(roundRect({0, 70, 70, 160}, 10), kSilver);
    for (double y = 20; y < 150; y += 22)
        c.stroke(polyline({{-33, y}, {33, y}}), kSlate, 4);
    c.candy(polygon({{-60, 20}, {60, 20}, {190, -100}, {-190, -100}}, 26), kMint, 4);
    c.candy(roundRect({0, -108, 400, 36}, 18), kYellow, 4);
    c.fill(pill({0, -112, 360, 12}), kInk);
    c.place({0, -40, 100, 70}, sticker(Fish{}));
}

void suction(Canvas& c)
{
    for (int line = -4; line <= 4; ++line)
        c.stroke(Path().move({66.0 * line, -120}).bend({40.0 * line, -40}, {36.0 * line, 60}),
                 vertical({kWhite.alpha(0.9), kWhite.alpha(0)}), 6);
}

void reaperTail(Canvas& c, int frame)
{
    // Eight steps of 45 degrees make a full turn, so frame 7 leads back into frame 0. The wave
    // stays between -10 and 10 and moves the tip alone, while the root keeps still.
    const double wave = polar(10, 45 * frame).x;
    c.candy(
        Path().move({-36, 22}).line({30, 22}).bend({26, -14}, {-40 + wave / 2, -24 + wave}).bend({-22, -4}, {-36, 22}),
        kNight, 2.5);
}

Drawing spark(Color color)
{
    return [=](Canvas& c) {
        c.draw(Glow{color.alpha(0.5)});
        for (int ray = 0; ray < 14; ++ray) {
            // The 360.0 keeps the fraction, as 14 does not divide 360 evenly. The outermost dots
            // reach 72 of the 75 available in a picture of 150.
            const double angle = 360.0 * ray / 14;
            c.stroke(polyline({polar(26, angle), polar(58, angle)}), color, 4);
            c.fill(circle(polar(68, angle), 4), color.lighter(0.6));
        }
    };
}

void leapingFish(Canvas& c, int frame)
{
    // The fish starts at y 54 and goes down 18 a frame to -54 at frame 6. Its fade would end at
    // frame 7, so a third of it is still visible in the last frame.
    const auto leap = c.transformed({.at = {0, 54.0 - 18 * frame}, .turn = -90});
    c.place({0, 0, 56, 40}, faded(1 - share(frame, 4, 7), Fish{}));
}

} // namespace

void describe(const Package& package)
{
    const Folder effects = package.folder("effect/");
    // The limits given to share() match the frames 0 to 4 requested below, so the last frame shows
    // the burst at full size; change both together.
    const auto blast = [](Canvas& c, int frame) { bang(c, share(frame, 0, 4), kRed); };
    effects.addSheet("shieldEff", frames("shield_", 0, 11, {100, 100}, shield));
    effects.addSheet("balloonProp", frames("balloonProp_", 0, 15, {120, 150}, balloon));
    effects.addSheet("bombEff", frames("bombEff_", 0, 4, {260, 260}, blast));
    effects.addSheet("hammerProp", frames("hammerProp_", 0, 17, {420, 380}, hammer));
    effects.addSheet("returnProp", frames("returnProp_", 0, 11, {100, 136}, returnSign));
    effects.addSheet("fireworksProp", frames("fireworksProp_", 0, 15, {70, 128}, rocket));
    effects.add({
        {"speedEff_00.png", kScreen, speedLines},
        {"eff_friend_halo.png", {260, 260}, layers({Rays{kPink}, inset(60, Glow{})})},
    });
    package.folder("effect/giantBread/")
        .add({
            {"gb_bottom.png", {560, 300}, Glow{kOrange.alpha(0.6)}},
            {"gb_haloA.png", {640, 640}, Rays{kGold.alpha(0.7), 12}},
            {"gb_haloB.png", {640, 640}, Rays{kCream.alpha(0.6), 18}},
            {"gb_haloC.png", {520, 300}, Glow{kYellow}},
            {"gb_fishPie.png", {380, 270}, sticker(inset(8, Fish{}), 6)},
        });
    package.folder("effect/fireworks/")
        .add({
            {"firedropfish.png", {64, 64}, layers({Rays{kOrange, 10}, sticker(inset(3, Fish{kGold}), 2), Sparkles{3}})},
            {"fireworksBack.png", {640, 360}, Glow{kPink.alpha(0.7)}},
            {"boomA.png", {150, 150}, spark(kPink)},
            {"boomB.png", {150, 150}, spark(kGold)},
            {"boomC.png", {150, 150}, spark(kMint)},
        });

    package.folder("hell/").add(frames("reaperTail_", 0, 7, {100, 76}, reaperTail) +
                                Pictures{
                                    {"reaperBody.png", {170, 170}, reaper},
                                    {"reaperGlow.png", {240, 240}, Glow{kPurple.alpha(0.6)}},
                                });

    const Folder ingame = package.folder("ingame/");
    // The same burst as the bomb's, spread over six frames and tinted orange. Its limits must
    // follow the range 0 to 5 in the next call.
    const auto muzzleFire = [](Canvas& c, int frame) { bang(c, share(frame, 0, 5), kOrange); };
    ingame.add(frames("ingame_cannon_fire_", 0, 5, {110, 110}, muzzleFire) +
               frames("ingame_casket_", 0, 7, {96, 116}, rattlingCasket) +
               frames("ingame_deadZone_", 0, 3, {320, 280}, deadGauge) +
               frames("ingame_fishMove_", 0, 6, {60, 170}, leapingFish));
    ingame.add({
        {"itemEff_change.png", {400, 400}, layers({Glow{kBlue.alpha(0.7)}, inset(80, ItemIcon{"change"})})},
        {"ingame_feverHole.png", {150, 150}, hole(kPink, kYellow)},
        {"ingame_hellHole.png", {150, 150}, hole(kPurple, kRed)},
        {"ingame_helladdtileEff.png", {170, 190}, Glow{kRed}},
        {"ingame_helladdfire.png", {52, 52}, Emoji{"🔥", kNone}},
        {"ingame_cannon.png", {100, 116}, cannon},
        {"ingame_hypnosis.png", {150, 150}, layers({swirl(kWhite, 1, 1080, 14), inset(6, swirl(kPurple, 1, 1080, 8))})},
        {"ingame_gum.png",
         {120, 40},
         [](Canvas& c) {
             c.candy(blob({{-60, 22}, {0, -2}, {60, 22}, {60, -22}, {0, 2}, {-60, -22}}), kGreen, 2);
         }},
        {"ingame_casket_balloon.png", {100, 66}, parityBalloon},
        {"ingame_casket_odd.png", {62, 30}, Caption{{"ODD", "홀수"}, 22, kRed, kNone}},
        {"ingame_casket_even.png", {62, 30}, Caption{{"EVEN", "짝수"}, 22, kSea, kNone}},
        {"ingame_casket_expAdd.png", {220, 220}, layers({Rays{kPurple}, inset(40, Glow{})})},
        {"ingame_casket_break01.png", {96, 116}, crackedCasket},
        {"ingame_casket_breakAdd.png", {130, 160}, Glow{kYellow}},
        {"ingame_casket_break02.png", {144, 144}, splinters},
        {"ingame_deadZonePannel.png", {410, 360}, deadZonePanel},
        {"ingame_deadZone_Skull.png", {140, 140}, ItemIcon{"deadZone"}},
        {"ingame_deadZone_text.png", {350, 96}, Headline{{"Dead Zone!", "데드존!"}, kPurple}},
        {"ingame_freeze_back.png", kScreen, layers({Fill{radial({kIce, kSky, kWhite})}, Snowfall{120}})},
        {"ingame_freeze_text.png", {280, 110}, Headline{{"Freeze!", "꽁꽁!"}, kSky}},
        {"ingame_blind_octopus.png", {110, 110}, Emoji{"🐙"}},
        {"ingame_blind_ink.png", {580, 580}, ink},
        {"ingame_sweep_sweeper.png", {420, 280}, sweeper},
        {"ingame_sweep_vacuumAdd.png", {600, 300}, Glow{kMint.alpha(0.6)}},
        {"ingame_sweep_wind.png", {560, 260}, suction},
        {"ingame_dropfish.png", {44, 32}, Fish{}},
    });
}

} // namespace art
