#pragma once

#include "Service.h"
#include "Wire/Names.h"
#include "actions/Call.h"

namespace server {

// The token that an action asks for.
enum class Access { NoToken, TemporaryToken, AnyToken, PlayerToken };

struct Action {
    backend::requests_enum kind;
    Access access;
    Json (*perform)(Call& call);
};

struct Answer {
    Json data;
    const WordList* download = nullptr;
};

const Action* findAction(std::string_view name);

// Finds out who is asking, performs the action unless the request is a resend, and issues the next token.
Answer dispatch(const Action& action, const Request& request, Call& call);

} // namespace server
