#pragma once

#include "Prelude.h"

namespace pomo {

/// Mixed into a node that wants the back key. Only the top owner hears it, and nobody under the loading indicator.
/// A press switches the owner's key off before its handler runs: an owner that stays open switches it on again,
/// and one that closes stays deaf until it is gone and the owner below takes over.
class CKeyboardEvent {
public:
    CKeyboardEvent() = default;
    CKeyboardEvent(const CKeyboardEvent&) = delete;
    CKeyboardEvent& operator=(const CKeyboardEvent&) = delete;
    virtual ~CKeyboardEvent();

    void setKeyboardEvent(Node& node);
    /// A covered owner cannot switch it on, nor one that is going.
    void setKeyboardEventEnable(bool enabled);
    /// Switches the key off for the rest of the owner's life, while it closes: the owner below takes over once it is
    /// gone, and whatever opens or closes meanwhile does not hand the key back to it.
    void leaveKeyboardEvent();
    void removeBackKeyEvent();
    bool isListening() const { return m_listener && m_listener->isEnabled(); }
    /// Whether this owner's node is, or lies in, a sibling of the other's with a higher z.
    bool covers(const CKeyboardEvent& other) const;

    virtual void onClickBackKey() {}

private:
    void onKeyboardReleased();

    const Node* m_node = nullptr;
    Ref<Listener> m_listener;
    bool m_leaving = false;
};

class CBackKeyMgr final {
public:
    static CBackKeyMgr& get() { return Singleton<CBackKeyMgr>::get(); }

    void addBackKeyNode(CKeyboardEvent& owner);
    void removeBackKeyNode(CKeyboardEvent& owner);
    /// For an owner that may have come up behind others: the key stays with what the player sees.
    void sinkBelowCover(CKeyboardEvent& owner);
    bool isTop(const CKeyboardEvent& owner) const { return !m_stack.empty() && m_stack.back() == &owner; }
    void stackLog() const;

private:
    std::vector<CKeyboardEvent*> m_stack;
};

} // namespace pomo
