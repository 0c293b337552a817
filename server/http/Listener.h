#pragma once

#include <memory>
#include <optional>
#include <string>

namespace server {

class Service;

// The HTTP side of the server. A few threads wait on every socket at once and answer the requests that have
// arrived whole, so that a thousand open connections are a thousand small objects.
class Listener {
public:
    Listener();
    ~Listener();

    // Returns the port. Clients can connect from now on, and wait for serve.
    std::optional<int> bind(const std::string& host, int port);
    void serve(Service& service);

private:
    struct Loop;

    std::unique_ptr<Loop> loop;
};

} // namespace server
