#include "ingame_ui/CMagnifier.h"

namespace pomo {

CMagnifier::CMagnifier(Size lensSize, float scaleFactor)
    : m_field{lensSize.width / scaleFactor, lensSize.height / scaleFactor}
{
    setScale(scaleFactor);
    m_renderTexture->capture(*director().runningScene());
}

void CMagnifier::lookAt(Vec2 point)
{
    setTexture(m_renderTexture->texture(), m_renderTexture->textureRect(Rect::around(point, m_field)));
}

} // namespace pomo
