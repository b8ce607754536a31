/*
 * Keeps the owners of the back key on a stack whose last entry is the one that may listen.
 * setKeyboardEvent() registers a listener and pushes its owner, which silences the one before;
 * removing the last hands the key to the one below. The stack holds bare pointers, so an owner
 * must come off it before it dies, which its destructor sees to.
 */
#include "data/ui/BackKey.h"

#include "data/ui/CommLoading.h"

#include <algorithm>

namespace pomo {

CKeyboardEvent::~CKeyboardEvent()
{
    removeBackKeyEvent();
}

void CKeyboardEvent::setKeyboardEvent(Node& node)
{
    // An owner that registers again leaves its old place first, so it is never on the stack twice.
    removeBackKeyEvent();
    m_node = &node;
    m_listener = node.listenToBackKey([this] { onKeyboardReleased(); });
    CBackKeyMgr::get().addBackKeyNode(*this);
}

void CKeyboardEvent::setKeyboardEventEnable(bool enabled)
{
    if (m_listener)
        m_listener->setEnabled(enabled && !m_leaving && CBackKeyMgr::get().isTop(*this));
}

void CKeyboardEvent::leaveKeyboardEvent()
{
    m_leaving = true;
    setKeyboardEventEnable(false);
}

void CKeyboardEvent::removeBackKeyEvent()
{
    if (!m_listener)
        return;
    // The member is emptied first, so a later call, such as the destructor's after an explicit
    // removal, stops at the check above.
    std::exchange(m_listener, nullptr)->remove();
    if (CBackKeyMgr* manager = Singleton<CBackKeyMgr>::existing())
        manager->removeBackKeyNode(*this);
}

bool CKeyboardEvent::covers(const CKeyboardEvent& other) const
{
    // Climbs from this node until it reaches a sibling of the other's node, since z only compares
    // between children of one parent.
    for (const Node* branch = m_node; branch; branch = branch->parent()) {
        if (branch->parent() == other.m_node->parent())
            return branch->z() > other.m_node->z();
    }
    return false;
}

void CKeyboardEvent::onKeyboardReleased()
{
    // The key could close the very popup that is to take the indicator down.
    if (CommLoading::isShown())
        return;
    // Off before the handler, so that a closing owner hears no second press while it goes.
    m_listener->setEnabled(false);
    onClickBackKey();
}

void CBackKeyMgr::addBackKeyNode(CKeyboardEvent& owner)
{
    if (!m_stack.empty())
        m_stack.back()->setKeyboardEventEnable(false);
    m_stack.push_back(&owner);
}

void CBackKeyMgr::removeBackKeyNode(CKeyboardEvent& owner)
{
    // Asked before the erase, after which the owner is no longer found. One that leaves from
    // further down does not change who hears the key.
    const bool wasTop = isTop(owner);
    std::erase(m_stack, &owner);
    if (wasTop && !m_stack.empty())
        m_stack.back()->setKeyboardEventEnable(true);
}

void CBackKeyMgr::sinkBelowCover(CKeyboardEvent& owner)
{
    const auto place = std::ranges::find(m_stack, &owner);
    if (place == m_stack.end())
        return;
    // Finds the lowest owner in the stack that covers this one; what was added later is not looked
    // at.
    const auto cover = std::find_if(m_stack.begin(), place, [&](const auto* other) { return other->covers(owner); });
    if (cover == place)
        return;
    const bool wasTop = isTop(owner);
    // With A, B, C on the stack and C covered by A, the order becomes C, A, B, and B takes the
    // key. The switching comes after the move because setKeyboardEventEnable() checks who is top.
    std::rotate(cover, place, place + 1);
    owner.setKeyboardEventEnable(false);
    if (wasTop)
        m_stack.back()->setKeyboardEventEnable(true);
}

void CBackKeyMgr::stackLog() const
{
    logDebug("CBackKeyMgr::stackLog {}", m_stack.size());
    for (std::size_t i = 0; i < m_stack.size(); ++i)
        logDebug("CBackKeyMgr::stackLog {} {}!", i, m_stack[i]->isListening());
}

} // namespace pomo
