/*
 * Captures the running scene once, then shows the piece of it round a point, which the sprite's
 * own scale enlarges to the lens size.
 */
#include "ingame_ui/CMagnifier.h"

namespace pomo {

void CMagnifier::setScaleFactor(float scaleFactor)
{
    // The piece is measured in lookAt(), so a new factor needs another call there. It divides the
    // lens size and must not be 0: at 2, a lens of 100 shows 50.
    m_scaleFactor = scaleFactor;
    setScale(scaleFactor);
}

void CMagnifier::initWithCurrentScreen()
{
    m_renderTexture->capture(*director().runningScene());
}

void CMagnifier::lookAt(Vec2 point)
{
    setTexture(m_renderTexture->texture(), m_renderTexture->textureRect(rectFromCoordinates(point)));
}

Rect CMagnifier::rectFromCoordinates(Vec2 point) const
{
    // This much of the canvas fills the lens.
    return Rect::around(point, {m_lensSize.width / m_scaleFactor, m_lensSize.height / m_scaleFactor});
}

} // namespace pomo
