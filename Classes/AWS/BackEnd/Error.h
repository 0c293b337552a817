#pragma once

#include "Wire/ErrorCode.h"

#include <string>
#include <string_view>

namespace backend {

// A failure that the player is told of, whether the server named it or the client found it. The message is
// only for the log: the popup has its own texts.
struct Error {
    ErrorCode code = ErrorCode::Missing;
    std::string message;

    std::string_view getMessage() const { return message.empty() ? errorText(code) : message; }
};

} // namespace backend
