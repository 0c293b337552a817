/*
 * Keeps settings as text in a sorted map and writes the whole map out when a value changes. The
 * constructor reads the file, and the copy if one is kept, through readStored() and parse();
 * save() builds the same format with escape(). The typed getters and setters go through
 * getString() and setString(), so a stored value has no type until it is read.
 */
#include "services/KeyValueStore.h"

#include "services/DiskWriter.h"

#include "services/Files.h"
#include "services/Log.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The file is this line, then "key=value" lines, then an empty line that shows it to be whole.
constexpr std::string_view firstLine = "settings 1\n";

// Keeps an entry on one line with a single bare '=': the key "a=b" is stored as "a\eb". The
// backslash is escaped too, so that unescape() can tell a mark from text.
std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '=': escaped += "\\e"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        // A lone backslash at the end stays as it is. Before a character other than n and e the
        // backslash is just dropped, which turns a doubled one back into one.
        if (c == '\\' && i + 1 < escaped.size()) {
            c = escaped[++i];
            c = c == 'n' ? '\n' : c == 'e' ? '=' : c;
        }
        text += c;
    }
    return text;
}

std::optional<std::map<std::string, std::string>> parse(std::string_view content) {
    if (!content.starts_with(firstLine) || !content.ends_with("\n\n")) {
        return std::nullopt;
    }
    content.remove_prefix(firstLine.size());
    std::map<std::string, std::string> values;
    // With one entry "volume=3", 9 characters go with its line end, and the single line end left
    // stops the loop. An empty line earlier on has no '=' and makes the file damaged. Of a key
    // that comes twice, the last value counts.
    while (content != "\n") {
        const std::string_view line = content.substr(0, content.find('\n'));
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        values[unescape(line.substr(0, equals))] = unescape(line.substr(equals + 1));
        content.remove_prefix(line.size() + 1);
    }
    return values;
}

// The whole text must be a finite number in range: "12" reads as 12, while "12px", an overflow or,
// for a float, "inf" gives the fallback.
template <typename Number>
Number toNumber(const std::string& text, Number fallback) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number) ? number
                                                                                             : fallback;
}

// Nothing for a file that is missing, or damaged and then set aside.
std::optional<std::map<std::string, std::string>> readStored(const std::filesystem::path& file,
                                                             bool& damaged) {
    if (std::error_code error; !std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    // A file that exists but cannot be read counts as damaged as well.
    auto stored = parse(readFile(file).value_or(""));
    if (!stored) {
        logError("{} is damaged and has been set aside", file.string());
        setFileAside(file);
        damaged = true;
    }
    return stored;
}

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path path, Copies copies, DiskWriter* writer)
    : file(std::move(path)), writer(writer) {
    bool damaged = false;
    auto stored = readStored(file, damaged);
    std::optional<std::map<std::string, std::string>> copied;
    if (copies == Copies::Two) {
        copy = file.string() + ".copy";
        copied = readStored(*copy, damaged);
    }
    // Files that are merely missing are no loss, nor is damage that the other file makes good.
    lost = damaged && !stored && !copied;
    // The copy is written last, so the file is the newer of two whole ones.
    const bool mend = copy && stored != copied;
    // If the process ended between the two writes, with volume 5 in the file and 4 in the copy, 5
    // is kept and save() brings the copy up to date. The comparison comes before this line because
    // the move empties one side.
    values = std::move(stored ? stored : copied).value_or(std::map<std::string, std::string>{});
    if (mend && !values.empty()) {
        save();
    }
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const std::string text = getString(key);
    return text == "true" || (text != "false" && fallback);
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    return toNumber(getString(key), fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    return toNumber(getString(key), fallback);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    const auto entry = values.find(key);
    return entry == values.end() ? fallback : entry->second;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void KeyValueStore::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    // fmt writes the shortest text that reads back as the same float, such as "0.1" for 0.1f.
    setString(key, fmt::format("{}", value));
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    // contains() comes first because operator[] adds a missing key, and an empty value for it
    // would then look unchanged and go unsaved.
    if (values.contains(key) && values[key] == value) {
        return;
    }
    values[key] = value;
    save();
}

void KeyValueStore::save() const {
    std::string content(firstLine);
    for (const auto& [name, text] : values) {
        content += escape(name) + '=' + escape(text) + '\n';
    }
    content += '\n';
    const auto write = [&](const std::filesystem::path& target) {
        if (writer) {
            writer->replace(target, content);
        } else {
            replaceFile(target, content);
        }
    };
    // The copy last, so that it never holds a change that the file lacks.
    write(file);
    if (copy) {
        write(*copy);
    }
}

} // namespace engine
