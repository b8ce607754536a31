#pragma once

#include "engine/core/Owner.h"

namespace pomo {

/// Base of the interfaces that a `DelegateSlot` can hold.
class Delegate {
public:
    virtual ~Delegate() = default;

private:
    template <class T>
    friend class DelegateSlot;

    engine::Owner m_lifetime;
};

/// A non-owning pointer that empties itself when its delegate dies, so a late result never reaches a dead screen.
template <class T>
class DelegateSlot {
public:
    DelegateSlot& operator=(T* delegate)
    {
        m_delegate = delegate ? engine::Weak<T>(delegate, delegate->m_lifetime) : engine::Weak<T>();
        return *this;
    }

    T* get() const { return m_delegate.get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Weak<T> m_delegate;
};

} // namespace pomo
