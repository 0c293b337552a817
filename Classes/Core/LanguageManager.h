#pragma once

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

private:
    std::unique_ptr<backend::JsonDocument> table;
};

inline std::string text(std::string_view key) {
    return LanguageManager::getInstance().getStringForKey(key);
}
