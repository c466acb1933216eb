/*
 * Sends each line to one spdlog logger on standard error, built by the first call that needs it.
 * Formatted calls test the level before they build any text, so a suppressed debug line costs no
 * formatting, and then join plain ones in `Write`, where errors are counted.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdlib>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace oncoming::Log {
namespace {

std::atomic<int> errorCount;

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by the enumerator's number, so the order must match `Level`: `Warning` is 2 and
    // gives `warn`.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<std::size_t>(level)];
}

/// Never destroyed, so that destructors of statics may still log.
spdlog::logger& Logger() {
    static spdlog::logger* const logger = [] {
        auto* made = new spdlog::logger("oncoming", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_pattern("%T.%e %^%-7l%$ %v");
        const char* wanted = std::getenv("ONCOMING_LOG");
        if (wanted && std::string_view(wanted) == "debug") made->set_level(spdlog::level::debug);
        return made;
    }();
    return *logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    if (level == Level::Error) ++errorCount;
    Logger().log(ToSpdlog(level), line);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    if (Logger().should_log(ToSpdlog(level))) Write(level, fmt::vformat(format, args));
}

int ErrorCount() { return errorCount; }

}  // namespace oncoming::Log
