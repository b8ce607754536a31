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

/// What is wrong with a body that is to be kept and sent as a receipt check, or nothing when it is one. The server
/// ends the connection on a frame that it cannot read, which would end every sign-in that sends it again; and a
/// check that is something else, a pack of gold for one, would be bought anew at each sign-in.
const char* receiptFault(std::string_view body);

/// The stored checks that can still be sent. Any others are dropped from the settings, and logged.
std::vector<std::string> sendableReceipts(std::string_view userId);

} // namespace pomo
