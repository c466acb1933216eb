// The log, on standard error. Any thread may write to it.
#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace oncoming::Log {

/// Debug lines are written only when the environment has ONCOMING_LOG=debug.
enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

/// How many errors this run has logged.
[[nodiscard]] int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, const Args&... args) {
    WriteFormatted(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, const Args&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, const Args&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, const Args&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace oncoming::Log
