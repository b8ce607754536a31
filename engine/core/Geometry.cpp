#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

Rect Rect::united(const Rect& other) const
{
    if (other.empty())
        return *this;
    if (empty())
        return other;
    const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
    const Vec2 high{std::max(right(), other.right()), std::max(top(), other.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 corner = apply(rect.origin);
    const Vec2 along{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    return {{corner.x + std::min(along.x, 0.0f) + std::min(up.x, 0.0f),
             corner.y + std::min(along.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(along.x) + std::abs(up.x), std::abs(along.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = -1e9f;
    if (!invertible())
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const float determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
