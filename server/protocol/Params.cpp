/*
 * Reads request JSON with a check at each step, and throws a Refusal naming the value at fault.
 * JsonDocument owns the parsed values, and Params only points at one of them, so a Params must not
 * outlive its document.
 */
#include "protocol/Params.h"

#include "Wire/JsonText.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <utf8.h>

namespace server {

bool Params::has(const char* member) const {
    // HasMember may only be asked of an object, so the type is checked first; operator[] relies on
    // this too.
    expect(value->IsObject(), ErrorCode::WrongParamType, "is not an object");
    return value->HasMember(member);
}

Params Params::operator[](const char* member) const {
    if (!has(member)) {
        throw Refusal(ErrorCode::WrongParams, fmt::format("{} is missing", member));
    }
    return {value->FindMember(member)->value, member};
}

std::vector<Params> Params::list() const {
    expect(value->IsArray(), ErrorCode::WrongParamType, "is not an array");
    std::vector<Params> elements;
    for (rapidjson::SizeType index = 0; index < value->Size(); ++index) {
        // Elements carry the list's name, so a fault in one is reported under that name.
        elements.emplace_back((*value)[index], name);
    }
    return elements;
}

int Params::integer(int least, int most) const {
    expect(value->IsInt(), ErrorCode::WrongParamType, "is not an integer");
    expect(value->GetInt() >= least && value->GetInt() <= most, ErrorCode::WrongParams, "is out of range");
    return value->GetInt();
}

std::int64_t Params::wideInteger() const {
    expect(value->IsInt64() || value->IsUint64(), ErrorCode::WrongParamType, "is not an integer");
    // A number above the signed range keeps its bits and turns negative: 18446744073709551615
    // becomes -1.
    return value->IsInt64() ? value->GetInt64() : static_cast<std::int64_t>(value->GetUint64());
}

std::string Params::text() const {
    expect(value->IsString(), ErrorCode::WrongParamType, "is not a text");
    // Built with its length, so that a zero byte inside is kept and found by the check below.
    std::string text(value->GetString(), value->GetStringLength());
    expect(utf8::is_valid(text.begin(), text.end()) && text.find('\0') == std::string::npos,
           ErrorCode::WrongParams, "is not readable");
    return text;
}

void Params::expect(bool condition, ErrorCode code, std::string_view fault) const {
    if (!condition) {
        throw Refusal(code, fmt::format("{} {}", name, fault));
    }
}

// The parser works inside text and leaves its strings there, so text has to be initialised before
// document.
JsonDocument::JsonDocument(std::string json) : text(std::move(json)), document(backend::parseInPlace(text)) {
    require(document && document->IsObject(), ErrorCode::WrongParams,
            "the request is not a JSON object, or was encrypted with another key");
}

JsonDocument::~JsonDocument() = default;

Params JsonDocument::root() const {
    return {*document, "the request"};
}

} // namespace server
