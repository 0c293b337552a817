#include "jni/JavaStrings.h"

#include <utf8.h>

#include <iterator>
#include <vector>

namespace jni {
namespace {

constexpr jchar replacementMark = 0xFFFD;

bool isLeadingSurrogate(jchar unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailingSurrogate(jchar unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A Java string may hold half a pair, which UTF-8 cannot.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isLeadingSurrogate(units[i]) && i + 1 < units.size() && isTrailingSurrogate(units[i + 1])) {
            ++i;
        } else if (isLeadingSurrogate(units[i]) || isTrailingSurrogate(units[i])) {
            units[i] = replacementMark;
        }
    }
}

} // namespace

std::string fromJava(JNIEnv& env, jstring string) {
    if (!string) {
        return {};
    }
    std::vector<jchar> units(env.GetStringLength(string));
    env.GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
    // The range is the string's own, so nothing was thrown; a checking virtual machine wants it asked.
    env.ExceptionCheck();
    replaceLoneSurrogates(units);
    std::string text;
    utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::string valid;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), replacementMark);
    std::vector<jchar> units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace jni
