#pragma once

#include "Prelude.h"

// The parts of the result and high-score screens that carry no data.

namespace pomo {

void ResultWin(Node& panel);
void ResultLose(Node& panel);
void decorateHighscore(Node& panel);

} // namespace pomo
