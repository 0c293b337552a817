/*
 * Runs HTTP requests through libcurl's multi interface on one worker thread. send() files the
 * call-back under a new ticket and queues a Transfer, which work() hands to libcurl. When the
 * transfer ends, its response goes with the ticket into toDeliver, and deliverResponses() brings
 * it to the call-back. The mutex guards these two queues. The call-backs and the ticket counter
 * have no lock against other callers, so send(), deliverResponses() and isWaiting() belong on one
 * thread.
 */
#include "services/HttpClient.h"

#include "services/Log.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t largestBody = 16 << 20;
constexpr long connectSeconds = 8;
constexpr long silentSeconds = 15;
constexpr long mostRedirects = 5;
constexpr int idleMilliseconds = 60'000;

using Ticket = std::uint64_t;

// One request on its way, with everything that libcurl only points to.
class Transfer {
public:
    Transfer(Ticket ticket, HttpRequest asked) : ticket(ticket), request(std::move(asked)) {
        for (const std::string& line : request.headers) {
            // A line break inside a header would start another header line, so such a line is left
            // out.
            if (line.find_first_of("\r\n") == std::string::npos) {
                headers = curl_slist_append(headers, line.c_str());
            }
        }
        // Without this, libcurl waits for the server's leave before it sends a large body.
        headers = curl_slist_append(headers, "Expect:");
        // libcurl copies the URL but only points to the header list and the POST body, so both
        // must live until the handle is cleaned up.
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        // Gives up when a transfer moves less than 1 byte a second for 15 seconds. A slow but
        // steady download has no time limit.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, silentSeconds);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // No proxy can reach this machine's own loopback address.
        if (request.url.starts_with("http://127.") || request.url.starts_with("http://localhost:")) {
            curl_easy_setopt(handle, CURLOPT_PROXY, "");
        }
        if (request.body) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
        } else {
            // A redirect that answers a POST therefore comes back as a plain 3xx response, for
            // which succeeded() is false.
            curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    HttpResponse takeResponse(CURLcode result) {
        if (result != CURLE_OK) {
            // The status stays 0, and a body cut short is dropped.
            return {.error = curl_easy_strerror(result)};
        }
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body)};
    }

    const Ticket ticket;
    CURL* const handle = curl_easy_init();

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // Taking fewer bytes than offered makes libcurl end the transfer with an error, so a body
        // over 16,777,216 bytes becomes a failure, not a shortened reply.
        if (body.size() + size > largestBody) {
            return 0;
        }
        body.append(data, size);
        return size;
    }

    HttpRequest request;
    curl_slist* headers = nullptr;
    std::string body;
};

// One worker thread drives all transfers. The call-backs never leave the main thread.
class CurlClient : public HttpClient {
public:
    ~CurlClient() override {
        // Set before the wake-up, so that the worker sees it once its poll returns. A wake-up that
        // comes between two polls ends the next one at once, so it is not lost.
        stopping = true;
        curl_multi_wakeup(multi);
        worker.join();
        curl_multi_cleanup(multi);
    }

    void send(HttpRequest request, Callback onResponse) override {
        if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
            logWarning("refused a URL that is neither http nor https");
        }
        callbacks[++lastTicket] = std::move(onResponse);
        const std::scoped_lock lock(mutex);
        toStart.push_back(std::make_unique<Transfer>(lastTicket, std::move(request)));
        curl_multi_wakeup(multi);
    }

    void deliverResponses() override {
        std::unique_lock lock(mutex);
        const auto responses = std::exchange(toDeliver, {});
        // The call-backs run unlocked because one may call send(), which takes the same mutex.
        lock.unlock();
        for (const auto& response : responses) {
            callbacks.extract(response.first).mapped()(response.second);
        }
    }

    bool isWaiting() const override {
        const std::scoped_lock lock(mutex);
        // An unanswered request keeps its call-back in the map: with 3 call-backs and 2 responses
        // ready, one request is still under way.
        return toDeliver.size() < callbacks.size();
    }

private:
    void work() {
        std::map<CURL*, std::unique_ptr<Transfer>> running;
        while (!stopping) {
            std::unique_lock lock(mutex);
            for (auto& transfer : std::exchange(toStart, {})) {
                curl_multi_add_handle(multi, transfer->handle);
                running.emplace(transfer->handle, std::move(transfer));
            }
            lock.unlock();

            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                const auto transfer = std::move(running.extract(message->easy_handle).mapped());
                // The result is read before the handle is removed, which makes the message
                // invalid.
                HttpResponse response = transfer->takeResponse(message->data.result);
                curl_multi_remove_handle(multi, transfer->handle);
                const std::scoped_lock delivery(mutex);
                toDeliver.emplace_back(transfer->ticket, std::move(response));
            }
            // Sleeps until a socket is ready, a timeout of libcurl is due, or send() or the
            // destructor wakes it. The 60,000 ms are only the upper bound.
            curl_multi_poll(multi, nullptr, 0, idleMilliseconds, nullptr);
        }
        for (const auto& transfer : running) {
            curl_multi_remove_handle(multi, transfer.first);
        }
    }

    std::map<Ticket, Callback> callbacks;
    Ticket lastTicket = 0;

    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> toStart;
    std::vector<std::pair<Ticket, HttpResponse>> toDeliver;
    std::atomic<bool> stopping = false;
    CURLM* const multi = curl_multi_init();
    // Declared last, so that the thread starts once the members it uses exist.
    std::thread worker{&CurlClient::work, this};
};

} // namespace

std::unique_ptr<HttpClient> makeHttpClient() {
    static std::once_flag once;
    // libcurl's global setup must come before its first handle and is done once, however many
    // clients are made.
    std::call_once(once, curl_global_init, CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlClient>();
}

} // namespace engine
