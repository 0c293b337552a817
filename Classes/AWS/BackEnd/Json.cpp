/*
 * Wraps RapidJSON values so that lookups can be chained without checks: a missing member gives a
 * value that does not exist, and asking that one gives nothing again. The as... methods report
 * absence to the caller, while the get... methods log it and put a fallback in its place. Values
 * and text views point into the JsonDocument and must not outlive it.
 */
#include "AWS/BackEnd/Json.h"

#include "services/Log.h"

#include <rapidjson/document.h>

namespace backend {
namespace {

template <typename Value>
Value orFallback(std::optional<Value> value, Value fallback, std::string_view type, std::string_view key) {
    if (!value) {
        engine::logWarning("drubo7::backend no {} value with key {} in dataJson", type, key);
    }
    return value.value_or(fallback);
}

} // namespace

bool JsonValue::isObject() const {
    return value && value->IsObject();
}

bool JsonValue::isArray() const {
    return value && value->IsArray();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (isObject()) {
        // Of members with the same name, the first one wins.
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
    // A number with a fraction or outside the range of int, such as 3000000000, counts as absent.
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
    // The fallback is the largest 64-bit value, the unsigned counterpart of -1.
    return orFallback((*this)[key].asUInt64(), ~std::uint64_t{0}, "uint64_t", key);
}

std::string JsonValue::getStr(std::string_view key) const {
    return std::string(orFallback((*this)[key].asText(), {}, "string", key));
}

// The member text must stay declared before document: it is initialised first, and the parser then
// works inside it.
JsonDocument::JsonDocument(std::string json) : text(std::move(json)), document(parseInPlace(text)) {}

// Defined here, where the included RapidJSON header supplies the complete type that the unique_ptr
// has to delete.
JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::root() const {
    return JsonValue(document.get());
}

} // namespace backend
