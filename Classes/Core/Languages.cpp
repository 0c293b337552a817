/*
 * Ties each dictionary language to its code and to the key of its name. Lookups go through
 * describe(), which reads a table by the value of the enumeration.
 */
#include "Core/Languages.h"

#include "Core/LanguageManager.h"

namespace {

struct Language {
    const char* code;
    const char* nameKey;
};

// The rows must keep the order of Prefixes: Prefixes::Fr is 3, and row 3 holds "fr".
constexpr std::array<Language, allPrefixes.size()> languages{{
    {"de", "cLangDE"},
    {"en", "cLangEN"},
    {"es", "cLangES"},
    {"fr", "cLangFR"},
    {"it", "cLangIT"},
    {"da", "cLangDA"},
    {"pt", "cLangPT"},
    {"ru", "cLangRU"},
}};

const Language& describe(Prefixes language) {
    const auto index = static_cast<std::size_t>(language);
    // A value outside the table becomes English. The second call ends at once, as En is a valid
    // row.
    return index < languages.size() ? languages[index] : describe(Prefixes::En);
}

} // namespace

std::string languageCode(Prefixes language) {
    return describe(language).code;
}

std::string languageName(Prefixes language) {
    return text(describe(language).nameKey);
}

Prefixes convertLanguageToPrefix(std::string_view code) {
    for (const Prefixes language : allPrefixes) {
        // The string_view on the right makes this compare characters, not pointers.
        if (describe(language).code == code) {
            return language;
        }
    }
    return Prefixes::En;
}
