#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs `action` when the runtime ends, after the scenes have gone; the last one given runs first.
void atShutdown(std::function<void()> action);

/// The one instance of T: made on first use, destroyed by `reset` or with the runtime.
template <class T>
class Singleton {
public:
    static T& get()
    {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            atShutdown(&reset);
        }
        return *s_instance;
    }

    /// The instance without making one, for destructors.
    static T* existing() { return s_instance.get(); }
    static void reset() { s_instance.reset(); }

private:
    static inline std::unique_ptr<T> s_instance;
};

} // namespace engine
