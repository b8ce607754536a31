#pragma once

#include "server/Environment.h"

#include <string>

namespace pomo::server {

class Accounts;

/// What the HTTP server answers about the accounts. Each call is to run in a transaction.
namespace web {

HttpAnswer recordPurchase(Accounts& accounts, const std::string& userId, const std::string& productCode);
HttpAnswer claimReward(Accounts& accounts, const std::string& body);
HttpAnswer checkReward(Accounts& accounts, const std::string& body);
HttpAnswer useCoupon(Accounts& accounts, const std::string& body);

/// `site` is the server's address as the caller knows it: "http://host:port".
HttpAnswer noticeList(const std::string& site);

} // namespace web
} // namespace pomo::server
