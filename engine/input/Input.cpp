#include "engine/input/Input.h"

#include "engine/core/Erase.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"

#include <algorithm>

namespace engine {

namespace {

bool isOnOverlay(const Node& node)
{
    return node.isWithin(director().overlay());
}

} // namespace

bool Listener::hears() const
{
    return isEnabled() && m_node->isOnStage();
}

Ref<Listener> Input::addListener(Node& node, std::vector<Ref<Listener>>& list)
{
    auto listener = make<Listener>();
    listener->m_node = &node;
    node.m_listeners.push_back(listener);
    list.push_back(listener);
    return listener;
}

Ref<Listener> Input::addTouchListener(Node& node, TouchHandlers handlers)
{
    auto listener = addListener(node, m_touchListeners);
    listener->m_touch = std::move(handlers);
    return listener;
}

Ref<Listener> Input::addBackKeyListener(Node& node, std::function<void()> released)
{
    auto listener = addListener(node, m_keyListeners);
    listener->m_backKey = std::move(released);
    return listener;
}

void Input::removeAllListeners()
{
    for (const auto* list : {&m_touchListeners, &m_keyListeners}) {
        for (const auto& listener : *list) {
            if (listener->m_node && !isOnOverlay(*listener->m_node))
                listener->remove();
        }
    }
}

void Input::sweep()
{
    for (auto* list : {&m_touchListeners, &m_keyListeners})
        eraseSafely(*list, [](const Ref<Listener>& listener) { return !listener->m_node; });
}

void Input::setEnabled(bool enabled)
{
    if (!enabled)
        touchCancelled();
    m_enabled = enabled;
}

std::vector<Ref<Listener>> Input::inDispatchOrder(const std::vector<Ref<Listener>>& listeners) const
{
    struct Ranked {
        bool onOverlay;
        int priority;
        /// From the root down. A node's path begins its children's, so they rank before it.
        std::vector<std::pair<int, unsigned long>> path;
        std::size_t age;

        bool precedes(const Ranked& other) const
        {
            if (onOverlay != other.onOverlay)
                return onOverlay;
            if (priority != other.priority)
                return priority < other.priority;
            return path == other.path ? age > other.age : std::ranges::lexicographical_compare(other.path, path);
        }
    };

    std::vector<Ranked> ranks;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const Listener& listener = *listeners[i];
        if (!listener.hears() || !(m_enabled || isOnOverlay(*listener.m_node)))
            continue;
        Ranked rank{isOnOverlay(*listener.m_node), listener.m_touch.fixedPriority, {}, i};
        for (const Node* node = listener.m_node; node->parent(); node = node->parent())
            rank.path.emplace_back(node->m_z, node->m_arrival);
        std::ranges::reverse(rank.path);
        ranks.push_back(std::move(rank));
    }
    std::ranges::sort(ranks, &Ranked::precedes);

    std::vector<Ref<Listener>> ordered;
    ordered.reserve(ranks.size());
    for (const Ranked& rank : ranks)
        ordered.push_back(listeners[rank.age]);
    return ordered;
}

void Input::touchBegan(Vec2 location)
{
    touchCancelled();
    m_touch = {location, location, location};
    for (const auto& listener : inDispatchOrder(m_touchListeners)) {
        if (!listener->hears() || !listener->m_touch.began || !listener->m_touch.began(m_touch))
            continue;
        m_claimants.push_back(listener);
        if (listener->m_touch.swallows)
            return;
    }
}

void Input::touchMoved(Vec2 location)
{
    m_touch.previous = std::exchange(m_touch.location, location);
    for (const auto& listener : std::vector(m_claimants)) {
        if (listener->hears() && listener->m_touch.moved)
            listener->m_touch.moved(m_touch);
    }
}

void Input::touchEnded(Vec2 location)
{
    m_touch.previous = std::exchange(m_touch.location, location);
    finishTouch(&TouchHandlers::ended);
}

void Input::touchCancelled()
{
    finishTouch(&TouchHandlers::cancelled);
}

void Input::finishTouch(std::function<void(const Touch&)> TouchHandlers::*handler)
{
    for (const auto& listener : std::exchange(m_claimants, {})) {
        if (listener->hears() && listener->m_touch.*handler)
            (listener->m_touch.*handler)(m_touch);
    }
}

void Input::wheelTurned(Vec2 location, float points)
{
    for (const auto& listener : inDispatchOrder(m_touchListeners)) {
        const TouchHandlers& handlers = listener->m_touch;
        if (listener->hears() && (handlers.wheel ? handlers.wheel(location, points) : handlers.swallows))
            return;
    }
}

void Input::backKeyReleased()
{
    // A button that is being held would otherwise still fire, in the popup that the key has closed.
    touchCancelled();
    auto listeners = inDispatchOrder(m_keyListeners);
    const auto isInScene = [](const Ref<Listener>& listener) { return !isOnOverlay(*listener->m_node); };
    if (!std::ranges::all_of(listeners, isInScene))
        std::erase_if(listeners, isInScene);
    for (const auto& listener : listeners) {
        if (listener->hears())
            listener->m_backKey();
    }
}

void Input::textTyped(std::string_view utf8)
{
    if (m_focus)
        m_focus->insert(utf8);
}

void Input::backspacePressed()
{
    if (m_focus)
        m_focus->deleteLastCharacter();
}

void Input::returnPressed()
{
    if (m_focus)
        m_focus->endEditing();
}

void Input::setFocus(TextField* field)
{
    m_focus = field;
}

} // namespace engine
