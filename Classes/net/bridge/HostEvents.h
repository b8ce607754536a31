#pragma once

#include <string>

/// The entry points through which the host reports its results. Main thread only.
namespace pomo::host_events {

void videoEnded();

void googleLoginComplete(const std::string& userId, const std::string& name, const std::string& pictureUrl);
void googleLoginFailed();
void googleLogoutComplete();

/// {"id", "name", "picture": {"data": {"url"}}, "friends": {"data": [{"id", "name", "installed", "picture"}]}}
void facebookLoginComplete(const std::string& json);
void facebookLoginCancelled();

void purchaseComplete(const std::string& productId, const std::string& transactionId, const std::string& date,
                      const std::string& receipt, const std::string& signature);
void purchaseFailed();

/// Non-zero: watched to the end.
void adFinished(int result);
/// Non-zero: the partner app is installed.
void partnerCheckAnswered(int result);

/// {"size": n, "0": state, "1": state, ...}, where state 0 is unlocked.
void achievementListLoaded(const std::string& json);

} // namespace pomo::host_events
