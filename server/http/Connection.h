#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <memory>
#include <optional>

namespace server {

class Service;

// One client's socket, on a strand of its own. It reads a request at a time, answers it once it is whole and
// writes the reply, so that only the answer holds a thread. A client that idles between requests, or takes
// too long over one, is dropped.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(boost::asio::ip::tcp::socket socket, Service& service);

    void start() { awaitRequest(); }

private:
    using Reply = boost::beast::http::response<boost::beast::http::string_body>;

    void awaitRequest();
    void readHead();
    void readBody();
    void refuse(boost::beast::error_code error);
    void answer();
    void send(Reply reply, bool isLast);
    // Whether closing the socket drops whatever it still holds.
    void setResetOnClose(bool isReset);
    void close();

    Service& service;
    boost::beast::tcp_stream stream;
    // The client's address, or a proxy's.
    std::string peer;
    boost::beast::flat_buffer input;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
    // Kept until it has been written.
    std::optional<Reply> reply;
};

} // namespace server
