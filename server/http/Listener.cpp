#include "http/Listener.h"

#include "Service.h"
#include "Wire/Names.h"
#include "http/Connection.h"

#include <future>

namespace server {
namespace {

// Further clients wait until a connection ends, which an idle one soon does.
constexpr int maxConnections = 256;
constexpr std::chrono::seconds patience{5};

// Threads come and go with the connections, so a game's own server has one or two.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serveConnection) override {
        std::unique_lock lock(mutex);
        vacancy.wait(lock, [this] { return busy < maxConnections; });
        ++busy;
        threads.remove_if([](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        threads.push_back(std::async(std::launch::async, [this, serveConnection] {
            serveConnection();
            const std::lock_guard finishing(mutex);
            --busy;
            vacancy.notify_one();
        }));
    }

    void shutdown() override { threads.clear(); }

private:
    std::mutex mutex;
    std::condition_variable vacancy;
    int busy = 0;
    std::list<std::future<void>> threads;
};

// Keeps the library from unpacking, splitting or compressing: bodies are plain text both ways.
void ignoreCodings(httplib::Request& request) {
    for (const char* header : {"Content-Type", "Content-Encoding", "Accept-Encoding"}) {
        request.headers.erase(header);
    }
    request.ranges.clear();
}

void answerPost(Service& service, const httplib::Request& post, httplib::Response& response,
                const httplib::ContentReader& readBody) {
    Request request{.action = post.matches[1],
                    .token = post.get_header_value("token"),
                    .userId = post.get_header_value("userid"),
                    .deviceId = post.get_header_value("deviceid")};
    const bool isWhole = readBody([&request](const char* bytes, std::size_t size) {
        if (request.body.size() <= Service::maxBodySize) {
            request.body.append(bytes, size);
        }
        return true;
    });
    // A body that was cut short keeps the library's error status, because a resend may help.
    if (isWhole || request.body.size() > Service::maxBodySize) {
        response.status = 200;
        response.body = service.answer(request);
        response.set_header("Content-Type", "application/json");
    }
}

} // namespace

class Listener::Http : public httplib::Server {
public:
    Http() {
        new_task_queue = [] { return new ConnectionThreads; };
        set_tcp_nodelay(true);
        set_read_timeout(patience);
        set_write_timeout(patience);
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        // The library's choice, SO_REUSEPORT, would let a second server share a busy port.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    // The library listens with room for five waiting clients.
    bool lengthenBacklog() { return ::listen(svr_sock_, SOMAXCONN) == 0; }

    // Wakes every thread that waits for a client. Unlike the library's stop, this also works before the
    // first wait. Returns the listening socket, for the caller to close once nothing uses it.
    int interrupt() {
        const std::lock_guard lock(mutex);
        const int listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        for (const int socket : openSockets) {
            ::shutdown(socket, SHUT_RD);
        }
        return listening;
    }

private:
    bool process_and_close_socket(int socket) override {
        setOpen(socket, true);
        Connection connection(socket);
        const auto afterHeaders = [&connection](httplib::Request& request) {
            ignoreCodings(request);
            connection.beginBody();
        };
        bool isLast = false;
        while (!isLast && svr_sock_ != INVALID_SOCKET && connection.awaitRequest()) {
            const bool answered = process_request(connection, false, isLast, afterHeaders);
            if (!connection.flush() || !answered) {
                break;
            }
        }
        setOpen(socket, false);
        return ::close(socket) == 0;
    }

    void setOpen(int socket, bool isOpen) {
        const std::lock_guard lock(mutex);
        if (isOpen) {
            openSockets.insert(socket);
        } else {
            openSockets.erase(socket);
        }
    }

    std::mutex mutex;
    std::set<int> openSockets;
};

Listener::Listener() : http(std::make_unique<Http>()) {}

Listener::~Listener() {
    const int listening = http->interrupt();
    if (acceptor.joinable()) {
        acceptor.join();
    }
    if (listening != INVALID_SOCKET) {
        ::close(listening);
    }
}

std::optional<int> Listener::bind(const std::string& host, int port) {
    if (port == 0) {
        port = http->bind_to_any_port(host);
    } else if (!http->bind_to_port(host, port)) {
        return std::nullopt;
    }
    return port > 0 && http->lengthenBacklog() ? std::optional(port) : std::nullopt;
}

void Listener::serve(Service& service) {
    http->Post(std::string(backend::apiPath) + "/([^/]{0,64})/",
               [&service](const httplib::Request& post, httplib::Response& response,
                          const httplib::ContentReader& readBody) {
                   answerPost(service, post, response, readBody);
               });
    acceptor = std::thread([this, &service] {
        service.prepare();
        http->listen_after_bind();
    });
}

} // namespace server
