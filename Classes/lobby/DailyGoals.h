#pragma once

#include "data/CommData.h"

namespace pomo {

/// Counts a deed towards today's mission, if that asks for it and is not done yet.
/// The lobby waits for the answer, so the popup that reports may close at once.
void reportDailyGoal(DailyGoal goal, int progress = 1);

} // namespace pomo
