/*
 * Sends from the front of the queue, asking again before each request whether the client is still
 * free.
 */
#include "Core/WaitingRequests.h"

#include "AWS/BackEnd/BackEnd.h"

bool WaitingRequests::sendWhile(const std::function<bool()>& ready) {
    while (!requests.empty() && !backend::BackEnd::getInstance().isBusy() && ready()) {
        const std::function<void()> send = std::move(requests.front());
        requests.pop_front();
        send();
    }
    return !requests.empty();
}
