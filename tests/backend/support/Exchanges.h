#pragma once

#include "backend/support/Client.h"

#include <string>
#include <vector>

namespace backend {

// How far a client must have come before it may send a request.
enum class Needs { Nothing, Connection, Login, PlayedWord };

// One request with a good reply to it: what goes out, what comes back, and what the game is told.
struct Exchange {
    std::string action;
    Needs needs;
    bool (*send)(BackEnd&);
    std::string request;
    std::string reply;
    std::string calls;
    std::string replyPublic = "{}";
};

// Every request method of the client.
const std::vector<Exchange>& allExchanges();

void prepare(Client& client, Needs needs);

} // namespace backend
