#pragma once

#include "Wire/Cipher.h"
#include "Wire/Names.h"
#include "protocol/Params.h"

namespace server {

// The parameters in a request's body: encrypted, except for the two social links.
JsonDocument openEnvelope(backend::requests_enum action, std::string_view body,
                          const backend::Cipher& cipher);

std::string dataReply(backend::requests_enum action, std::string_view encryptedData,
                      std::string_view publicJson);
std::string errorReply(backend::requests_enum action, const Refusal& refusal);

} // namespace server
