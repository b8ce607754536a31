#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error, Off };

/// Lines below the level are dropped unformatted. The default is `Warning`.
void setLogLevel(LogLevel level);
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

/// Something that the player has to see to, outside the program.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Something that the package should hold is not there. Play goes on; a test fails.
void reportMissing(std::string_view kind, std::string_view name);

} // namespace engine
