#pragma once

#include "engine/core/Owner.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class Ref;

/// Base of everything that is reference-counted. Made with `make`, held through `Ref`. Main thread only.
class Object : public Owner {
public:
    virtual ~Object() = default;

private:
    template <class>
    friend class Ref;

    void addReference() const { ++m_references; }
    void dropReference() const;

    // The maker's reference exists from the start, so a constructor may hand out `this`.
    mutable int m_references = 1;
};

template <class T, class... Args>
Ref<T> make(Args&&... args);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) { retain(); }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) { retain(); }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, {})), m_counted(std::exchange(other.m_counted, {}))
    {
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_object(other.m_object), m_counted(other.m_counted)
    {
        retain();
    }
    ~Ref()
    {
        if (m_counted)
            m_counted->dropReference();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ref& other) const { return m_object == other.m_object; }
    bool operator==(const T* other) const { return m_object == other; }
    operator Weak<T>() const { return m_object; }

private:
    template <class>
    friend class Ref;
    template <class U, class... Args>
    friend Ref<U> make(Args&&... args);

    void retain() const
    {
        if (m_counted)
            m_counted->addReference();
    }

    T* m_object = nullptr;
    // Kept beside the typed pointer so that a member `Ref<T>` needs only a forward declaration of T.
    const Object* m_counted = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    Ref<T> ref;
    ref.m_counted = ref.m_object = new T(std::forward<Args>(args)...);
    return ref;
}

} // namespace engine
