#pragma once

#include "kit/Lettering.h"

namespace art {

/// Several drawings, back to front.
Drawing layers(const std::vector<Drawing>& drawings);
/// A drawing inside a box of the enclosing one.
Drawing at(Box where, const Drawing& drawing);
Drawing inset(double margin, const Drawing& drawing);
Drawing turned(double degrees, const Drawing& drawing);
Drawing faded(double opacity, const Drawing& drawing);
Drawing tinted(Color color, const Drawing& drawing);
/// The look of something that cannot be used.
Drawing disabled(const Drawing& drawing);
/// A white die-cut edge around any drawing.
Drawing sticker(const Drawing& drawing, double width = 3);

/// A popup's board: an icy frame around a body, with snow or a title ribbon on top. The frame is 16 thick; with a
/// title the frame starts 26 below the top of the box and the ribbon takes the top 76.
struct Panel {
    Words title;
    Color color = kSea; ///< kSea or kDeep under light labels, kCream or kSnow under dark ones
    Color ribbon = kOrange;
    Color frame = kIce;
    bool snow = true;

    void operator()(Canvas& c) const;
};

/// A sunken field for a live label or a list. The default darkens whatever lies under it.
struct Well {
    Color color = kInk.alpha(0.5);
    double radius = 16;

    void operator()(Canvas& c) const;
};

/// A transparent hole with a rim.
struct Window {
    double radius = 12;
    Color rim = kInk;

    void operator()(Canvas& c) const;
};

/// A raised flat surface: a list row, a shop card, a name plate.
struct Card {
    Color color = kCream;
    double radius = 18;
    Color outline = kNone; ///< kNone: a shade of the colour

    void operator()(Canvas& c) const;
};

/// Green confirms, red refuses, orange starts play, gold buys, blue is anything else. The icon stands left of the
/// caption, or above it on a squarish button.
struct Button {
    Words caption;
    Color color = kGreen;
    Drawing icon;
    Box gap;           ///< a dark well for a live price; caption and icon keep to the larger room beside it
    double radius = 0; ///< 0: by the size; 999 for a round button
    double textSize = 0;

    void operator()(Canvas& c) const;
};

struct Ribbon {
    Words caption;
    Color color = kOrange;

    void operator()(Canvas& c) const;
};

struct Badge {
    enum class Shape { Round, Star, Burst, Shield };

    Words caption;
    Color color = kRed;
    Shape shape = Shape::Round;
    Drawing icon;

    void operator()(Canvas& c) const;
};

/// A block with a lit top and a thick front edge.
struct Tile {
    Color color = kIce;
    Drawing icon;
    Words caption;
    double radius = 12;

    void operator()(Canvas& c) const;
};

/// The filling of a gauge; its track is a `Well` with a large radius.
struct Bar {
    Color color = kGreen;
    double filled = 1;

    void operator()(Canvas& c) const;
};

/// A speech bubble. The tail takes the bottom 16 points.
struct Bubble {
    Words caption;
    double tailX = 0;
    Color color = kWhite;
    double textSize = 26;

    void operator()(Canvas& c) const;
};

/// A soft light that fades out at the edge of its box.
struct Glow {
    Color color = kWhite;

    void operator()(Canvas& c) const;
};

/// A sunburst that fades out at the edge of its box.
struct Rays {
    Color color = kYellow;
    int count = 14;

    void operator()(Canvas& c) const;
};

/// Twinkles scattered over the box.
struct Sparkles {
    int count = 8;
    Color color = kWhite;
    double size = 10;
    int seed = 0;

    void operator()(Canvas& c) const;
};

struct Fill {
    Paint paint;
    double radius = 0;

    void operator()(Canvas& c) const;
};

} // namespace art
