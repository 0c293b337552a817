#pragma once

#include "Wire/Cipher.h"
#include "Wire/Names.h"
#include "protocol/Params.h"

#include <optional>

namespace server {

// A request's body, opened. Its parameters are encrypted, except for those of the two social links.
class Envelope {
public:
    Envelope(backend::requests_enum action, std::string body, const backend::Cipher& cipher);

    Params params() const { return decrypted ? decrypted->root() : outside.root()["data_public"]; }

private:
    JsonDocument outside;
    std::optional<JsonDocument> decrypted;
};

std::string dataReply(backend::requests_enum action, std::string_view encryptedData,
                      std::string_view publicJson);
std::string errorReply(backend::requests_enum action, const Refusal& refusal);

} // namespace server
