#include "backend/support/Exchanges.h"

#include <cstdlib>

// The first byte picks a request, counting from 'A'. The rest answers it twice: as the whole body, and as the
// data of a well-formed reply, encrypted so that it reaches the request's handler.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace backend;
    if (size == 0) {
        return 0;
    }
    const Exchange& exchange =
        allExchanges()[static_cast<std::uint8_t>(bytes[0] - 'A') % allExchanges().size()];
    const std::string text(bytes + 1, size - 1);
    for (const std::string& body : {text, replyWith(text)}) {
        Client client;
        prepare(client, exchange.needs);
        // Whatever the reply, the game hears of it and can go on.
        if (!exchange.send(client.backEnd) || client.respond(body).empty() || client.backEnd.isBusy()) {
            std::abort();
        }
    }
    return 0;
}
