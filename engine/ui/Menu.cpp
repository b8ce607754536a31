/*
 * `Menu` receives the touches and steers its buttons: it holds the button under the finger, and on
 * release fires the callback if the finger is still on that button. A `Button` does no touch
 * handling itself and only reflects its state. Changes to its pictures, its enabled flag or its
 * held flag all end in `showPicture`, which leaves at most one picture visible.
 */
#include "engine/ui/Menu.h"

namespace engine {

Button::Button(const Ref<Node>& normal, const Ref<Node>& pressed, Callback<Button&> callback)
    : m_callback(std::move(callback))
{
    setAnchor(anchor::kCentre);
    setNormalPicture(normal);
    setPressedPicture(pressed);
}

void Button::setNormalPicture(const Ref<Node>& picture)
{
    replacePicture(m_normal, picture);
    setSize(picture ? picture->size() : Size{});
}

void Button::setPressedPicture(const Ref<Node>& picture)
{
    replacePicture(m_pressed, picture);
}

void Button::setDisabledPicture(const Ref<Node>& picture)
{
    replacePicture(m_disabled, picture);
}

void Button::replacePicture(Ref<Node>& slot, const Ref<Node>& picture)
{
    // A picture that is set again must not be taken out of its parent.
    if (slot && slot != picture)
        slot->removeFromParent();
    slot = picture;
    if (picture) {
        picture->setAnchor(anchor::kBottomLeft);
        add(picture, -1); // behind any caption that is added to the button
    }
    showPicture();
}

void Button::showPicture()
{
    // Disabled outranks held. A state without a picture of its own falls back to the normal one,
    // so a button with just that picture looks the same in every state.
    const Ref<Node>& special = m_enabled ? (m_held ? m_pressed : m_normal) : m_disabled;
    const Ref<Node>& shown = special ? special : m_normal;
    for (const auto* picture : {&m_normal, &m_pressed, &m_disabled}) {
        // Nodes are compared, not slots, so a node that serves as both normal and pressed picture
        // stays visible in both states.
        if (*picture)
            (*picture)->setVisible(*picture == shown);
    }
}

void Button::setEnabled(bool enabled)
{
    m_enabled = enabled;
    showPicture();
}

void Button::setHeld(bool held)
{
    m_held = held;
    showPicture();
}

void Button::setOpacity(int opacity)
{
    Node::setOpacity(opacity);
    for (const auto* picture : {&m_normal, &m_pressed, &m_disabled}) {
        if (*picture)
            (*picture)->setOpacity(opacity);
    }
}

void Button::setColor(Color color)
{
    Node::setColor(color);
    for (const auto* picture : {&m_normal, &m_pressed, &m_disabled}) {
        if (*picture)
            (*picture)->setColor(color);
    }
}

Menu::Menu()
{
    // Every move picks the button anew. A finger that slides from one button to another holds the
    // second, and lifting it there fires the second; sliding back onto a button holds it again.
    listenToTouches({
        .began =
            [this](const Touch& touch) {
                hold(buttonAt(touch.location));
                return m_held != nullptr;
            },
        .moved = [this](const Touch& touch) { hold(buttonAt(touch.location)); },
        .ended = [this](const Touch& touch) { release(touch.location); },
        .cancelled = [this](const Touch&) { hold(nullptr); },
        .wheel = [](Vec2, float) { return false; },
    });
}

Menu::Menu(const Ref<Button>& button) : Menu()
{
    add(button);
}

Button* Menu::buttonAt(Vec2 location) const
{
    // Goes from the last child to the first, so the later of two overlapping buttons wins. A
    // disabled menu never enters the loop and finds nothing, and children that are not buttons are
    // passed over.
    for (auto child = children().rbegin(); m_enabled && child != children().rend(); ++child) {
        auto* button = dynamic_cast<Button*>(child->get());
        if (button && button->isEnabled() && button->isHit(location))
            return button;
    }
    return nullptr;
}

void Menu::hold(Button* button)
{
    // If the button is the same as before, it is let go and held again within this call and ends
    // up looking as it did.
    if (m_held)
        m_held->setHeld(false);
    m_held = button;
    if (m_held)
        m_held->setHeld(true);
}

void Menu::release(Vec2 location)
{
    // Owns the button for the rest of the call: the next line drops the menu's reference, and the
    // callback may remove the button from the menu.
    const Ref<Button> button = m_held;
    hold(nullptr);
    // The hold may already be gone, for instance after the menu left the scene. The fresh hit test
    // also stops a button that was disabled or moved away under the finger.
    if (!button || button != buttonAt(location))
        return;
    if (const auto callback = button->m_callback) // it may replace itself
        callback(*button);
}

void Menu::setOpacity(int opacity)
{
    Node::setOpacity(opacity);
    for (const auto& child : children())
        child->setOpacity(opacity);
}

void Menu::setColor(Color color)
{
    Node::setColor(color);
    for (const auto& child : children())
        child->setColor(color);
}

} // namespace engine
