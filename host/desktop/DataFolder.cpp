#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

namespace fs = std::filesystem;

namespace desktop {
namespace {

// No two addresses may share a name, or one server would be sent the ids that sign a player in on another.
std::string profileName(const std::string& serverAddress) {
    if (serverAddress.empty()) {
        return "local";
    }
    std::string name;
    for (const unsigned char c : serverAddress) {
        const bool isPlain = std::isalnum(c) || c == '.' || c == '-';
        name += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return name;
}

DataFolder::Refusal complaint(const fs::path& folder, std::error_code error) {
    return {fmt::format("cannot use the folder {}: {}", folder.string(), error.message()),
            "smDataFolderUnusable"};
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

} // namespace

std::variant<std::unique_ptr<DataFolder>, DataFolder::Refusal>
DataFolder::open(const fs::path& path, const std::string& serverAddress) {
    std::unique_ptr<DataFolder> folder(new DataFolder(path, path / "profiles" / profileName(serverAddress)));
    std::error_code error;
    // A folder that was there before may hold other things, and keeps its permissions.
    if (fs::create_directories(path, error)) {
        fs::permissions(path, fs::perms::owner_all, error);
    }
    if (error) {
        return complaint(path, error);
    }

    // The system lifts the lock however the process ends, so there is never a stale one.
    folder->lockFile = ::open((path / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (folder->lockFile < 0) {
        return complaint(path, lastError());
    }
    if (::lockf(folder->lockFile, F_TLOCK, 0) != 0) {
        if (errno != EACCES && errno != EAGAIN) {
            return complaint(path, lastError());
        }
        return Refusal{fmt::format("another copy of the game is using {}: close it, or give this one its own "
                                   "--data-dir",
                                   path.string()),
                       "smDataFolderInUse"};
    }

    fs::create_directories(folder->profile, error);
    if (!error) {
        fs::permissions(folder->profile, fs::perms::owner_all, error);
    }
    if (error) {
        return complaint(folder->profile, error);
    }
    return folder;
}

DataFolder::DataFolder(fs::path path, fs::path profile)
    : path(std::move(path)), profile(std::move(profile)) {}

DataFolder::~DataFolder() {
    if (lockFile >= 0) {
        ::close(lockFile);
    }
}

} // namespace desktop
