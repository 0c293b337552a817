#pragma once

#include "protocol/Refusal.h"

#include <rapidjson/fwd.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace server {

// A value in a request's JSON. Each reader refuses the request when the value is not what it asks for.
class Params {
public:
    Params(const rapidjson::Value& value, const char* name) : value(&value), name(name) {}

    bool has(const char* member) const;
    Params operator[](const char* member) const;
    std::vector<Params> list() const;

    int integer(int least = std::numeric_limits<int>::min(),
                int most = std::numeric_limits<int>::max()) const;
    bool flag() const { return integer(0, 1) == 1; }
    // The 64 bits of a number that may be written with or without a sign.
    std::int64_t wideInteger() const;
    // Valid UTF-8 without a zero byte.
    std::string text() const;

private:
    void expect(bool condition, ErrorCode code, std::string_view fault) const;

    const rapidjson::Value* value;
    const char* name;
};

// Owns the values of a JSON object.
class JsonDocument {
public:
    // Refuses a text that is not one.
    explicit JsonDocument(std::string json);
    ~JsonDocument();

    Params root() const;

private:
    std::string text; // The document's strings point into it.
    std::unique_ptr<rapidjson::Document> document;
};

} // namespace server
