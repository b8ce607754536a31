#pragma once

#include "Prelude.h"
#include "engine/services/Http.h"

#include <json/value.h>

namespace pomo {

/// Posts the members, and the player's "user_idx", under the loading indicator. It is down before `answered` runs.
void postToRewardServer(const Owner& owner, std::string_view path, Json::Value members,
                        HttpClient::Completion answered);

} // namespace pomo
