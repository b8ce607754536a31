#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pomo {

/// The receipt checks of one player that the lobby server has not answered yet, oldest first. They are kept with the
/// profile's settings and written at once, so that a pack that was paid for outlives the program; the server credits
/// each receipt once and refuses it after that.
std::vector<std::string> storedReceipts(std::string_view userId);
void storeReceipts(std::string_view userId, const std::vector<std::string>& receipts);

} // namespace pomo
