/*
 * Draws the tiles of the board with their overlays, turn marks and fever stars, and files them by
 * picture name. Small functions each paint one motif on a canvas whose origin is the centre and
 * whose y grows upwards; some are plain drawings, others take a frame number or return a drawing
 * for a given colour. The same motif is often rendered at the plain and the long size, so it has
 * to take its measures from the canvas box wherever the length matters. The function at the end
 * joins the picture lists and hands them to the folders.
 */
#include "../match/Reaper.h"

// The game reads a piece's tile from these sizes: each must hold its own point, 14 above and below it, and no other.

namespace art {
namespace {

// The long tile differs from the plain one in height alone, by 28. Drawings that adapt to the
// length, such as special, work from that difference.
constexpr Size kPlain{66, 80};
constexpr Size kLong{66, 108};
constexpr Size kWide{82, 80};
constexpr double kRadius = 12;
constexpr Color kItemFace = rgb(0xffe2b0);

// The corner radius shrinks as the margin grows, which keeps the curves parallel: a margin of 1
// gives 13.5, 3 gives 11.5.
Path outline(Canvas& c, double margin = 1)
{
    return roundRect(c.box().inset(margin), kRadius + 2.5 - margin);
}

// One drawing serves both sizes, so anything in it at a fixed height sits at the same distance
// from the centre on either tile.
Pictures bothLengths(const std::string& name, const Drawing& drawing)
{
    return {{name + ".png", kPlain, drawing}, {name + "Long.png", kLong, drawing}};
}

// The animated counterpart: frames run from 0 to last inclusive, so a last of 5 yields six
// pictures per length. The underscore keeps these names apart from the still pictures of the other
// overload, as with TileItemBulb, which uses both.
Pictures bothLengths(const std::string& name, int last, const std::function<void(Canvas&, int)>& draw)
{
    return frames(name + "_", 0, last, kPlain, draw) + frames(name + "Long_", 0, last, kLong, draw);
}

Drawing ice(int variant)
{
    return [=](Canvas& c) {
        // Even variants lean to white and odd ones to sky, by 0.08, 0.13, 0.18 and 0.23, so that
        // neighbouring tiles differ slightly.
        c.draw(Tile{kIce.mixed(variant % 2 ? kSky : kWhite, 0.08 + 0.05 * variant)});
        const auto face = c.clipped(roundRect(c.box().inset(5, 9).moved(0, 4), kRadius - 2));
        // The pair of slanted stripes moves right by 9 per variant, from -26 to 1. The stripes run
        // past the face at both ends and rely on the clip above to cut them.
        const double x = -26 + 9 * variant;
        c.stroke(polyline({{x - 30, -16}, {x + 30, 64}}), kWhite.alpha(0.4), 9);
        c.stroke(polyline({{x - 18, -16}, {x + 42, 64}}), kWhite.alpha(0.4), 3);
        // Variants 0 and 1 have the flake on the right, 2 and 3 on the left. Its height counts
        // from the bottom edge, so it stays near that edge on the long tile too.
        c.place(square({variant < 2 ? 18.0 : -18.0, c.box().bottom() + 24}, 13), Snowflake{kWhite.alpha(0.85)});
    };
}

void corner(Canvas& c)
{
    c.draw(ice(1));
    for (const double y : {36, 28})
        c.stroke(polyline({{-8, y}, {0, y + 6}, {8, y}}), kBlue.alpha(0.7), 3.5);
}

// The lift is 0 on a plain tile and 28 / 6, about 4.7, on a long one. There the icon rises to
// about 16.7 and the caption sinks to about -23.7, which spreads them over the extra height.
Drawing special(Color color, const Drawing& icon, const Words& name)
{
    return [=](Canvas& c) {
        c.draw(Tile{color});
        const double lift = (c.box().h - kPlain.h) / 6;
        // The icon may be empty: flame passes none, to get the face and the caption alone.
        if (icon)
            c.place({0, 12 + lift, 48, 46}, icon);
        c.place({0, -19 - lift, 58, 22}, Caption{name, 17, kWhite, color.darker(0.85)});
    };
}

void luckyCard(Canvas& c)
{
    // The tilt is held by this local and covers both the card and the question mark, so it has to
    // come before them.
    const auto tilt = c.transformed({.turn = 10});
    c.shape(roundRect({0, 0, 30, 38}, 5), vertical({kWhite, kCream}), kBrown, 2.5);
    c.place({0, 0, 26, 34}, Caption{"?", 0, kOrange, kNone});
}

void start(Canvas& c)
{
    c.draw(Tile{kGreen});
    c.place({0, 14, 40, 32}, Symbol{Symbol::Play, kWhite, kGreen.darker(0.8)});
    c.place({0, -16, 70, 24}, Caption{{"START", "출발"}, 19, kWhite, kGreen.darker(0.85)});
}

void goal(Canvas& c)
{
    c.draw(Tile{kRed});
    // The caption is 28 high around 3 and so spans -11 to 17, exactly the room between the two
    // bands, which are 14 high around 24 and -18.
    for (const double y : {24, -18}) {
        const Path band = rect({0, y, 70, 14});
        c.shape(band, kWhite, kInk, 1);
        // Ten cells of 7 fill the band's width of 70, with centres from -31.5 to 31.5. Odd cells
        // go up by 3.5 and even ones down, which makes a chequer of two rows.
        for (int cell = 0; cell < 10; ++cell)
            c.fill(rect(square({-31.5 + 7 * cell, y + (cell % 2 ? 3.5 : -3.5)}, 7)), kInk);
    }
    c.place({0, 3, 70, 28}, Caption{{"GOAL", "골인"}, 23, kYellow, kRed.darker(0.85)});
}

Drawing school(const std::vector<Point>& places, double width)
{
    return [=](Canvas& c) {
        for (const Point at : places)
            c.place({at.x, at.y, width, width * 0.7}, Fish{});
    };
}

// The lit face covers the tile's own, which is all that remains of a used fever tile.
void flame(Canvas& c, int frame)
{
    // Frames 0 to 5 take one full turn of a cosine: 1, 0.5, -0.5, -1, -0.5, 0.5. Frame 6 would
    // repeat frame 0, so it gets 0 instead and shows the icon upright and at rest.
    const double swing = frame < 6 ? polar(1, 60 * frame).x : 0;
    // The picture is 100 high and the face 80, so moving it down by 10 puts it flush with the
    // bottom and leaves 20 free on top. It is drawn before the transform below, so only the icon
    // dances.
    c.place({0, -10, 66, 80}, special(kPink, {}, {"FEVER", "피버"}));
    const auto dance = c.transformed({.turn = 9 * swing, .stretch = {1 - 0.06 * swing, 1 + 0.08 * swing}});
    c.place(square({0, 3}, 48), ItemIcon{"feveradd"});
}

void hellKeeper(Canvas& c)
{
    c.place(square({1, 8}, 50), sticker(inset(2, reaper), 1.5));
    c.place({0, -18, 56, 22}, Caption{{"HELL", "지옥"}, 17, kWhite, kRed.darker(0.5)});
}

Drawing album(Color color)
{
    return [=](Canvas& c) {
        c.draw(Tile{color});
        c.draw(at(square({}, 54), Window{8, kWhite}));
        c.shape(heart({21, -24}, 8), shaded(kPink), kWhite, 2);
    };
}

void bulbs(Canvas& c, int frame)
{
    const Box ring = c.box().inset(6, 6);
    constexpr Color kColors[]{kYellow, kMint, kPink};
    // The bulbs are listed clockwise from the top left, in units of half the ring, so the same
    // list fits both lengths. Their number, 12, divides by 3 colours and by the light pattern of
    // 6, so neither breaks where the ring closes.
    const std::vector<Point> places{{-1, 1}, {-0.34, 1}, {0.34, 1},   {1, 1},   {1, 0.34},   {1, -0.34},
                                    {1, -1}, {0.34, -1}, {-0.34, -1}, {-1, -1}, {-1, -0.34}, {-1, 0.34}};
    c.stroke(roundRect(ring, 6), kGreen.darker(0.3), 2);
    for (int bulb = 0; bulb < std::ssize(places); ++bulb) {
        const Point at{places[bulb].x * ring.w / 2, places[bulb].y * ring.h / 2};
        // Three bulbs in six are lit, and the pattern moves on by one bulb per frame: 0-2 and 6-8
        // in frame 0, then 1-3 and 7-9 in frame 1. Adding 6 keeps the left side of the remainder
        // from going negative for frames up to 5.
        const bool lit = (bulb + 6 - frame) % 6 < 3;
        const Color color = kColors[bulb % 3];
        c.shape(circle(at, lit ? 4.4 : 3.2), lit ? radial({kWhite, color}) : Paint(color.darker(0.3)),
                color.darker(0.6), 1);
    }
}

void siren(Canvas& c)
{
    c.shape(Path().move({-8, -5}).line({-8, 2}).arc({0, 2}, 8, -90, 90).line({8, -5}).close(), shaded(kRed), kWhite, 2);
    c.shape(roundRect({0, -7, 20, 5}, 2), kSlate, kInk, 1.2);
    c.fill(ellipse({-3, 4, 3, 5}), kWhite.alpha(0.9));
}

void beam(Canvas& c)
{
    for (const double way : {-90, 90})
        c.fill(wedge({}, 4, 30, way - 20, way + 20), kOrange.alpha(0.8));
    c.place(square({}, 36), Glow{kRed});
}

void frost(Canvas& c, int frame)
{
    const Box all = c.box().inset(2);
    // The ice grows from the bottom edge by a third per frame: on a plain tile 76 is available, so
    // the heights are 25.3, 50.7 and 76. Frame 0 would have no height, which is why the lists
    // start at 1.
    const double height = all.h * frame / 3;
    const Box block{0, all.bottom() + height / 2, all.w, height};
    c.shape(roundRect(block, 9), vertical({kIce.alpha(0.45), kBlue.alpha(0.55)}), kWhite.alpha(0.5), 2);
    c.stroke(roundRect(block, 9), kWhite, 2.5);
    if (frame == 3) {
        c.place({0, all.top() - 9, all.w + 2, 20}, SnowCap{});
        c.place(square({16, all.bottom() + 16}, 22), Snowflake{});
    }
}

// The game writes a faint black number over the middle.
auto mark(Color color)
{
    return [=](Canvas& c, int frame) {
        // The sine gives 0.5, 0.93, 0.93, 0.5, 0.07, 0.07 over six frames and then repeats. At its
        // widest the stroke is about 5.4, and half of that still fits within the margin of 3.
        const double pulse = 0.5 + 0.5 * polar(1, 60 * frame).y;
        c.stroke(outline(c, 3), color.lighter(0.4 * pulse), 4 + 1.5 * pulse);
        c.fill(pill({0, 0, 44, 34}), color.lighter(0.8).alpha(0.72));
    };
}

void shade(Canvas& c)
{
    c.fill(outline(c, 0.5), kInk.alpha(0.68));
}

Drawing starTile(Color color, const Drawing& icon)
{
    return layers({Tile{color}, at({0, 4, 56, 56}, icon)});
}

} // namespace

void describe(const Package& package)
{
    const Folder tiles = package.folder("Tile/");
    for (int variant = 0; variant < 4; ++variant)
        tiles.add({{"TileNormal" + std::to_string(variant) + ".png", kPlain, ice(variant)}});

    const Words friends{"FRIEND", "친구"};
    // TileFB and TileGG share icon and words and differ only in colour.
    tiles.add(bothLengths("TileFB", special(kBlue, ItemIcon{"facebook"}, friends)) +
              bothLengths("TileGG", special(kGreen, ItemIcon{"facebook"}, friends)) +
              bothLengths("TileHit", special(kRed, Emoji{"🥊"}, {"DUEL", "대결"})) +
              bothLengths("TileGold", special(kGold, luckyCard, {"CARD", "카드"})) +
              bothLengths("TileItem", Tile{kItemFace}) + bothLengths("TileFBAlbum1p", album(kOrange)) +
              bothLengths("TileFBAlbum2p", album(kPurple)) +
              bothLengths("TileItemBulb", [](Canvas& c) { bulbs(c, 0); }) + bothLengths("TileItemBulb", 5, bulbs) +
              bothLengths("TileEnemy", [](Canvas& c) { c.fill(outline(c), kRed.alpha(0.85)); }) +
              frames("TileFreezeNormal_", 1, 3, kPlain, frost) + frames("TileFreezeLong_", 1, 3, kLong, frost) +
              frames("heaven_", 0, 6, {66, 100}, flame));

    tiles.add({
        {"TileNormalLong.png", kLong, corner},
        {"TileStart.png", kWide, start},
        {"TileGoal.png", kWide, goal},
        {"TileGoalLight.png", {22, 22}, layers({Glow{kYellow}, inset(6, Glow{})})},
        {"TileHeaven.png", kPlain, Tile{kSilver, faded(0.5, disabled(ItemIcon{"feveradd"}))}},
        {"TileHell.png", kPlain, Tile{rgb(0x2c1446)}},
        {"TileHellaura.png", {64, 64}, layers({Glow{kRed}, swirl(kRed, 6, 130, 4)})},
        {"TileHellcha.png", {60, 68}, hellKeeper},
        {"TileFBClear.png", kPlain, Tile{kSnow}},
        {"TileMini1.png", {60, 64}, school({{0, 4}}, 34)},
        {"TileMini2.png", {60, 64}, school({{-6, 15}, {6, -7}}, 34)},
        {"TileMini3.png", {60, 64}, school({{-7, 21}, {8, 4}, {-7, -13}}, 32)},
        {"TileEnemyItemSiren.png", {26, 26}, siren},
        {"TileEnemyWarnBeam.png", {62, 62}, beam},
        {"TileDimNormal.png", kPlain, shade},
        {"TileDimHeaven.png", kPlain, shade},
        {"TileDimLong.png", kLong, shade},
        {"TileDimWide.png", kWide, shade},
    });

    package.folder("Tile/mark/")
        .add(bothLengths("TilePlayerTurn", 5, mark(kYellow)) + bothLengths("TileEnemyTurn", 5, mark(kPurple)));

    package.folder("fever/").add({
        {"fever_tileStar_00.png", kPlain, starTile(kPurple, sticker(Star{}, 2))},
        {"fever_tileStar_01.png", kPlain, starTile(kYellow, layers({Rays{kWhite}, Sparkles{5, kWhite, 9}}))},
        {"fever_tileStar_02.png", {80, 80}, layers({Glow{kOrange}, inset(14, Star{})})},
    });
}

} // namespace art
