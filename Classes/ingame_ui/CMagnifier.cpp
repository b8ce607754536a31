#include "ingame_ui/CMagnifier.h"

namespace pomo {

void CMagnifier::initWithCurrentScreen(Vec2 focus)
{
    m_focus = focus;
    setScale(m_scaleFactor);
    updateScreen();
}

void CMagnifier::updateScreen()
{
    if (!m_snapshot)
        m_snapshot = make<RenderTexture>();
    m_snapshot->capture(*director().runningScene());
    lookAt(m_focus);
}

bool CMagnifier::touchBegan(const Touch& touch)
{
    setPosition(touch.location);
    lookAt(touch.location);
    return true;
}

void CMagnifier::touchMoved(const Touch& touch)
{
    lookAt(touch.location);
}

Rect CMagnifier::rectFromCoordinates(Vec2 point) const
{
    return Rect::around(point, {m_lensSize.width / m_scaleFactor, m_lensSize.height / m_scaleFactor});
}

void CMagnifier::lookAt(Vec2 point)
{
    m_focus = point;
    if (m_snapshot)
        setTexture(m_snapshot->texture(), m_snapshot->textureRect(rectFromCoordinates(point)));
}

} // namespace pomo
