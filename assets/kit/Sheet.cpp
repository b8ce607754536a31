/*
 * Packs pictures into one sheet and records where each frame went. Every picture is trimmed first,
 * and repeats are dropped before shelve arranges the rest in rows. Frames stay in the order of the
 * input, so a caller can find a picture by its index.
 */
#include "kit/Sheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace art {

namespace {

// Keeps a scaled frame from sampling its neighbour.
constexpr int kGutter = 2;

std::vector<Area> shelve(const std::vector<Image>& images)
{
    int widest = 0;
    double total = 0;
    for (const Image& image : images) {
        widest = std::max(widest, image.width);
        total += (image.width + kGutter) * (image.height + kGutter);
    }
    // Aims for a roughly square sheet: a total of 10000 gives a limit of 112. The widest image
    // always fits on an empty shelf, so no shelf is left blank.
    const int limit = kGutter + std::max(widest, int(std::sqrt(total) * 1.1));

    std::vector<size_t> tallestFirst(images.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Tall images first wastes less height on each shelf, and the stable sort keeps ties in input
    // order.
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [&](size_t a, size_t b) { return images[a].height > images[b].height; });

    std::vector<Area> areas(images.size());
    int x = kGutter, y = kGutter, nextShelf = kGutter;
    for (const size_t i : tallestFirst) {
        if (x + images[i].width > limit) {
            x = kGutter;
            y = nextShelf;
        }
        areas[i] = {x, y, images[i].width, images[i].height};
        x += images[i].width + kGutter;
        nextShelf = std::max(nextShelf, y + images[i].height + kGutter);
    }
    return areas;
}

} // namespace

Sheet pack(const std::vector<Image>& pictures)
{
    std::vector<Image> distinct;
    std::vector<size_t> shown;
    std::vector<SheetFrame> frames;
    for (const Image& picture : pictures) {
        const Area ink = picture.inkedArea();
        Image trimmed = picture.cropped(ink);
        shown.push_back(std::find(distinct.begin(), distinct.end(), trimmed) - distinct.begin());
        // An index equal to the size means the search found no match, so the picture is new.
        if (shown.back() == distinct.size())
            distinct.push_back(std::move(trimmed));
        frames.push_back({{}, ink.x, ink.y});
    }

    const std::vector<Area> areas = shelve(distinct);
    // Starting at 1 by 1 gives an empty input a valid sheet.
    Size size{1, 1};
    for (const Area& area : areas)
        size = {std::max(size.w, area.x + area.w + kGutter), std::max(size.h, area.y + area.h + kGutter)};

    Image image(size);
    for (size_t i = 0; i < distinct.size(); ++i)
        image.paste(distinct[i], areas[i].x, areas[i].y);
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i].area = areas[shown[i]];
    return {std::move(image), std::move(frames)};
}

} // namespace art
