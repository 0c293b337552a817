#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// An XML property list of nested dictionaries, read into one flat table whose keys are paths, such as
// "frames/wave00.png/sourceSize". A file that is missing or damaged is logged and reads as empty.
class PropertyList {
public:
    explicit PropertyList(const std::string& assetName);

    // Empty for a key that is missing.
    std::string getText(const std::string& path) const;
    float getNumber(const std::string& path, float fallback = 0) const;
    // Every number in a text such as "{{2,4},{80,60}}".
    std::vector<float> getNumbers(const std::string& path) const;
    // The keys of the dictionaries directly inside this one.
    std::vector<std::string> getDictionaries(const std::string& path) const;

private:
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> dictionaries;
};

} // namespace engine
