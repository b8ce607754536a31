#pragma once

#include <vector>

namespace art {

constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0, y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// Angles are degrees, clockwise from straight up.
Point polar(double radius, double degrees);

/// A repeatable value in [0, 1) for scattering things.
double noise(int index, int salt = 0);

/// A rectangle given by its centre and its size.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr Point centre() const { return {x, y}; }
    constexpr double left() const { return x - w / 2; }
    constexpr double right() const { return x + w / 2; }
    constexpr double top() const { return y + h / 2; }
    constexpr double bottom() const { return y - h / 2; }
    constexpr double side() const { return w < h ? w : h; }
    constexpr Box inset(double dx, double dy) const { return {x, y, w - 2 * dx, h - 2 * dy}; }
    constexpr Box inset(double margin) const { return inset(margin, margin); }
    constexpr Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

constexpr Box square(Point centre, double side)
{
    return {centre.x, centre.y, side, side};
}

class Path final {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Segment {
        Verb verb;
        Point to, control1, control2;
    };

    Path& move(Point to);
    Path& line(Point to);
    Path& curve(Point control1, Point control2, Point to);
    Path& bend(Point control, Point to);
    Path& arc(Point centre, double radius, double fromDegrees, double toDegrees);
    Path& close();
    Path& add(const Path& other);

    /// Scaled about the origin, then moved.
    Path placed(Point offset, double scaleX = 1, double scaleY = 1) const;
    const std::vector<Segment>& segments() const { return m_segments; }

private:
    std::vector<Segment> m_segments;
};

Path rect(Box box);
Path roundRect(Box box, double radius);
Path pill(Box box);
Path ellipse(Box box);
Path circle(Point centre, double radius);
Path polyline(const std::vector<Point>& points);
/// Corners are rounded over `rounding` points of each edge.
Path polygon(const std::vector<Point>& points, double rounding = 0);
/// A smooth closed curve inside the given points.
Path blob(const std::vector<Point>& points);
Path star(Point centre, double radius, int points = 5, double innerRatio = 0.55);
Path burst(Box box, int spikes = 12, double innerRatio = 0.76);
Path twinkle(Point centre, double radius);
Path heart(Point centre, double radius);
Path drop(Point centre, double radius);
Path cloud(Box box, int puffs = 9);
Path arrow(Point from, Point to, double headWidth);
Path arc(Point centre, double radius, double fromDegrees, double toDegrees);
/// A slice of a disc, or of a ring when `innerRadius` is not 0.
Path wedge(Point centre, double innerRadius, double radius, double fromDegrees, double toDegrees);

} // namespace art
