#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Shows one of up to three pictures, and takes the normal one's size. Anchored at its centre; it works inside a
/// `Menu`. It is touchable at opacity 0, but not when hidden, disabled, scaled to 0 or scrolled out of its list.
class Button : public Node {
public:
    /// The callback may take the button. The pictures become children, placed by their bottom-left corners.
    explicit Button(const Ref<Node>& normal, const Ref<Node>& pressed = {}, Callback<Button&> callback = {});

    void setCallback(Callback<Button&> callback) { m_callback = std::move(callback); }
    void setNormalPicture(const Ref<Node>& picture);
    void setPressedPicture(const Ref<Node>& picture);
    void setDisabledPicture(const Ref<Node>& picture);
    Node* normalPicture() const { return m_normal.get(); }
    Node* pressedPicture() const { return m_pressed.get(); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// A finger is down on it.
    bool isHeld() const { return m_held; }

    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    friend class Menu;

    void setHeld(bool held);
    void replacePicture(Ref<Node>& slot, const Ref<Node>& picture);
    void showPicture();

    Ref<Node> m_normal;
    Ref<Node> m_pressed;
    Ref<Node> m_disabled;
    Callback<Button&> m_callback;
    bool m_enabled = true;
    bool m_held = false;
};

/// A layer at (0, 0) whose `Button` children fire when a finger is released inside them.
/// It passes its opacity and tint on to its children.
class Menu final : public Layer {
public:
    Menu();
    explicit Menu(const Ref<Button>& button);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    void onExit() override { hold(nullptr); }
    Button* buttonAt(Vec2 location) const;
    void hold(Button* button);
    void release(Vec2 location);

    Ref<Button> m_held;
    bool m_enabled = true;
};

} // namespace engine
