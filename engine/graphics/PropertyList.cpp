/*
 * Flattens an XML property list into lookups by slash-separated path. The constructor does all the
 * reading: text goes into one map, and the names of nested dictionaries go into another under
 * their parent's path. The getters only search these maps, and numbers are parsed from the text
 * anew at each call.
 */
#include "graphics/PropertyList.h"

#include "services/Log.h"
#include "services/Services.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace engine {

PropertyList::PropertyList(const std::string& assetName) {
    const auto content = services().files.readAsset(assetName);
    // Leaves both maps empty, so later lookups give empty results or the fallback.
    if (!content) {
        return;
    }
    pugi::xml_document document;
    const bool parsed = document.load_buffer(content->data(), content->size());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!parsed || !root) {
        logError("{} is no property list", assetName);
        return;
    }
    // Dictionaries still to be read, the root under an empty path. The nodes belong to the
    // document, so the maps keep copies of the strings.
    std::vector<std::pair<std::string, pugi::xml_node>> unread{{"", root}};
    while (!unread.empty()) {
        // Moved out before the pop, because the loop below adds to the same vector.
        const auto [path, dictionary] = std::move(unread.back());
        unread.pop_back();
        for (const pugi::xml_node key : dictionary.children("key")) {
            const std::string keyPath = (path.empty() ? "" : path + '/') + key.child_value();
            const pugi::xml_node value = key.next_sibling();
            if (std::string_view(value.name()) == "dict") {
                dictionaries[path].emplace_back(key.child_value());
                unread.emplace_back(keyPath, value);
            } else {
                // A value without text of its own, such as an empty element, is stored as an empty
                // string.
                texts[keyPath] = value.child_value();
            }
        }
    }
}

std::string PropertyList::getText(const std::string& path) const {
    const auto entry = texts.find(path);
    return entry == texts.end() ? "" : entry->second;
}

float PropertyList::getNumber(const std::string& path, float fallback) const {
    const std::vector<float> numbers = getNumbers(path);
    return numbers.empty() ? fallback : numbers.front();
}

// Picks numbers out of whatever surrounds them: "{{1,2},{3,4}}" gives 1, 2, 3, 4.
std::vector<float> PropertyList::getNumbers(const std::string& path) const {
    constexpr float largestSensible = 1e6f;
    const std::string text = getText(path);
    std::vector<float> numbers;
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        float number = 0;
        const auto result = std::from_chars(at, end, number);
        // The comparison also drops NaN and infinity, which from_chars accepts as words.
        if (result.ec == std::errc{} && std::abs(number) <= largestSensible) {
            numbers.push_back(number);
        }
        // On a mismatch the pointer stays where it was, so one character is skipped to keep the
        // loop moving.
        at = std::max(result.ptr, at + 1);
    }
    return numbers;
}

// Names come in document order, without the parent's path, which the caller has to put in front
// for further lookups.
std::vector<std::string> PropertyList::getDictionaries(const std::string& path) const {
    const auto entry = dictionaries.find(path);
    return entry == dictionaries.end() ? std::vector<std::string>{} : entry->second;
}

} // namespace engine
