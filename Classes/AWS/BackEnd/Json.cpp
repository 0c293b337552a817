#include "AWS/BackEnd/Json.h"

#include "AWS/BackEnd/Integers.h"
#include "services/Log.h"

#include <rapidjson/document.h>

namespace backend {
namespace {

// Hands the reader's events to a document, and converts the numbers itself: RapidJSON's own conversion reads
// outside a table when an exponent is absurd. The game has no use for fractions, so they become null.
struct DocumentBuilder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentBuilder> {
    using Size = rapidjson::SizeType;

    explicit DocumentBuilder(rapidjson::Document& document) : document(document) {}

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
        const auto number = parseInteger<std::uint64_t>({text, length});
        return number ? document.Uint64(*number) : Default();
    }

    rapidjson::Document& document;
};

template <typename Value>
Value orFallback(std::optional<Value> value, Value fallback, std::string_view type, std::string_view key) {
    if (!value) {
        engine::logWarning("drubo7::backend no {} value with key {} in dataJson", type, key);
    }
    return value.value_or(fallback);
}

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

bool JsonValue::isObject() const {
    return value && value->IsObject();
}

bool JsonValue::isArray() const {
    return value && value->IsArray();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (isObject()) {
        for (const auto& member : value->GetObject()) {
            if (JsonValue(&member.name).asText() == key) {
                return JsonValue(&member.value);
            }
        }
    }
    return JsonValue();
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> all;
    if (isArray()) {
        all.reserve(value->Size());
        for (const auto& element : value->GetArray()) {
            all.emplace_back(&element);
        }
    }
    return all;
}

std::optional<int> JsonValue::asInt() const {
    return value && value->IsInt() ? std::optional(value->GetInt()) : std::nullopt;
}

std::optional<std::uint64_t> JsonValue::asUInt64() const {
    return value && value->IsUint64() ? std::optional(value->GetUint64()) : std::nullopt;
}

std::optional<std::string_view> JsonValue::asText() const {
    if (!value || !value->IsString()) {
        return std::nullopt;
    }
    return std::string_view(value->GetString(), value->GetStringLength());
}

int JsonValue::getInt(std::string_view key) const {
    return orFallback((*this)[key].asInt(), -1, "integer", key);
}

std::uint64_t JsonValue::getUInt64(std::string_view key) const {
    return orFallback((*this)[key].asUInt64(), ~std::uint64_t{0}, "uint64_t", key);
}

std::string JsonValue::getStr(std::string_view key) const {
    return std::string(orFallback((*this)[key].asText(), {}, "string", key));
}

JsonDocument::JsonDocument(std::string json)
    : text(std::move(json)), document(std::make_unique<rapidjson::Document>()) {
    constexpr unsigned flags =
        rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    bool parsed = false;
    auto parse = [&](rapidjson::Document& target) {
        rapidjson::InsituStringStream stream(text.data());
        DocumentBuilder builder(target);
        parsed = !rapidjson::Reader().Parse<flags>(stream, builder).IsError();
        return parsed;
    };
    document->Populate(parse);
    if (!parsed) {
        document.reset();
    }
}

JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::root() const {
    return JsonValue(document.get());
}

} // namespace backend
