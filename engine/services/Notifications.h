#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Named, synchronous messages. Handlers may add and remove observers and post again.
class NotificationCenter final {
public:
    using Handler = Callback<const Value&>;

    /// An owner observes a name once: a repeated registration replaces the handler.
    /// An observer added during a post does not get that post.
    void observe(const Owner& owner, std::string_view name, Handler handler);
    void forget(const Owner& owner, std::string_view name);
    void forgetAll(const Owner& owner);

    void post(std::string_view name, const Value& payload = {});
    /// Lets go of ended observers, and with them of whatever their handlers captured.
    void sweep();
    /// Sees every post before its observers do.
    void setTap(std::function<void(std::string_view name, const Value& payload)> tap) { m_tap = std::move(tap); }

private:
    struct Observer;
    Observer* find(const Owner& owner, std::string_view name) const;

    std::vector<std::shared_ptr<Observer>> m_observers;
    std::function<void(std::string_view, const Value&)> m_tap;
};

NotificationCenter& notifications();

} // namespace engine
