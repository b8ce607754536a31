#pragma once

#include "kit/Canvas.h"

namespace art {

/// A whole landscape: sky, icebergs, sea and a snowy shore. Heights are shares of the box from its bottom.
struct Backdrop {
    enum class Time { Day, Dusk, Night };

    Time time = Time::Day;
    double horizon = 0.52;
    double shore = 0.26; ///< 0 for open sea

    void operator()(Canvas& c) const;
};

/// Water seen from above, with ripples.
struct Sea {
    Color top = kSky;
    Color bottom = kSea;

    void operator()(Canvas& c) const;
};

/// A floating slab of ice to stand on.
struct Floe {
    int seed = 0;

    void operator()(Canvas& c) const;
};

struct Iceberg {
    Color color = kIce;

    void operator()(Canvas& c) const;
};

struct Igloo {
    void operator()(Canvas& c) const;
};

struct Cloud {
    Color color = kWhite;

    void operator()(Canvas& c) const;
};

/// Snow lying on an edge, with drips.
struct SnowCap {
    void operator()(Canvas& c) const;
};

struct Snowflake {
    Color color = kWhite;

    void operator()(Canvas& c) const;
};

struct Snowfall {
    int count = 60;

    void operator()(Canvas& c) const;
};

} // namespace art
