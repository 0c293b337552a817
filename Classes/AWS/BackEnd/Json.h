#pragma once

#include "Wire/JsonText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// A value inside a JsonDocument, or the absence of one. Any question may be asked of any value: what is
// missing or of another type answers with nothing.
class JsonValue {
public:
    explicit JsonValue(const rapidjson::Value* value = nullptr) : value(value) {}

    bool exists() const { return value != nullptr; }
    bool isObject() const;
    bool isArray() const;

    JsonValue operator[](std::string_view key) const;
    std::vector<JsonValue> elements() const;

    std::optional<int> asInt() const;
    std::optional<std::uint64_t> asUInt64() const;
    std::optional<std::string_view> asText() const;

    // Members that a reply ought to have. One that is missing is logged and reads as -1 or the empty text.
    int getInt(std::string_view key) const;
    std::uint64_t getUInt64(std::string_view key) const;
    std::string getStr(std::string_view key) const;

private:
    const rapidjson::Value* value;
};

// A parsed text from outside. No depth of nesting and no number can harm it.
class JsonDocument {
public:
    explicit JsonDocument(std::string text);
    ~JsonDocument();

    // Does not exist when the text was not JSON.
    JsonValue root() const;

private:
    std::string text; // Parsed in place: the document's strings point into it.
    std::unique_ptr<rapidjson::Document> document;
};

} // namespace backend
