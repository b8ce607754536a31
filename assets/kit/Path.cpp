/*
 * Builds outlines from moves, lines and cubic curves, and the ready-made shapes on top of them.
 * The y axis points up and angles run clockwise from the top. Path's building methods append
 * segments and return the path itself, so calls chain and each piece starts where the last one
 * ended. Shapes with corners go through polygon(), which also does the rounding, while round ones
 * rest on arc() and placed().
 */
#include "kit/Path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

double length(Point point)
{
    return std::hypot(point.x, point.y);
}

// Goes at most halfway, so the roundings at both ends of an edge can meet but never cross: 8 along
// an edge of 10 gives 5. Coinciding points return `from` instead of dividing by zero.
Point towards(Point from, Point to, double distance)
{
    const double whole = length(to - from);
    return whole > 0 ? from + (to - from) * std::min(distance / whole, 0.5) : from;
}

// A ratio of 1 lies on the ellipse that touches the box. The angle is taken on a circle before
// stretching, so in a wide box 45 degrees lands flatter than 45.
Point onEllipse(Box box, double ratio, double degrees)
{
    const Point unit = polar(ratio / 2, degrees);
    return {box.x + unit.x * box.w, box.y + unit.y * box.h};
}

std::vector<Point> spikeCorners(Box box, int spikes, double innerRatio)
{
    std::vector<Point> corners;
    for (int i = 0; i < 2 * spikes; ++i)
        corners.push_back(onEllipse(box, i % 2 ? innerRatio : 1, 180.0 * i / spikes));
    return corners;
}

} // namespace

Point polar(double radius, double degrees)
{
    return {radius * std::sin(degrees * kPi / 180), radius * std::cos(degrees * kPi / 180)};
}

double noise(int index, int salt)
{
    // Adding 1 keeps index 0 with salt 0 from hashing to 0, which the steps below would leave at
    // 0. The unsigned products wrap on purpose, and dividing by 2^32 keeps the result below 1.
    std::uint32_t hash = std::uint32_t(index + 1) * 0x9e3779b1u + std::uint32_t(salt + 1) * 0x85ebca77u;
    hash = (hash ^ hash >> 16) * 0x7feb352du;
    hash = (hash ^ hash >> 15) * 0x846ca68bu;
    return (hash ^ hash >> 16) / 4294967296.0;
}

Path& Path::move(Point to)
{
    m_segments.push_back({Verb::Move, to});
    return *this;
}

Path& Path::line(Point to)
{
    // The first point becomes a move, so loops can call line() for every point.
    m_segments.push_back({m_segments.empty() ? Verb::Move : Verb::Line, to});
    return *this;
}

Path& Path::curve(Point control1, Point control2, Point to)
{
    m_segments.push_back({Verb::Curve, to, control1, control2});
    return *this;
}

Path& Path::bend(Point control, Point to)
{
    // A cubic curve equals a quadratic one when its controls lie two thirds of the way to the
    // single control. After close() the last `to` is the origin, so begin the next contour with
    // move().
    const Point from = m_segments.empty() ? control : m_segments.back().to;
    return curve(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Path& Path::arc(Point centre, double radius, double fromDegrees, double toDegrees)
{
    const int pieces = std::max(1, int(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double step = (toDegrees - fromDegrees) / pieces;
    // step * kPi / 720 is a quarter of the step in radians. A quarter circle of radius 1 gets
    // handles of about 0.552. A negative step flips the handles, which makes anticlockwise arcs
    // work too.
    const double handle = radius * 4 / 3 * std::tan(step * kPi / 720);
    // Joins the arc to an existing path with a straight edge; roundRect() and wedge() get their
    // sides this way.
    line(centre + polar(radius, fromDegrees));
    for (int i = 0; i < pieces; ++i) {
        const double begin = fromDegrees + i * step;
        const Point end = centre + polar(radius, begin + step);
        curve(m_segments.back().to + polar(handle, begin + 90), end - polar(handle, begin + step + 90), end);
    }
    return *this;
}

Path& Path::close()
{
    m_segments.push_back({Verb::Close});
    return *this;
}

Path& Path::add(const Path& other)
{
    // The other path keeps its opening move, so the two aren't joined by a line.
    m_segments.insert(m_segments.end(), other.m_segments.begin(), other.m_segments.end());
    return *this;
}

Path Path::placed(Point offset, double scaleX, double scaleY) const
{
    Path result = *this;
    for (Segment& segment : result.m_segments)
        for (Point* point : {&segment.to, &segment.control1, &segment.control2})
            *point = offset + Point{point->x * scaleX, point->y * scaleY};
    return result;
}

Path rect(Box box)
{
    return polygon(
        {{box.left(), box.top()}, {box.right(), box.top()}, {box.right(), box.bottom()}, {box.left(), box.bottom()}});
}

Path roundRect(Box box, double radius)
{
    // A radius above half the shorter side would turn `core` inside out. For 100 by 40, a radius
    // of 40 becomes 20 and the ends are half circles; pill() relies on this.
    radius = std::max(0.0, std::min(radius, box.side() / 2));
    const Box core = box.inset(radius);
    return Path()
        .arc({core.right(), core.top()}, radius, 0, 90)
        .arc({core.right(), core.bottom()}, radius, 90, 180)
        .arc({core.left(), core.bottom()}, radius, 180, 270)
        .arc({core.left(), core.top()}, radius, 270, 360)
        .close();
}

Path pill(Box box)
{
    return roundRect(box, box.side());
}

Path ellipse(Box box)
{
    return arc({}, 0.5, 0, 360).close().placed(box.centre(), box.w, box.h);
}

Path circle(Point centre, double radius)
{
    return ellipse(square(centre, 2 * radius));
}

Path polyline(const std::vector<Point>& points)
{
    Path path;
    for (Point point : points)
        path.line(point);
    return path;
}

Path polygon(const std::vector<Point>& points, double rounding)
{
    if (rounding <= 0)
        return polyline(points).close();
    Path path;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        // Adding `count` before subtracting 1 keeps the unsigned index from wrapping at the first
        // corner.
        path.line(towards(points[i], points[(i + count - 1) % count], rounding));
        path.bend(points[i], towards(points[i], points[(i + 1) % count], rounding));
    }
    return path.close();
}

Path blob(const std::vector<Point>& points)
{
    // An endless rounding is cut to half of each edge by towards(), so the curve passes through
    // the edge midpoints and the points only pull on it.
    return polygon(points, HUGE_VAL);
}

Path star(Point centre, double radius, int points, double innerRatio)
{
    // The corners overshoot because rounding cuts the tips back: for radius 10 they lie at 10.7,
    // and the rounded tips end near 9.9.
    return polygon(spikeCorners(square(centre, 2.14 * radius), points, innerRatio * 0.95), radius * 0.18);
}

Path burst(Box box, int spikes, double innerRatio)
{
    return polygon(spikeCorners(box, spikes, innerRatio), box.side() * 0.025);
}

Path twinkle(Point centre, double radius)
{
    Path path;
    path.move(centre + polar(radius, 0));
    for (int angle = 90; angle <= 360; angle += 90)
        path.bend(centre + polar(radius * 0.16, angle - 45), centre + polar(radius, angle));
    return path.close();
}

Path heart(Point centre, double radius)
{
    return Path()
        .move({0, 0.5})
        .curve({0.3, 1.15}, {1.05, 0.9}, {1, 0.25})
        .curve({0.96, -0.25}, {0.35, -0.65}, {0, -0.9})
        .curve({-0.35, -0.65}, {-0.96, -0.25}, {-1, 0.25})
        .curve({-1.05, 0.9}, {-0.3, 1.15}, {0, 0.5})
        .close()
        .placed(centre, radius, radius);
}

Path drop(Point centre, double radius)
{
    // Lines from a tip at 1.9 radii touch the circle where the cosine is 1 / 1.9, about 58
    // degrees, so the sides leave the arc without a kink.
    return arc(centre, radius, 58, 302).line(centre + Point{0, 1.9 * radius}).close();
}

Path cloud(Box box, int puffs)
{
    const double step = 360.0 / puffs;
    Path path;
    path.move(onEllipse(box, 0.78, 0));
    // Each puff starts and ends at 0.78, and its controls at 1.1 swell it outwards. With 9 puffs
    // the crests reach about 0.98, just inside the box.
    for (int i = 0; i < puffs; ++i)
        path.curve(onEllipse(box, 1.1, (i + 0.1) * step), onEllipse(box, 1.1, (i + 0.9) * step),
                   onEllipse(box, 0.78, (i + 1) * step));
    return path.close();
}

Path arrow(Point from, Point to, double headWidth)
{
    // `from` and `to` must differ, or this divides by zero.
    const Point along = (to - from) * (1 / length(to - from));
    const Point head = Point{-along.y, along.x} * (headWidth / 2);
    const Point shaft = head * 0.45;
    // The head takes at most 70% of the length, so a short arrow keeps some shaft. With a length
    // of 100 and a head width of 20, the head is 14 long.
    const Point neck = to - along * std::min(headWidth * 0.7, length(to - from) * 0.7);
    return polygon({from + shaft, neck + shaft, neck + head, to, neck - head, neck - shaft, from - shaft},
                   headWidth * 0.1);
}

Path arc(Point centre, double radius, double fromDegrees, double toDegrees)
{
    return Path().arc(centre, radius, fromDegrees, toDegrees);
}

Path wedge(Point centre, double innerRadius, double radius, double fromDegrees, double toDegrees)
{
    // The inner arc runs backwards, so the outline goes round the slice once. An inner radius of 0
    // shrinks it to the centre.
    return arc(centre, radius, fromDegrees, toDegrees).arc(centre, innerRadius, toDegrees, fromDegrees).close();
}

} // namespace art
