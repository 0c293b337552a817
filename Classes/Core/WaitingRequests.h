#pragma once

#include <deque>
#include <functional>

// Requests held back until the server client, which carries one at a time, is free. They go in the order in
// which they came, each as soon as the client is free and whoever holds them is ready for the reply.
class WaitingRequests {
public:
    void add(std::function<void()> send) { requests.push_back(std::move(send)); }
    // Returns whether any is left waiting.
    bool sendWhile(const std::function<bool()>& ready);

private:
    std::deque<std::function<void()>> requests;
};
