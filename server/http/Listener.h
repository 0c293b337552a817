#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace server {

class Service;

// The HTTP side of the server: gives each connection a thread and passes its requests to the service.
class Listener {
public:
    Listener();
    ~Listener();

    // Returns the port. Clients can connect from now on, and wait for serve.
    std::optional<int> bind(const std::string& host, int port);
    void serve(Service& service);

private:
    class Http;

    std::unique_ptr<Http> http;
    std::thread acceptor;
};

} // namespace server
