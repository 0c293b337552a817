#include "http/Listener.h"

#include "Service.h"
#include "http/Connection.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <thread>
#include <vector>

namespace server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// The service lets one request at a time at the database, and the other thread reads, prepares and encrypts
// meanwhile. More would mostly wait for it.
constexpr int threads = 2;
// Before accepting again when the process has run out of descriptors, which a closing connection gives back.
constexpr std::chrono::milliseconds breather{50};

} // namespace

struct Listener::Loop {
    // Waits for the next client, and gives it a connection and a strand of its own.
    void accept(Service& service) {
        acceptor.async_accept(asio::make_strand(io),
                              [this, &service](boost::system::error_code error, tcp::socket socket) {
                                  if (error == asio::error::operation_aborted) {
                                      return;
                                  }
                                  if (!error) {
                                      socket.set_option(tcp::no_delay(true), error);
                                      std::make_shared<Connection>(std::move(socket), service)->start();
                                      return accept(service);
                                  }
                                  pause.expires_after(breather);
                                  pause.async_wait([this, &service](boost::system::error_code error) {
                                      if (!error) {
                                          accept(service);
                                      }
                                  });
                              });
    }

    asio::io_context io{threads};
    // Until the listener goes, so that the threads wait for work rather than end.
    asio::executor_work_guard<asio::io_context::executor_type> idle{io.get_executor()};
    tcp::acceptor acceptor{io};
    asio::steady_timer pause{io};
    std::vector<std::thread> running;
};

Listener::Listener() : loop(std::make_unique<Loop>()) {}

// A request that is being answered is finished. Any other is dropped, as if it had been sent a moment later,
// and the connections close as the loop goes.
Listener::~Listener() {
    loop->io.stop();
    for (std::thread& thread : loop->running) {
        thread.join();
    }
}

std::optional<int> Listener::bind(const std::string& host, int port) {
    boost::system::error_code error;
    const auto addresses =
        tcp::resolver(loop->io).resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
    for (const tcp::endpoint address : error ? decltype(addresses)() : addresses) {
        tcp::acceptor& acceptor = loop->acceptor;
        acceptor.open(address.protocol(), error);
        // Not SO_REUSEPORT, which would let a second server share a busy port.
        if (!error) {
            acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        }
        if (!error) {
            acceptor.bind(address, error);
        }
        if (!error) {
            acceptor.listen(asio::socket_base::max_listen_connections, error);
        }
        if (!error) {
            return acceptor.local_endpoint().port();
        }
        acceptor.close(error);
    }
    return std::nullopt;
}

void Listener::serve(Service& service) {
    loop->accept(service);
    for (int count = 0; count < threads; ++count) {
        loop->running.emplace_back([this] { loop->io.run(); });
    }
}

} // namespace server
