#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Returns nothing when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Replaces the file in one step, readable by its owner alone: a failure or a kill leaves the earlier content,
// and once it returns true the new content survives a power cut.
bool replaceFile(const std::filesystem::path& path, std::string_view content);
// The same without a word to the log, which only the main thread may write: says what went wrong, or nothing.
std::string replaceFileOrSayWhy(const std::filesystem::path& path, std::string_view content);

// Renames a damaged file to "<name>.damaged", or "<name>.damaged.2" and on when that is taken, so that it is
// neither used again nor lost, nor does it replace one set aside before.
bool setFileAside(const std::filesystem::path& path);

// Knows where files live: assets by bare name through the search paths, the player's own in one folder.
class Files {
public:
    // Creates the writable folder when it is missing.
    Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder);

    // Folders under the asset folder, asked in order. The asset folder itself is always asked last.
    void setSearchPaths(std::vector<std::string> folders);

    // Both log an error for an asset that is missing.
    std::optional<std::filesystem::path> findAsset(const std::string& name);
    std::optional<std::string> readAsset(const std::string& name);

    const std::filesystem::path& getWritableFolder() const { return writableFolder; }

private:
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder;
    std::vector<std::string> searchPaths;
    std::unordered_map<std::string, std::filesystem::path> found;
};

} // namespace engine
