#pragma once

#include <httplib.h>

namespace server {

// One client's socket, as the HTTP library sees it. The library's own stream reads headers without any limit
// and polls an idle connection a hundred times a second; this one gives each request a budget of bytes, and
// sleeps. Time-outs are the socket's own.
class Connection : public httplib::Stream {
public:
    explicit Connection(int socket) : descriptor(socket) {}

    // Waits for the next request. False when the client has left or stays silent.
    bool awaitRequest();
    // Called once the headers have been read, which have a much smaller budget.
    void beginBody();
    // Sends what was written, so that a reply's head and body leave together.
    bool flush();

    bool is_readable() const override { return !broken; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return descriptor; }

private:
    bool receive();

    int descriptor;
    std::array<char, 4096> input;
    std::string_view unread;
    std::string output;
    std::size_t budget = 0;
    bool broken = false; // After a failed read, what follows is no request's beginning.
};

} // namespace server
