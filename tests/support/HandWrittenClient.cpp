/*
 * A bare TCP client for requests that an ordinary HTTP library would not send, such as broken or
 * halting ones. It connects on construction, sends the bytes as given, may close its sending side,
 * and then reads or peeks at the reaction. The object owns its descriptor, and -1 marks one that
 * was moved away.
 */
#include "support/HandWrittenClient.h"

#include "Wire/Names.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace support {

HandWrittenClient::HandWrittenClient(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval patience{.tv_sec = 30};
    // The limit applies to each read, so a server that keeps trickling bytes can hold receive for
    // longer than 30 seconds in all.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (socket < 0 || connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // Saved first, because close may overwrite errno. The socket is closed by hand since no
        // destructor runs when a constructor throws.
        const int reason = errno;
        if (socket >= 0) {
            close(socket);
        }
        throw std::runtime_error(fmt::format("cannot connect to port {}: errno {}", port, reason));
    }
}

HandWrittenClient::HandWrittenClient(HandWrittenClient&& other) noexcept
    : socket(std::exchange(other.socket, -1)) {}

// The old socket goes to the other object, whose destructor closes it.
HandWrittenClient& HandWrittenClient::operator=(HandWrittenClient&& other) noexcept {
    std::swap(socket, other.socket);
    return *this;
}

HandWrittenClient::~HandWrittenClient() {
    if (socket >= 0) {
        close(socket);
    }
}

// MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end the
// whole test program.
void HandWrittenClient::send(std::string_view bytes) const {
    ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// The server sees the end of the input, while its reply can still be read.
void HandWrittenClient::finishSending() const {
    shutdown(socket, SHUT_WR);
}

bool HandWrittenClient::isDropped() const {
    char byte = 0;
    // Peeking leaves the byte in place for the next receive.
    const ssize_t count = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    // Zero is an orderly close and EAGAIN an open but silent connection; other errors, such as a
    // reset, count as dropped. Unread bytes give false, even if the server closed after sending
    // them.
    return count == 0 || (count < 0 && errno != EAGAIN);
}

std::string HandWrittenClient::receiveSome() const {
    std::array<char, 4096> bytes;
    const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
    // A timeout or an error gives -1, which becomes an empty string, just as a close does.
    return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
}

std::string HandWrittenClient::receive() const {
    std::string received;
    std::array<char, 4096> bytes;
    for (ssize_t count = 0; (count = recv(socket, bytes.data(), bytes.size(), 0)) > 0;) {
        received.append(bytes.data(), count);
    }
    return received;
}

// The length counts bytes, so Cyrillic letters in the body count double. Empty headers leave no
// gap, because the format adds no line end after them.
std::string handWrittenPost(const std::string& action, const std::string& headers, const std::string& body) {
    return fmt::format("POST {}/{}/ HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}",
                       backend::apiPath, action, headers, body.size(), body);
}

} // namespace support
