#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace desktop {

// The folder with everything that the game keeps on this machine. One process at a time can have it open.
//
// Ids, accounts and word lists belong to one server, so each server address has a profile folder of its own
// in there, which only its owner can enter.
class DataFolder {
public:
    // Why the folder cannot be used: one line, and the key of the game's text that tells the player what to
    // do.
    struct Refusal {
        std::string reason;
        const char* advice;
    };

    // The folder, made when it is missing, or why it cannot be used. The empty address stands for the game's
    // own server, whose port differs from run to run.
    static std::variant<std::unique_ptr<DataFolder>, Refusal> open(const std::filesystem::path& path,
                                                                   const std::string& serverAddress);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& getPath() const { return path; }
    const std::filesystem::path& getProfile() const { return profile; }

private:
    DataFolder(std::filesystem::path path, std::filesystem::path profile);

    std::filesystem::path path;
    std::filesystem::path profile;
    int lockFile = -1;
};

} // namespace desktop
