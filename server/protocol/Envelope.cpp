#include "protocol/Envelope.h"

#include "protocol/Json.h"

#include <fmt/core.h>

namespace server {

using backend::requests_enum;

JsonDocument openEnvelope(requests_enum action, std::string_view body, const backend::Cipher& cipher) {
    JsonDocument envelope(body);
    if (action == requests_enum::LinkByFb || action == requests_enum::LinkByTw) {
        envelope.descend("data_public");
        return envelope;
    }
    return JsonDocument(cipher.decrypt(envelope.root()["data_encrypted"].text()));
}

std::string dataReply(requests_enum action, std::string_view encryptedData, std::string_view publicJson) {
    return fmt::format(R"({{"action":"{}","data_encrypted":"{}","data_public":{}}})",
                       backend::requestToString(action), encryptedData, publicJson);
}

std::string errorReply(requests_enum action, const Refusal& refusal) {
    const Json error = Json::object()
                           .set("error_code", static_cast<int>(refusal.code))
                           .set("error_message", refusal.message);
    return Json::object()
        .set("action", backend::requestToString(action))
        .set("errors", Json::array().push(error))
        .text();
}

} // namespace server
