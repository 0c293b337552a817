#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers; // Whole lines, such as "Content-Type: application/json".
    std::optional<std::string> body;  // A request with a body is a POST, one without is a GET.
};

struct HttpResponse {
    int status = 0; // 0 when no reply came.
    std::string body;
    std::string error; // Why no reply came.

    bool succeeded() const { return status == 200; }
};

// Runs requests side by side away from the main thread, and answers on it. Destroying the client abandons
// what is under way: it neither waits nor answers.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    // The call-back runs exactly once, from a later deliverResponses().
    virtual void send(HttpRequest request, Callback onResponse) = 0;
    // Called once a frame.
    virtual void deliverResponses() = 0;
    // True while some request is still on the network, so that deliverResponses() could not answer it yet.
    virtual bool isWaiting() const = 0;
};

// The real client: http and https only, certificates verified, bodies capped, no redirect after a POST.
std::unique_ptr<HttpClient> makeHttpClient();

} // namespace engine
