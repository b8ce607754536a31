#include "kit/Kit.h"

namespace art {
namespace {

/// The end of a list that goes on: a shade that deepens towards the edge, stretched to the list's height.
void edgeShade(Canvas& c)
{
    c.fill(rect(c.box()), horizontal({kInk.alpha(0), kInk.alpha(0.55)}));
}

/// Drawn for the right end; the left one is its mirror image.
void moreBadge(Canvas& c)
{
    c.shape(circle({}, 19), kInk.alpha(0.7), kWhite, 2.5);
    c.place({3, 0, 26, 26}, Symbol{Symbol::Right, kWhite, kInk});
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/").add({
        {"list_edge.png", {44, 64}, edgeShade},
        {"list_more.png", {44, 44}, moreBadge},
    });
}

} // namespace art
