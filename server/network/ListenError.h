#pragma once

#include <stdexcept>

namespace pomo::server {

/// The address or the port cannot be had. Each program adds its own way out to the message.
class ListenError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pomo::server
