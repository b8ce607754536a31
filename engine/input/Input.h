#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class TextField;

/// Points on the canvas.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

struct TouchHandlers {
    /// True claims the touch: only then do the other three follow.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// A claimed touch goes no further.
    bool swallows = true;
    /// 0 orders the listener by its node's place on screen, front to back. Negative priorities come before all of
    /// those and positive ones after, lowest first.
    int fixedPriority = 0;
    /// True ends the wheel's way. Without this handler, a swallowing listener ends it.
    std::function<bool(Vec2 location, float points)> wheel;
};

/// Belongs to a node and hears only while that node is on stage, visible or not.
class Listener final : public Object {
public:
    bool isEnabled() const { return m_enabled && m_node; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// For good. Harmless when it has been dropped already.
    void remove() { m_node = nullptr; }

private:
    friend class Input;

    bool hears() const;

    Node* m_node = nullptr;
    bool m_enabled = true;
    TouchHandlers m_touch;
    std::function<void()> m_backKey;
};

/// Hands one finger, the wheel, the back key and typed text to the scene. Deaf while scenes fade.
class Input final {
public:
    /// Use `Node::listenToTouches` and `Node::listenToBackKey`.
    Ref<Listener> addTouchListener(Node& node, TouchHandlers handlers);
    Ref<Listener> addBackKeyListener(Node& node, std::function<void()> released);
    /// Drops every listener that exists now, those of menus and tables too, but not the overlay's.
    void removeAllListeners();
    void setEnabled(bool enabled);
    /// Lets go of dropped listeners, and with them of whatever their handlers captured.
    void sweep();

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    /// Positive points scroll towards the start of a list.
    void wheelTurned(Vec2 location, float points);
    /// Goes to every enabled listener, topmost first; while the overlay has one, only to the overlay's.
    void backKeyReleased();

    void textTyped(std::string_view utf8);
    void backspacePressed();
    void returnPressed();
    TextField* focus() const { return m_focus.get(); }
    void setFocus(TextField* field);

private:
    Ref<Listener> addListener(Node& node, std::vector<Ref<Listener>>& list);
    std::vector<Ref<Listener>> inDispatchOrder(const std::vector<Ref<Listener>>& listeners) const;
    void finishTouch(std::function<void(const Touch&)> TouchHandlers::*handler);

    std::vector<Ref<Listener>> m_touchListeners;
    std::vector<Ref<Listener>> m_keyListeners;
    std::vector<Ref<Listener>> m_claimants;
    Touch m_touch;
    Weak<TextField> m_focus;
    bool m_enabled = true;
};

Input& input();

} // namespace engine
