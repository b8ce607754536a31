#pragma once

#include "kit/Kit.h"

// What the lobby's tables share.

namespace art {

inline constexpr Size kPanelSize{620, 700};
inline constexpr Point kPanelPlace{0, 28};
/// Under yellow and cream figures.
inline constexpr Color kDarkWell = kInk.alpha(0.72);

/// For a picture that stands at `place`: lets its parts be given in the game's offsets from the screen's centre.
inline Drawing onScreen(Point place, const std::vector<Drawing>& parts)
{
    return at({-place.x, -place.y, 640, 1136}, layers(parts));
}

/// A panel's board, with its parts in offsets from the screen's centre.
inline Drawing panel(const Panel& board, const std::vector<Drawing>& parts, Point place = kPanelPlace)
{
    return layers({board, onScreen(place, parts)});
}

inline Drawing note(Box where, const Words& words, double size, Align align = Align::Left, Color color = kWhite)
{
    return at(where, Caption{words, size, color, kInk, align});
}

/// A cream disc for an orange figure.
inline Drawing disc(Color rim)
{
    return [=](Canvas& c) {
        const double radius = c.box().side() / 2 - 3;
        c.candy(circle({}, radius), rim, 2.5);
        c.shape(circle({}, radius * 0.78), vertical({kWhite, kCream}), rim.darker(0.5), 1.5);
    };
}

inline Color medalColor(int rank)
{
    constexpr Color kMetals[]{kGold, kSilver, rgb(0xe09355), kSky};
    return kMetals[rank - 1];
}

/// A disc as wide as its box, at the bottom of it, hanging from two ribbons.
inline Drawing medal(int rank)
{
    return [=](Canvas& c) {
        const Box box = c.box();
        const Point centre{0, box.bottom() + box.w / 2};
        const double w = box.w, top = box.top() - 3;
        for (const double side : {-1.0, 1.0})
            c.candy(polygon({{side * w * 0.08, top},
                             {side * w * 0.4, top},
                             {side * w * 0.16, centre.y},
                             {-side * w * 0.16, centre.y}},
                            2),
                    side < 0 ? kBlue : kRed, 2);
        c.place(square(centre, w), disc(medalColor(rank)));
    };
}

} // namespace art
