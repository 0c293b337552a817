#include "http/Connection.h"

#include "Service.h"
#include "Wire/Names.h"

#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

using namespace std::chrono_literals;

// A kept-alive connection that idles this long is closed; the game opens another when it needs one.
constexpr auto idleLimit = 5s;
// From a request's first byte to its last, however the client spaces them.
constexpr auto requestLimit = 5s;
// For a word list to a slow phone.
constexpr auto replyLimit = 20s;

// What the kernel may hold of a reply that the client has not read yet, which it doubles. Enough for a phone
// far away to keep its pace (0.2 s apart, 64 KiB is 320 KiB a second), where a kernel that sizes the buffer
// itself grows it to megabytes for a reader who has stopped.
constexpr int sendBufferSize = 64 * 1024;

constexpr std::size_t headBudget = 32 * 1024;
// Well above the largest body, so that the sender of an oversized one is heard out and told so.
constexpr std::size_t bodyBudget = 4 * Service::maxBodySize;
constexpr std::size_t longestAction = 64;
constexpr std::size_t readSize = 4096;

constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";

// The action that a request asks for, when it asks for one at all.
std::optional<std::string> actionOf(const http::request<http::string_body>& request) {
    if (request.method() != http::verb::post) {
        return std::nullopt;
    }
    std::string_view path = request.target();
    path = path.substr(0, path.find('?'));
    const std::string prefix = std::string(backend::apiPath) + "/";
    if (path.size() <= prefix.size() || !path.starts_with(prefix) || !path.ends_with('/')) {
        return std::nullopt;
    }
    const std::string_view action = path.substr(prefix.size(), path.size() - prefix.size() - 1);
    if (action.size() > longestAction || action.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(action);
}

} // namespace

Connection::Connection(asio::ip::tcp::socket socket, Service& service)
    : service(service), stream(std::move(socket)) {
    beast::error_code ignored;
    stream.socket().set_option(asio::socket_base::send_buffer_size(sendBufferSize), ignored);
    if (const auto remote = stream.socket().remote_endpoint(ignored); !ignored) {
        peer = remote.address().to_string();
    }
}

void Connection::awaitRequest() {
    // An idle connection keeps no room that one large request needed.
    if (input.size() == 0 && input.capacity() > readSize) {
        input.shrink_to_fit();
    }
    parser.emplace();
    parser->header_limit(headBudget);
    parser->body_limit(bodyBudget);
    if (input.size() > 0) {
        return readHead();
    }
    stream.expires_after(idleLimit);
    stream.async_read_some(input.prepare(readSize),
                           [self = shared_from_this()](beast::error_code error, std::size_t count) {
                               self->input.commit(count);
                               if (!error) {
                                   self->readHead();
                               }
                           });
}

void Connection::readHead() {
    // The only deadline until the request is whole: further bytes do not put it off.
    stream.expires_after(requestLimit);
    http::async_read_header(
        stream, input, *parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error == http::error::body_limit) {
                return self->answer();
            }
            if (error) {
                return self->refuse(error);
            }
            if (!beast::iequals(self->parser->get()[http::field::expect], "100-continue")) {
                return self->readBody();
            }
            asio::async_write(self->stream, asio::buffer(goOn), [self](beast::error_code error, std::size_t) {
                if (!error) {
                    self->readBody();
                }
            });
        });
}

void Connection::readBody() {
    http::async_read(stream, input, *parser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                         if (error && error != http::error::body_limit) {
                             return self->refuse(error);
                         }
                         self->answer();
                     });
}

void Connection::refuse(beast::error_code error) {
    // Only a request that could not be read is told so; a client that left or dawdled is simply dropped.
    if (error.category() != http::make_error_code(http::error::end_of_stream).category() ||
        error == http::error::end_of_stream) {
        return close();
    }
    send(Reply(http::status::bad_request, 11), true);
}

void Connection::answer() {
    const http::request<http::string_body>& head = parser->get();
    // After a body that was left unread, nothing shows where the next request begins.
    const bool isLast = !head.keep_alive() || !parser->is_done();
    const unsigned version = head.version();
    const std::optional<std::string> action = actionOf(head);
    if (!action) {
        return send(Reply(http::status::not_found, version), isLast);
    }
    Request request{.action = *action,
                    .token = std::string(head["token"]),
                    .userId = std::string(head["userid"]),
                    .deviceId = std::string(head["deviceid"]),
                    .body = std::move(parser->get().body()),
                    .peer = peer};
    // Several lines of the header are one list.
    const auto [first, last] = head.equal_range("X-Forwarded-For");
    for (auto line = first; line != last; ++line) {
        request.forwardedFor += (request.forwardedFor.empty() ? "" : ",") + std::string(line->value());
    }
    if (!parser->is_done()) {
        // What was left unread is over the limit, and the service is to see that it is.
        request.body.resize(Service::maxBodySize + 1);
    }
    Reply reply(http::status::ok, version);
    reply.set(http::field::content_type, "application/json");
    reply.body() = service.answer(request);
    send(std::move(reply), isLast);
}

void Connection::send(Reply unsent, bool isLast) {
    reply = std::move(unsent);
    reply->keep_alive(!isLast);
    reply->prepare_payload();
    // A socket that is closed with a reply stuck in it would be kept by the kernel, with the reply, for
    // minutes after the server has given up on its reader. One that is reset keeps nothing.
    setResetOnClose(true);
    stream.expires_after(replyLimit);
    http::async_write(stream, *reply,
                      [self = shared_from_this(), isLast](beast::error_code error, std::size_t) {
                          self->reply.reset();
                          if (error) {
                              return self->close();
                          }
                          // Its last bytes may still be on their way, and a reset would lose them.
                          self->setResetOnClose(false);
                          if (isLast) {
                              return self->close();
                          }
                          self->awaitRequest();
                      });
}

void Connection::setResetOnClose(bool isReset) {
    beast::error_code ignored;
    stream.socket().set_option(asio::socket_base::linger(isReset, 0), ignored);
}

void Connection::close() {
    beast::error_code ignored;
    stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    stream.close();
}

} // namespace server
