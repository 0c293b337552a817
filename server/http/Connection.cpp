#include "http/Connection.h"

#include "Service.h"

#include <utility>

namespace server {
namespace {

constexpr std::size_t headBudget = 32 * 1024;
// Well above the largest body, so that the sender of an oversized one is heard out and told so.
constexpr std::size_t bodyBudget = 4 * Service::maxBodySize;

} // namespace

bool Connection::awaitRequest() {
    budget = headBudget;
    return !broken && receive();
}

void Connection::beginBody() {
    budget = bodyBudget;
}

bool Connection::flush() {
    const std::string bytes = std::exchange(output, {});
    for (std::string_view unsent = bytes; !unsent.empty();) {
        const ssize_t sent = send(descriptor, unsent.data(), unsent.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            unsent.remove_prefix(sent);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

ssize_t Connection::read(char* bytes, size_t size) {
    // A client may be waiting for "100 Continue" before it sends its body.
    if (broken || budget == 0 || !flush() || !receive()) {
        broken = true;
        return -1;
    }
    const std::size_t count = unread.copy(bytes, std::min(size, budget));
    unread.remove_prefix(count);
    budget -= count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, size_t size) {
    output.append(bytes, size);
    return static_cast<ssize_t>(size);
}

bool Connection::receive() {
    while (unread.empty()) {
        const ssize_t count = recv(descriptor, input.data(), input.size(), 0);
        if (count > 0) {
            unread = {input.data(), static_cast<std::size_t>(count)};
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace server
