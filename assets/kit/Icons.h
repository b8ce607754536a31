#pragma once

#include "kit/Canvas.h"

#include <array>

namespace art {

inline constexpr std::array<const char*, 21> kItemNames{
    "orange",    "slip",     "hammer", "bomb",     "giantBread", "facebook", "balloon",
    "fireworks", "popBread", "return", "speed",    "glue",       "hypnosis", "sweep",
    "hellmove",  "cannon",   "casket", "deadZone", "freeze",     "blind",    "feveradd"};
constexpr int kPetKinds = 10;

/// One of `kItemNames`, or a chance item: "change", "oddEven", "shield" or "double".
struct ItemIcon {
    std::string name;

    void operator()(Canvas& c) const;
};

struct Pet {
    int kind = 0;

    void operator()(Canvas& c) const;
};

struct Coin {
    void operator()(Canvas& c) const;
};

struct Ruby {
    void operator()(Canvas& c) const;
};

struct Die {
    int pips = 5;
    Color color = kWhite;
    double turn = 0;

    void operator()(Canvas& c) const;
};

/// The fish-shaped bun that the game counts its score in.
struct Fish {
    Color color = rgb(0xf7b04e);

    void operator()(Canvas& c) const;
};

struct Star {
    Color color = kYellow;

    void operator()(Canvas& c) const;
};

/// A heap of one icon, for packs of gold, rubies or dice.
struct Pile {
    Drawing icon;
    int count = 3;

    void operator()(Canvas& c) const;
};

/// A plain sign for a button.
struct Symbol {
    enum Kind { Cross, Check, Plus, Minus, Left, Right, Up, Down, Play, Pause, Again, UTurn, Lock };

    Kind kind = Check;
    Color color = kWhite;
    Color outline = kInk;

    void operator()(Canvas& c) const;
};

} // namespace art
