/*
 * Reads the system clock as fractional seconds and breaks a time into local calendar fields with
 * the reentrant localtime_r.
 */
#include "engine/services/Environment.h"

#include <chrono>

namespace engine {

double SystemCalendar::now() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm SystemCalendar::localTime(std::time_t time) const
{
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

} // namespace engine
