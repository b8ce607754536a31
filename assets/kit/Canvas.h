#pragma once

#include "kit/Color.h"
#include "kit/Image.h"
#include "kit/Path.h"

#include <functional>
#include <string>
#include <vector>

struct _cairo;

namespace art {

class Canvas;

/// Anything that paints the canvas's current box: a lambda, or one of the kit's parts such as `Button`.
using Drawing = std::function<void(Canvas&)>;

enum class Language { English, Korean };

/// A caption in both languages. A single text serves both.
struct Words {
    Words() = default;
    Words(const char* both) : en(both), ko(both) {}
    Words(const std::string& both) : en(both), ko(both) {}
    Words(const std::string& english, const std::string& korean) : en(english), ko(korean) {}

    bool empty() const { return en.empty() && ko.empty(); }

    std::string en, ko;
};

/// A colour, or a gradient of evenly spaced colours stretched over the shape that it fills.
struct Paint {
    enum class Kind { Flat, Vertical, Horizontal, Radial };

    Paint(Color color = kNone) : colors{color} {}

    Kind kind = Kind::Flat;
    std::vector<Color> colors;
};

Paint vertical(const std::vector<Color>& topToBottom);
Paint horizontal(const std::vector<Color>& leftToRight);
Paint radial(const std::vector<Color>& centreToEdge);
/// The colour lit from above: what most shapes are filled with.
Paint shaded(Color color);

struct Transform {
    Point at;
    double turn = 0;
    double scale = 1;
    Point stretch{1, 1};
};

/// The origin is the centre of the current box, y is up, and one unit is one point of the game.
class Canvas final {
public:
    /// Undoes a transform, a clip or a fade when it ends: `auto scope = c.transformed({.turn = 10});`
    class [[nodiscard]] Scope final {
    public:
        explicit Scope(std::function<void()> end) : m_end(std::move(end)) {}
        Scope(const Scope&) = delete;
        ~Scope() { m_end(); }

    private:
        std::function<void()> m_end;
    };

    Canvas(Image& target, Language language);
    Canvas(const Canvas&) = delete;
    ~Canvas();

    Box box() const { return m_box; }
    /// Runs a drawing with `where` as its box.
    void place(Box where, const Drawing& drawing);
    void draw(const Drawing& drawing) { place(m_box, drawing); }

    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double width);
    /// A fill with an outline around its outside.
    void shape(const Path& path, const Paint& paint, Color outline = kInk, double width = 3);
    /// A shaded, glossy shape outlined in its own colour: the look of everything solid.
    void candy(const Path& path, Color color, double outlineWidth = 3);
    void glow(const Path& path, Color color, double radius);
    void shadow(const Path& path, double radius = 6, Point offset = {0, -4});
    /// Cuts a transparent window.
    void erase(const Path& path);
    void image(const Image& source, Box where);

    /// Runs a drawing and puts an outline around all that it painted.
    void outlined(const Drawing& drawing, Color color, double width);
    /// Runs a drawing and washes it with a colour, as strongly as the colour's alpha.
    void tinted(const Drawing& drawing, Color color);

    Scope transformed(const Transform& transform);
    /// Scales a design of the given size so that it just fits the current box.
    Scope fitted(double width, double height);
    Scope clipped(const Path& path);
    Scope faded(double opacity);

    const std::string& translate(const Words& words);
    bool dependsOnLanguage() const { return m_dependsOnLanguage; }

private:
    Scope saved();
    Box trace(const Path& path);
    void setSource(const Paint& paint, Box bounds);

    _cairo* m_cairo;
    Box m_box;
    Language m_language;
    bool m_dependsOnLanguage = false;
};

Image render(Size size, const Drawing& drawing, Language language = Language::English);

} // namespace art
