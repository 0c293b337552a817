#include "desktop/Journal.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <fstream>

namespace desktop {

Journal::Journal(std::filesystem::path file, std::uintmax_t capacity)
    : file(std::move(file)), capacity(capacity) {}

void Journal::add(std::string_view kind, std::string_view text) const {
    std::string line = fmt::format("{:%FT%TZ} {} {}", fmt::gmtime(std::time(nullptr)), kind, text);
    // The text may quote a server, which must not forge lines or steer the terminal that shows the file.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    line.resize(std::min<std::uintmax_t>(line.size(), capacity - 1));
    line += '\n';

    std::error_code error;
    if (const std::uintmax_t size = file_size(file, error); !error && size + line.size() > capacity) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    std::ofstream(file, std::ios::app) << line;
}

} // namespace desktop
