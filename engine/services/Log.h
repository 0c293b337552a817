#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel {
    Debug,   // What is going on. Shown only when the log is verbose.
    Warning, // Trouble from outside that the program copes with. Shown only when the log is verbose.
    Error,   // Something is wrong with the program or its files. Always shown.
};

// The process's log. It goes to the standard error stream until a sink is set; an empty sink restores that.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);
void setLogVerbose(bool verbose);
bool isLogVerbose();
void writeLog(LogLevel level, std::string_view line);

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (isLogVerbose()) {
        writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
}

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    if (isLogVerbose()) {
        writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
