/*
 * Colours as four doubles with constexpr arithmetic, so that the palette and shades of it can be
 * worked out at compile time.
 */
#pragma once

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 0;

    constexpr Color alpha(double factor) const { return {r, g, b, a * factor}; }
    // Goes from this colour at t = 0 to `other` at t = 1 and keeps this colour's alpha, which is
    // why `lighter` and `darker` may pass a colour without one. t isn't clamped.
    constexpr Color mixed(Color other, double t) const
    {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a};
    }
    constexpr Color lighter(double t) const { return mixed({1, 1, 1}, t); }
    // Shades keep their saturation and lean to blue; plain black would turn them muddy.
    constexpr Color darker(double t) const { return mixed({r * r * 0.3, g * g * 0.16, 0.06 + b * b * 0.3}, t); }
    constexpr bool visible() const { return a > 0; }
};

// Gives an opaque colour from 0xRRGGBB: 0xffbb26 becomes r = 1, g = 187 / 255 = 0.73, b = 38 / 255
// = 0.15.
constexpr Color rgb(unsigned hex)
{
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, 1};
}

constexpr Color kNone{};
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kSnow = rgb(0xf2faff);
constexpr Color kIce = rgb(0xc4ecfb);
constexpr Color kSky = rgb(0x62c8f7);
constexpr Color kBlue = rgb(0x3a9cf0);
constexpr Color kSea = rgb(0x2a72c4);
constexpr Color kDeep = rgb(0x1d4a8f);
constexpr Color kInk = rgb(0x1f2c5c);
constexpr Color kMint = rgb(0x4fdcc0);
constexpr Color kGreen = rgb(0x62cc48);
constexpr Color kYellow = rgb(0xffde4a);
constexpr Color kGold = rgb(0xffbb26);
constexpr Color kOrange = rgb(0xff8f2e);
constexpr Color kRed = rgb(0xf5504f);
constexpr Color kPink = rgb(0xff80b0);
constexpr Color kPurple = rgb(0x9d6cf0);
constexpr Color kCream = rgb(0xfff4dc);
constexpr Color kWood = rgb(0xcf9152);
constexpr Color kBrown = rgb(0x6e3f22);
constexpr Color kSilver = rgb(0xcbd6e6);
constexpr Color kSlate = rgb(0x7f8fb0);

} // namespace art
