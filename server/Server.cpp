/*
 * Puts a server together in a fixed order: bind the port, open the service, then serve, so that no
 * request is served before there is a service to answer it. If either of the first two steps
 * fails, its error is returned and what was made so far goes with the local Running.
 */
#include "Server.h"

#include "Service.h"
#include "http/Listener.h"

#include <fmt/core.h>

namespace server {
namespace {

std::string addressText(const std::string& host, int port) {
    // An IPv6 host holds colons itself, so brackets set off the port: host ::1 and port 8080 give
    // [::1]:8080.
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

} // namespace

struct Server::Running {
    std::string host;
    int port = 0;
    std::unique_ptr<Service> service;
    // Last, so that it has stopped before the service goes.
    Listener listener;
};

Server::Started Server::start(const Settings& settings) {
    auto running = std::make_unique<Running>();
    const std::optional<int> port = running->listener.bind(settings.host, settings.port);
    if (!port) {
        return {.error =
                    fmt::format("cannot listen on {}: the port is in use or the address is not available",
                                addressText(settings.host, settings.port))};
    }
    Service::Opened opened = Service::open(settings);
    if (!opened.service) {
        return {.error = opened.error};
    }
    running->host = settings.host;
    // The port really bound, which differs from the one in the settings when that is 0.
    running->port = *port;
    running->service = std::move(opened.service);
    running->listener.serve(*running->service);
    return {.server = std::unique_ptr<Server>(new Server(std::move(running)))};
}

Server::Server(std::unique_ptr<Running> running) : running(std::move(running)) {}

Server::~Server() = default;

int Server::port() const {
    return running->port;
}

std::string Server::url() const {
    return "http://" + addressText(running->host, running->port);
}

} // namespace server
