/*
 * Sends finished lines to one sink or, without one, to standard error. The sink and the verbose
 * flag are shared by the whole process and have no lock.
 */
#include "services/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink logSink;
bool logVerbose = false;

} // namespace

void setLogSink(LogSink sink) {
    logSink = std::move(sink);
}

void setLogVerbose(bool verbose) {
    logVerbose = verbose;
}

bool isLogVerbose() {
    return logVerbose;
}

void writeLog(LogLevel level, std::string_view line) {
    if (logSink) {
        logSink(level, line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

} // namespace engine
