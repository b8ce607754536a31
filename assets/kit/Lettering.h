#pragma once

#include "kit/Canvas.h"

namespace art {

enum class Align { Left, Centre, Right };

/// Outlined words that wrap at spaces and "\n", and shrink until they fit their box.
struct Caption {
    Words words;
    double size = 0; ///< 0: as large as fits
    Color color = kWhite;
    Color outline = kInk; ///< kNone for plain text
    Align align = Align::Centre;

    void operator()(Canvas& c) const;
};

/// Big display lettering with a gradient, a double outline and depth, for titles and shouts.
struct Headline {
    Words words;
    Color color = kGold;
    double size = 0;

    void operator()(Canvas& c) const;
};

/// A colour emoji as a sticker. It stays crisp up to about 160 points.
struct Emoji {
    std::string glyph;
    Color outline = kWhite; ///< kNone for the bare picture
    double turn = 0;
    bool mirrored = false;

    void operator()(Canvas& c) const;
};

} // namespace art
