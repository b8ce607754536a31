/*
 * Implements drawing on an Image through Cairo, in coordinates that start at the centre with y
 * upwards. render() makes a canvas over a new image and runs a drawing, which may nest others
 * through place(), each seeing its own box. Painting goes through trace(), which sets Cairo's
 * current path and returns its bounds, and setSource(), which stretches a gradient over those
 * bounds. Changes of state come back as a Scope that undoes them, so scopes must end in the
 * reverse order of their creation, as locals do.
 */
#include "kit/Canvas.h"

#include "kit/Cairo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace art {

namespace {

Paint gradient(Paint::Kind kind, const std::vector<Color>& colors)
{
    Paint paint;
    paint.kind = kind;
    paint.colors = colors;
    return paint;
}

// Gradients are laid out over a unit square about the origin.
Pattern unitGradient(Paint::Kind kind)
{
    switch (kind) {
    case Paint::Kind::Radial: return Pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.5));
    case Paint::Kind::Horizontal: return Pattern(cairo_pattern_create_linear(-0.5, 0, 0.5, 0));
    default: return Pattern(cairo_pattern_create_linear(0, 0.5, 0, -0.5));
    }
}

} // namespace

Paint vertical(const std::vector<Color>& topToBottom)
{
    return gradient(Paint::Kind::Vertical, topToBottom);
}

Paint horizontal(const std::vector<Color>& leftToRight)
{
    return gradient(Paint::Kind::Horizontal, leftToRight);
}

Paint radial(const std::vector<Color>& centreToEdge)
{
    return gradient(Paint::Kind::Radial, centreToEdge);
}

Paint shaded(Color color)
{
    return vertical({color.lighter(0.28), color, color.darker(0.13)});
}

// The temporary surface may go at once, because the context holds its own reference to it. The
// target's pixels are still in use, so the image must outlive the canvas.
Canvas::Canvas(Image& target, Language language)
    : m_cairo(cairo_create(surfaceOf(target).get())), m_box{0, 0, double(target.width), double(target.height)},
      m_language(language)
{
    // Moves the origin to the centre and flips y: on a 100 by 100 image, the point (0, 50) lands
    // on pixel position (50, 0), the top.
    cairo_translate(m_cairo, m_box.w / 2, m_box.h / 2);
    cairo_scale(m_cairo, 1, -1);
    cairo_set_line_join(m_cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cairo, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    cairo_destroy(m_cairo);
}

void Canvas::place(Box where, const Drawing& drawing)
{
    if (!drawing)
        return;
    // Only moves the origin; nothing is scaled. A box {30, 10, 40, 20} is seen by the drawing as
    // {0, 0, 40, 20}, and its own box comes back afterwards.
    const auto scope = transformed({.at = where.centre()});
    const Box outer = std::exchange(m_box, {0, 0, where.w, where.h});
    drawing(*this);
    m_box = outer;
    // Cairo's errors stick to the context and silence later calls, so they are turned into an
    // exception here.
    if (const auto status = cairo_status(m_cairo))
        throw std::runtime_error(cairo_status_to_string(status));
}

void Canvas::fill(const Path& path, const Paint& paint)
{
    // trace() runs first, as an argument, and leaves the path current for cairo_fill, which then
    // consumes it.
    setSource(paint, trace(path));
    cairo_fill(m_cairo);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width)
{
    setSource(paint, trace(path));
    cairo_set_line_width(m_cairo, width);
    cairo_stroke(m_cairo);
}

void Canvas::shape(const Path& path, const Paint& paint, Color outline, double width)
{
    // The stroke is centred on the edge, so it is twice as wide: the fill covers the inner half
    // and the given width remains outside. A translucent paint lets the inner half show through.
    stroke(path, outline, 2 * width);
    fill(path, paint);
}

void Canvas::candy(const Path& path, Color color, double outlineWidth)
{
    shape(path, color.darker(0.24), color.darker(0.78), outlineWidth);
    const Box bounds = trace(path);
    // The thickness of the raised look: a side of 50 gives 4.5, while 100 would give 9 and is held
    // to 7. The lighter copy is lifted by this much, so the dark base shows along the bottom, and
    // the clip keeps it within the outline.
    const double depth = std::clamp(bounds.side() * 0.09, 1.0, 7.0);
    const auto inside = clipped(path);
    fill(path.placed({0, depth}), shaded(color));
    stroke(path.placed({0, -depth * 0.25}), vertical({kWhite.alpha(0.6), kWhite.alpha(0), kWhite.alpha(0)}), depth);
}

void Canvas::glow(const Path& path, Color color, double radius)
{
    // Takes the colour's alpha before it is set to 1, so the finished glow fades as a whole
    // instead of ring by ring. With radius 10 there are 10 rings, from 20 wide at alpha 0.024 to 2
    // wide at 0.24.
    const auto strength = faded(color.a);
    const int rings = std::clamp(int(radius), 3, 16);
    color.a = 1;
    for (int ring = rings; ring > 0; --ring)
        stroke(path, color.alpha(2.4 * (rings - ring + 1) / (rings * rings)), 2 * radius * ring / rings);
    fill(path, color);
}

void Canvas::shadow(const Path& path, double radius, Point offset)
{
    glow(path.placed(offset), kInk.alpha(0.3), radius);
}

void Canvas::erase(const Path& path)
{
    const auto scope = saved();
    cairo_set_operator(m_cairo, CAIRO_OPERATOR_CLEAR);
    // The clear operator ignores the colour; white is there only because fill() needs a paint.
    fill(path, kWhite);
}

void Canvas::image(const Image& source, Box where)
{
    // The negative height undoes the canvas's flip, since image rows run downwards. A 200 by 100
    // image in a 100 by 100 box is scaled by 0.5 and -1.
    const auto scope =
        transformed({.at = where.centre(), .stretch = {where.w / source.width, -where.h / source.height}});
    cairo_set_source_surface(m_cairo, surfaceOf(source).get(), -source.width / 2.0, -source.height / 2.0);
    cairo_paint(m_cairo);
}

void Canvas::outlined(const Drawing& drawing, Color color, double width)
{
    cairo_push_group(m_cairo);
    draw(drawing);
    const Pattern picture(cairo_pop_group(m_cairo));
    const auto scope = saved();
    {
        // The stamps are opaque inside one group, so where they overlap a translucent colour does
        // not build up. The group must close before the picture itself is painted, or that would
        // fade too.
        const auto strength = faded(color.a);
        cairo_set_source_rgb(m_cairo, color.r, color.g, color.b);
        const int stamps = std::clamp(int(width * 4), 12, 32);
        for (int i = 0; i < stamps; ++i) {
            const auto shifted = transformed({.at = polar(width, 360.0 * i / stamps)});
            cairo_mask(m_cairo, picture.get());
        }
    }
    cairo_set_source(m_cairo, picture.get());
    cairo_paint(m_cairo);
}

void Canvas::tinted(const Drawing& drawing, Color color)
{
    // The group holds the drawing alone, so the atop operator colours just its pixels and not what
    // is already on the canvas. Popping the group also restores the operator.
    const auto group = faded(1);
    draw(drawing);
    cairo_set_operator(m_cairo, CAIRO_OPERATOR_ATOP);
    setSource(color, m_box);
    cairo_paint(m_cairo);
}

Canvas::Scope Canvas::saved()
{
    cairo_save(m_cairo);
    return Scope([this] { cairo_restore(m_cairo); });
}

Canvas::Scope Canvas::transformed(const Transform& transform)
{
    // A scale of 0 would leave Cairo in its error state.
    const auto invertible = [](double scale) { return std::abs(scale) < 0.002 ? 0.002 : scale; };
    cairo_save(m_cairo);
    cairo_translate(m_cairo, transform.at.x, transform.at.y);
    // With y upwards Cairo turns anticlockwise, so the minus makes a positive turn clockwise.
    // Scaling applies first, then the turn, then the move, which leaves the position unscaled.
    cairo_rotate(m_cairo, -transform.turn * kPi / 180);
    cairo_scale(m_cairo, invertible(transform.scale * transform.stretch.x),
                invertible(transform.scale * transform.stretch.y));
    return Scope([this] { cairo_restore(m_cairo); });
}

Canvas::Scope Canvas::fitted(double width, double height)
{
    // The smaller ratio wins: a 300 by 100 box and a 100 by 100 design give 1, not 3. The canvas's
    // box keeps its old numbers inside the scope.
    return transformed({.scale = std::min(m_box.w / width, m_box.h / height)});
}

Canvas::Scope Canvas::clipped(const Path& path)
{
    cairo_save(m_cairo);
    trace(path);
    cairo_clip(m_cairo);
    return Scope([this] { cairo_restore(m_cairo); });
}

Canvas::Scope Canvas::faded(double opacity)
{
    cairo_push_group(m_cairo);
    return Scope([this, opacity] {
        cairo_pop_group_to_source(m_cairo);
        cairo_paint_with_alpha(m_cairo, opacity);
    });
}

const std::string& Canvas::translate(const Words& words)
{
    // Once set, this stays set; texts that are the same in both languages leave it alone. The
    // result refers into the words, which must outlive it.
    m_dependsOnLanguage |= words.en != words.ko;
    return m_language == Language::Korean ? words.ko : words.en;
}

Box Canvas::trace(const Path& path)
{
    cairo_new_path(m_cairo);
    for (const auto& [verb, to, control1, control2] : path.segments()) {
        switch (verb) {
        case Path::Verb::Move: cairo_move_to(m_cairo, to.x, to.y); break;
        case Path::Verb::Line: cairo_line_to(m_cairo, to.x, to.y); break;
        case Path::Verb::Curve:
            cairo_curve_to(m_cairo, control1.x, control1.y, control2.x, control2.y, to.x, to.y);
            break;
        case Path::Verb::Close: cairo_close_path(m_cairo); break;
        }
    }
    double left, bottom, right, top;
    cairo_path_extents(m_cairo, &left, &bottom, &right, &top);
    // The minimum of 0.5 keeps setSource() from dividing by zero for a level or upright line,
    // whose bounds have no height or width.
    return {(left + right) / 2, (bottom + top) / 2, std::max(right - left, 0.5), std::max(top - bottom, 0.5)};
}

void Canvas::setSource(const Paint& paint, Box bounds)
{
    const auto& colors = paint.colors;
    // One colour needs no gradient, and leaving here also avoids dividing by size - 1 = 0 below.
    // Three colours get stops at 0, 0.5 and 1.
    if (colors.size() == 1) {
        cairo_set_source_rgba(m_cairo, colors[0].r, colors[0].g, colors[0].b, colors[0].a);
        return;
    }
    const Pattern pattern = unitGradient(paint.kind);
    for (size_t i = 0; i < colors.size(); ++i)
        cairo_pattern_add_color_stop_rgba(pattern.get(), double(i) / double(colors.size() - 1), colors[i].r,
                                          colors[i].g, colors[i].b, colors[i].a);
    // Maps the bounds onto the unit square: with centre 10 and width 20, x = 0 becomes -0.5 and x
    // = 20 becomes 0.5.
    cairo_matrix_t toUnit;
    cairo_matrix_init_scale(&toUnit, 1 / bounds.w, 1 / bounds.h);
    cairo_matrix_translate(&toUnit, -bounds.x, -bounds.y);
    cairo_pattern_set_matrix(pattern.get(), &toUnit);
    cairo_set_source(m_cairo, pattern.get());
}

Image render(Size size, const Drawing& drawing, Language language)
{
    Image image(size);
    // The temporary canvas is destroyed at the end of this statement, before the image is
    // returned.
    Canvas(image, language).draw(drawing);
    return image;
}

} // namespace art
