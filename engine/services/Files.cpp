/*
 * Reads whole files, replaces them through a synced draft and a rename, and finds assets in an
 * ordered list of folders. replaceFile() only adds logging to replaceFileOrSayWhy(), whose steps
 * form a chain that stops at the first failure. A successful rename, be it of a draft or of a
 * damaged file, is followed by a sync of the folder. Files remembers the paths it has found until
 * the search paths change.
 */
#include "services/Files.h"

#include "services/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Goes on after a short write with what is left: of 10 bytes with 4 taken, 6 remain. A call
// interrupted by a signal counts as 0 bytes and is tried again.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        content.remove_prefix(written < 0 ? 0 : written);
    }
    return true;
}

// A new or removed name is on the disk only once its folder is.
bool syncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::string content;
    // The size only saves reallocations. The loop below reads to the end whatever it said, so a
    // file that has grown since, or is not a regular one, is read too.
    if (struct stat status{}; ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        content.reserve(status.st_size);
    }
    std::array<char, 65536> chunk;
    ssize_t count = 0;
    while ((count = ::read(descriptor, chunk.data(), chunk.size())) > 0) {
        content.append(chunk.data(), count);
    }
    ::close(descriptor);
    // A read that fails midway gives nothing rather than the part read so far.
    if (count < 0) {
        return std::nullopt;
    }
    return content;
}

std::string replaceFileOrSayWhy(const fs::path& path, std::string_view content) {
    // The draft stands beside the target because rename() works only within one file system.
    // mkostemp() fills in the six X and creates the file with mode 0600.
    std::string draft = path.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    // The content must be on the disk before the name is, or a power cut could leave an empty file.
    const bool replaced = descriptor >= 0 && writeAll(descriptor, content) && ::fdatasync(descriptor) == 0 &&
                          ::rename(draft.c_str(), path.c_str()) == 0 && syncFolderOf(path);
    std::string why;
    if (!replaced) {
        // Put together before unlink() and close(), which may overwrite errno.
        why = fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
        ::unlink(draft.c_str());
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    return why;
}

bool replaceFile(const fs::path& path, std::string_view content) {
    const std::string why = replaceFileOrSayWhy(path, content);
    if (!why.empty()) {
        logError("{}", why);
    }
    return why.empty();
}

bool setFileAside(const fs::path& path) {
    std::string aside = path.string() + ".damaged";
    for (int number = 2; ::access(aside.c_str(), F_OK) == 0; ++number) {
        aside = fmt::format("{}.damaged.{}", path.string(), number);
    }
    std::error_code error;
    fs::rename(path, aside, error);
    return !error && syncFolderOf(path);
}

Files::Files(fs::path assetFolder, fs::path writableFolder)
    : assetFolder(std::move(assetFolder)), writableFolder(std::move(writableFolder)), searchPaths{""} {
    std::error_code error;
    fs::create_directories(this->writableFolder, error);
    if (error) {
        logError("cannot create {}: {}", this->writableFolder.string(), error.message());
    }
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    searchPaths = std::move(folders);
    searchPaths.emplace_back();
    // The new folders may hold another file under a name already found.
    found.clear();
}

std::optional<fs::path> Files::findAsset(const std::string& name) {
    if (const auto known = found.find(name); known != found.end()) {
        return known->second;
    }
    for (const std::string& folder : searchPaths) {
        const fs::path path = assetFolder / folder / name;
        if (std::error_code error; fs::is_regular_file(path, error)) {
            // Only hits are remembered: a missing asset is searched for and logged again at the
            // next call.
            return found[name] = path;
        }
    }
    logError("missing asset: {}", name);
    return std::nullopt;
}

std::optional<std::string> Files::readAsset(const std::string& name) {
    const auto path = findAsset(name);
    if (!path) {
        return std::nullopt;
    }
    auto content = readFile(*path);
    if (!content) {
        logError("cannot read {}", path->string());
    }
    return content;
}

} // namespace engine
