/*
 * Delivers payloads by name to the handlers registered for it. An observer counts as ended once
 * its watch is empty, be it through forget or the end of its owner, and stays listed until sweep
 * drops it. This lets handlers observe, forget or sweep while post is running.
 */
#include "engine/services/Notifications.h"

#include "engine/core/Erase.h"

namespace engine {

struct NotificationCenter::Observer {
    const Owner* owner;
    Watch watch;
    std::string name;
    Handler handler;
};

NotificationCenter::Observer* NotificationCenter::find(const Owner& owner, std::string_view name) const
{
    for (const auto& observer : m_observers) {
        // The address alone is not enough, as a new owner may occupy the memory of one that has
        // ended.
        if (observer->owner == &owner && observer->watch && observer->name == name)
            return observer.get();
    }
    return nullptr;
}

void NotificationCenter::observe(const Owner& owner, std::string_view name, Handler handler)
{
    if (Observer* observer = find(owner, name))
        observer->handler = std::move(handler);
    else
        m_observers.push_back(
            std::make_shared<Observer>(Observer{&owner, owner.watch(), std::string(name), std::move(handler)}));
}

void NotificationCenter::forget(const Owner& owner, std::string_view name)
{
    if (Observer* observer = find(owner, name))
        observer->watch = {};
}

void NotificationCenter::forgetAll(const Owner& owner)
{
    for (const auto& observer : m_observers) {
        if (observer->owner == &owner)
            observer->watch = {};
    }
}

void NotificationCenter::post(std::string_view name, const Value& payload)
{
    if (m_tap)
        m_tap(name, payload);

    // Sharing ownership keeps these observers alive if a handler changes m_observers. One added
    // during this post waits for the next; one forgotten meanwhile is skipped below.
    std::vector<std::shared_ptr<Observer>> addressed;
    for (const auto& observer : m_observers) {
        if (observer->name == name)
            addressed.push_back(observer);
    }
    for (const auto& observer : addressed) {
        if (!observer->watch)
            continue;
        const Handler handler = observer->handler; // it may replace itself
        handler(payload);
    }
}

void NotificationCenter::sweep()
{
    eraseSafely(m_observers, [](const auto& observer) { return !observer->watch; });
}

} // namespace engine
