/*
 * Reads the clock once, so the seconds and the offset belong together.
 */
#include "server/Calendar.h"

namespace pomo::server {

Moment Moment::now()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {seconds, local.tm_gmtoff};
}

} // namespace pomo::server
