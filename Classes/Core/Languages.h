#pragma once

#include <array>
#include <string>
#include <string_view>

// The dictionary languages, in the order in which the screens list them.
enum class Prefixes { De, En, Es, Fr, It, Da, Pt, Ru };

inline constexpr std::array allPrefixes{Prefixes::De, Prefixes::En, Prefixes::Es, Prefixes::Fr,
                                        Prefixes::It, Prefixes::Da, Prefixes::Pt, Prefixes::Ru};

// The two-letter code.
std::string languageCode(Prefixes language);
// What the player calls it.
std::string languageName(Prefixes language);
// English for anything but the exact, lower-case code.
Prefixes convertLanguageToPrefix(std::string_view code);
