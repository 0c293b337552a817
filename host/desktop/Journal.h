#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace desktop {

// A text file that takes one dated line for each thing that happens. When it is full it becomes
// "<name>.old" and a new one begins, so the two never hold more than twice the capacity.
class Journal {
public:
    explicit Journal(std::filesystem::path file, std::uintmax_t capacity = 256 << 10);

    // The line is in the file when this returns. A line that cannot be written is lost.
    void add(std::string_view kind, std::string_view text) const;

private:
    std::filesystem::path file;
    std::uintmax_t capacity;
};

} // namespace desktop
