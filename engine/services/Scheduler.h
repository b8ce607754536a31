#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Owner.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

/// Timers on the game's clock, keyed by owner and name. They stand still while the director is paused.
/// Nodes have shorter forms of their own (`Node::every`, `Node::after`).
class Scheduler final {
public:
    /// Is offered the seconds since it last ran.
    using Tick = Callback<float>;

    /// First fires after one period; an interval of 0 is every frame. With the key already scheduled, that timer
    /// keeps the time it has counted. While `*running` is false the timer waits.
    void every(const Owner& owner, std::string_view key, float interval, Tick tick, const bool* running = nullptr);
    /// With the key already scheduled, that timer starts again. Those due together fire in the order made.
    void after(const Owner& owner, std::string_view key, float seconds, Tick tick, const bool* running = nullptr);
    void unschedule(const Owner& owner, std::string_view key);
    void unscheduleAll(const Owner& owner);
    bool isScheduled(const Owner& owner, std::string_view key) const;

    /// Advances the oldest `timers`, so that one made during a frame is not handed that frame's time.
    void advance(double seconds, std::size_t timers);
    std::size_t count() const { return m_timers.size(); }
    /// Lets go of ended timers, and with them of whatever their callbacks captured.
    void sweep();

private:
    struct Timer;
    Timer* find(const Owner& owner, std::string_view key) const;

    std::vector<std::shared_ptr<Timer>> m_timers;
};

/// Work for the next frame, run in order, also while the director is paused. `post` is thread-safe.
class MainThreadQueue final {
public:
    void post(Watch owner, std::function<void()> work);
    void drain();
    void discard() { take(); }

private:
    using Work = std::vector<std::pair<Watch, std::function<void()>>>;

    Work take();

    std::mutex m_mutex;
    Work m_work;
};

Scheduler& scheduler();
/// A worker thread keeps this pointer and a `Watch`, both taken on the main thread; it may outlive the runtime.
std::shared_ptr<MainThreadQueue> mainThreadQueue();
/// Always defers. Call it on the main thread; workers use `mainThreadQueue`.
void runOnMainThread(const Owner& owner, std::function<void()> work);

} // namespace engine
