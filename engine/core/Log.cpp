#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace engine {

namespace {

std::atomic<LogLevel> g_level = LogLevel::Warning;

spdlog::logger& logger()
{
    static spdlog::logger instance = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_level(spdlog::level::debug);
        made.set_pattern("%T.%e %l: %v");
        return made;
    }();
    return instance;
}

} // namespace

void setLogLevel(LogLevel level)
{
    g_level = level;
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments)
{
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::off};
    if (level >= g_level)
        logger().log(kLevels[static_cast<int>(level)], fmt::vformat(format, arguments));
}

} // namespace engine
