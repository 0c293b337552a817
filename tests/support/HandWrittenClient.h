#pragma once

#include <string>
#include <string_view>

namespace support {

// A client that writes HTTP by hand to a server on this machine, a byte at a time if it likes. Its reads give
// up after half a minute of silence.
class HandWrittenClient {
public:
    explicit HandWrittenClient(int port);
    HandWrittenClient(HandWrittenClient&& other) noexcept;
    HandWrittenClient& operator=(HandWrittenClient&& other) noexcept;
    ~HandWrittenClient();

    void send(std::string_view bytes) const;
    void finishSending() const;

    // Whether the server has closed the connection without a word. Never waits.
    bool isDropped() const;
    // What one read brings.
    std::string receiveSome() const;
    // Everything until the server closes the connection, or until it has been silent for half a minute.
    std::string receive() const;

private:
    int socket;
};

// The bytes of a request to an action, with any more header lines, each ending in "\r\n".
std::string handWrittenPost(const std::string& action, const std::string& headers, const std::string& body);

} // namespace support
