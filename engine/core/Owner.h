#pragma once

#include <memory>

namespace engine {

/// Tells whether an `Owner` still wants its callbacks. May be copied and dropped on any thread.
class Watch {
public:
    Watch() = default;
    explicit operator bool() const { return !m_token.expired(); }

private:
    friend class Owner;
    explicit Watch(std::weak_ptr<const void> token) : m_token(std::move(token)) {}

    std::weak_ptr<const void> m_token;
};

/// Whatever is registered in an owner's name (observers, schedules, HTTP and main-thread callbacks) ends with it:
/// when it is destroyed or, for a node, removed with clean-up. So such a callback may capture `this`.
/// Derive from it, or keep one as a member to end a group of callbacks together.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Watch watch() const;
    /// Ends everything registered so far. The owner can register again afterwards.
    void endCallbacks() { m_token.reset(); }

private:
    mutable std::shared_ptr<const void> m_token;
};

/// A non-owning pointer that turns null when its owner's callbacks end.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : m_target(target), m_watch(target ? target->watch() : Watch{}) {}
    /// For an interface that is implemented by `owner`.
    Weak(T* target, const Owner& owner) : m_target(target), m_watch(owner.watch()) {}

    T* get() const { return m_watch ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_target = nullptr;
    Watch m_watch;
};

} // namespace engine
