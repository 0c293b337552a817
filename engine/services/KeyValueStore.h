#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class DiskWriter;

// Small settings that outlast the process. Every change reaches the file before its setter returns, or, with
// a disk writer, is handed to it, which keeps the changes' order and whose end waits for them. A file that
// cannot be understood is set aside. A key that is missing or of another type reads as the fallback.
class KeyValueStore {
public:
    // Two where the loss would cost more than settings: a second file, "<name>.copy", holds the same and
    // stands in for a first one that is damaged or gone.
    enum class Copies { One, Two };

    explicit KeyValueStore(std::filesystem::path file, Copies copies = Copies::One,
                           DiskWriter* writer = nullptr);

    // Whether the store was found damaged beyond its copy, so that it began empty. What it held is set aside.
    bool hasLostItsValues() const { return lost; }

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

private:
    void save() const;

    std::filesystem::path file;
    std::optional<std::filesystem::path> copy;
    DiskWriter* writer;
    std::map<std::string, std::string> values;
    bool lost = false;
};

} // namespace engine
