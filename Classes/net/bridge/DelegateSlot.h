#pragma once

#include <memory>

namespace pomo {

/// Base of the interfaces that a `DelegateSlot` can hold.
class Delegate {
public:
    Delegate() = default;
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    virtual ~Delegate() = default;

private:
    template <class T>
    friend class DelegateSlot;

    std::shared_ptr<void> m_alive = std::make_shared<bool>();
};

/// A non-owning pointer that empties itself when its delegate dies, so a late result never reaches a dead screen.
template <class T>
class DelegateSlot {
public:
    DelegateSlot& operator=(T* delegate)
    {
        m_delegate = delegate ? std::shared_ptr<T>(delegate->m_alive, delegate) : nullptr;
        return *this;
    }

    T* get() const { return m_delegate.lock().get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !m_delegate.expired(); }

private:
    std::weak_ptr<T> m_delegate;
};

} // namespace pomo
