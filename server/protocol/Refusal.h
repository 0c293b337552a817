#pragma once

#include "Wire/ErrorCode.h"

#include <string>
#include <string_view>

namespace server {

using backend::ErrorCode;

// Why a request is not served. Thrown from wherever that is found out, so that the request's transaction is
// rolled back on the way, and caught by the service, which makes the error reply of it.
struct Refusal {
    Refusal(ErrorCode code, std::string_view message) : code(code), message(message) {}

    ErrorCode code;
    std::string message;
};

inline void require(bool condition, ErrorCode code, std::string_view message) {
    if (!condition) {
        throw Refusal(code, message);
    }
}

} // namespace server
