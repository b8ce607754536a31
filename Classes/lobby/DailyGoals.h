#pragma once

#include "data/CommData.h"

namespace pomo {

/// Counts a deed towards today's mission, if that asks for it and is not done yet.
/// The lobby waits for the answer, so the popup that reports may close at once.
/// `then` runs after any outcome, and at once when there is nothing to count.
void reportDailyGoal(
    DailyGoal goal, int progress = 1, const std::function<void()>& then = [] {});

} // namespace pomo
