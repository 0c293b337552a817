/*
 * Opens request bodies and writes the two kinds of reply. A body is parsed as JSON first, and for
 * most actions a second document is then decrypted out of it.
 */
#include "protocol/Envelope.h"

#include "protocol/Json.h"

#include <fmt/core.h>

namespace server {

using backend::requests_enum;

Envelope::Envelope(requests_enum action, std::string body, const backend::Cipher& cipher)
    : outside(std::move(body)) {
    // For these two actions decrypted stays empty, which is how params() knows to read the public
    // part.
    if (action != requests_enum::LinkByFb && action != requests_enum::LinkByTw) {
        decrypted.emplace(cipher.decrypt(outside.root()["data_encrypted"].text()));
    }
}

std::string dataReply(requests_enum action, std::string_view encryptedData, std::string_view publicJson) {
    // Both parts go in as they are, so the caller must pass text that needs no escaping and
    // finished JSON.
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
