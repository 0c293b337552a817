#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace backend {
class JsonDocument;
}

// The texts that the screens show, in the system's language, or in English when there is no table for it.
class LanguageManager {
public:
    static LanguageManager& getInstance();
    LanguageManager();
    ~LanguageManager();

    // A key without a text is logged as an error and gives the empty text.
    std::string getStringForKey(std::string_view key) const;
    // Loads the table again. When that fails, the earlier texts stay.
    void update();
    // For a host that cannot start the game: the text of the key in that language, or else in English, or the
    // empty text.
    static std::string textBeforeStart(const std::filesystem::path& assetFolder, const std::string& language,
                                       std::string_view key);

private:
    std::unique_ptr<backend::JsonDocument> table;
};

inline std::string text(std::string_view key) {
    return LanguageManager::getInstance().getStringForKey(key);
}

// The middle between the two halves of a text, whose keys end in "_1" and "_2".
inline std::string textAround(const std::string& key, const std::string& middle) {
    return text(key + "_1") + middle + text(key + "_2");
}

inline std::string textAround(const std::string& key, int number) {
    return textAround(key, std::to_string(number));
}
