#pragma once

#include "Server.h"

namespace server {

// What counts of an HTTP request. A header that was not sent is empty.
struct Request {
    std::string action;
    std::string token;
    std::string userId;
    std::string deviceId;
    std::string body;
    // Where the request came from, and the X-Forwarded-For header, all of its lines in one.
    std::string peer;
    std::string forwardedFor;
};

// The server without the network: turns a request into the body of its reply. Any number of threads may
// call it. They take turns at the database, where each request is one transaction.
class Service {
public:
    static constexpr std::size_t maxBodySize = 1024 * 1024;

    struct Opened {
        std::unique_ptr<Service> service;
        std::string error;
    };

    // Copies the word lists into a new database.
    static Opened open(const Settings& settings);
    ~Service();

    std::string answer(const Request& request);

private:
    struct State;

    explicit Service(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

} // namespace server
