/*
 * Writes strings as JSON and reads JSON into a RapidJSON document. For reading, the reader walks
 * the text and sends its events to a DocumentBuilder, which passes them on to the document and
 * decides what becomes of numbers.
 */
#include "Wire/JsonText.h"

#include "Wire/Integers.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

namespace backend {
namespace {

// Hands the reader's events to a document, and converts the numbers itself: RapidJSON's own conversion reads
// outside a table when an exponent is absurd. The game has no use for fractions, so they become null.
struct DocumentBuilder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentBuilder> {
    using Size = rapidjson::SizeType;

    explicit DocumentBuilder(rapidjson::Document& document) : document(document) {}

    // The base handler sends the events that are not handled here to this one, so true and false
    // become null too. Object keys arrive through String.
    bool Default() { return document.Null(); }
    bool String(const char* text, Size length, bool copy) { return document.String(text, length, copy); }
    bool StartObject() { return document.StartObject(); }
    bool EndObject(Size count) { return document.EndObject(count); }
    bool StartArray() { return document.StartArray(); }
    bool EndArray(Size count) { return document.EndArray(count); }

    bool RawNumber(const char* text, Size length, bool) {
        if (const auto number = parseInteger<std::int64_t>({text, length})) {
            return document.Int64(*number);
        }
        // Only for numbers above the signed range, such as 9223372036854775808. "1.5", "1e5" and
        // anything too large fail both attempts and become null.
        const auto number = parseInteger<std::uint64_t>({text, length});
        return number ? document.Uint64(*number) : Default();
    }

    rapidjson::Document& document;
};

} // namespace

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char byte : text) {
        if (byte == '"' || byte == '\\') {
            quoted += {'\\', byte};
        } else if (static_cast<unsigned char>(byte) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(byte));
        } else {
            quoted += byte;
        }
    }
    return quoted + '"';
}

std::unique_ptr<rapidjson::Document> parseInPlace(std::string& text) {
    // The iterative parser keeps open objects and arrays on the heap, so deep nesting cannot
    // exhaust the call stack.
    constexpr unsigned flags =
        rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    // Populate does not report a failure, so the lambda leaves its result here.
    bool parsed = false;
    auto parse = [&](rapidjson::Document& target) {
        rapidjson::InsituStringStream stream(text.data());
        DocumentBuilder builder(target);
        parsed = !rapidjson::Reader().Parse<flags>(stream, builder).IsError();
        return parsed;
    };
    auto document = std::make_unique<rapidjson::Document>();
    document->Populate(parse);
    return parsed ? std::move(document) : nullptr;
}

} // namespace backend
