/*
 * Runs keyed timers from `advance`, and carries work from other threads to the one that drains the
 * queue. A timer ends by having its watch emptied, not by leaving the list, so callbacks may
 * schedule and unschedule while `advance` walks the list by index; `sweep` removes the ended ones
 * later. The count given to `advance` must not exceed the list's size, so no sweep may come
 * between taking the count and using it.
 */
#include "engine/services/Scheduler.h"

#include "engine/core/Erase.h"
#include "engine/core/Time.h"

#include <cmath>
#include <string>

namespace engine {

struct Scheduler::Timer {
    const Owner* owner;
    Watch watch;
    std::string key;
    double interval;
    bool repeats;
    std::shared_ptr<Tick> tick; // shared, because it may replace itself
    const bool* running;
    // `counted` is the progress towards the next tick and keeps the remainder; `sinceTick` is the
    // full time since the last tick, which the callback receives.
    double counted = 0;
    double sinceTick = 0;
};

Scheduler::Timer* Scheduler::find(const Owner& owner, std::string_view key) const
{
    for (const auto& timer : m_timers) {
        // Ended timers stay in the list until the sweep. Skipping them here frees their key at
        // once.
        if (timer->owner == &owner && timer->watch && timer->key == key)
            return timer.get();
    }
    return nullptr;
}

void Scheduler::every(const Owner& owner, std::string_view key, float interval, Tick tick, const bool* running)
{
    Timer made{&owner, owner.watch(), std::string(key), interval, true, std::make_shared<Tick>(std::move(tick)),
               running};
    // Replacing in place keeps the timer's turn in the list too. With 0.8 s counted, a new
    // interval of 1 s first ticks after 0.2 s.
    if (Timer* timer = find(owner, key)) {
        made.counted = timer->counted;
        made.sinceTick = timer->sinceTick;
        *timer = std::move(made);
    } else {
        m_timers.push_back(std::make_shared<Timer>(std::move(made)));
    }
}

void Scheduler::after(const Owner& owner, std::string_view key, float seconds, Tick tick, const bool* running)
{
    // Ending the old timer first makes `every` append a new one. Its count then starts at 0, and
    // `back()` below is sure to be that timer.
    unschedule(owner, key);
    every(owner, key, seconds, std::move(tick), running);
    m_timers.back()->repeats = false;
}

void Scheduler::unschedule(const Owner& owner, std::string_view key)
{
    if (Timer* timer = find(owner, key))
        timer->watch = {};
}

void Scheduler::unscheduleAll(const Owner& owner)
{
    for (const auto& timer : m_timers) {
        if (timer->owner == &owner)
            timer->watch = {};
    }
}

bool Scheduler::isScheduled(const Owner& owner, std::string_view key) const
{
    return find(owner, key) != nullptr;
}

void Scheduler::advance(double seconds, std::size_t timers)
{
    for (std::size_t i = 0; i < timers; ++i) {
        Timer& timer = *m_timers[i];
        if (!timer.watch || (timer.running && !*timer.running))
            continue;
        timer.counted += seconds;
        timer.sinceTick += seconds;
        // A 1 s timer that is handed 2.3 s at once ticks a single time with 2.3, and keeps 0.3
        // towards its next tick.
        if (timer.counted + kTimeGrace < timer.interval)
            continue;

        // The remainder is carried over so that a clock does not drift, but a long frame ticks only once.
        timer.counted = timer.interval > 0 ? std::fmod(timer.counted + kTimeGrace, timer.interval) - kTimeGrace : 0;
        // Ended before the callback runs, so that the callback finds the key free and can schedule
        // it again.
        if (!timer.repeats)
            timer.watch = {};
        // This copy keeps the callable alive while it runs, even if it schedules its own key and
        // so overwrites the timer.
        const auto tick = timer.tick;
        (*tick)(static_cast<float>(std::exchange(timer.sinceTick, 0)));
    }
}

void Scheduler::sweep()
{
    eraseSafely(m_timers, [](const auto& timer) { return !timer->watch; });
}

void MainThreadQueue::post(Watch owner, std::function<void()> work)
{
    const std::lock_guard lock(m_mutex);
    m_work.emplace_back(std::move(owner), std::move(work));
}

void MainThreadQueue::drain()
{
    // The batch is taken under the lock but run without it, so work may post more work; that waits
    // for the next drain.
    for (const auto& [owner, work] : take()) {
        if (owner)
            work();
    }
}

MainThreadQueue::Work MainThreadQueue::take()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_work, {});
}

void runOnMainThread(const Owner& owner, std::function<void()> work)
{
    mainThreadQueue()->post(owner.watch(), std::move(work));
}

} // namespace engine
