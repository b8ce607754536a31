#pragma once

#include "kit/Image.h"
#include "kit/Path.h"

namespace art {

/// One line of the display face at size 1, starting at x = 0 with the middle of its capitals on y = 0.
struct Glyphs {
    Path outline;
    double width = 0;
};

/// Both throw when the font lacks a character.
const Glyphs& glyphsOf(const std::string& line);
const Image& emojiImage(const std::string& glyph);

} // namespace art
