/*
 * Damages a game's replies at random through the network's tamper hook, and catches a repeated
 * request that changes the server again. Triggers in the server's database keep a running total of
 * changes, and the hook compares that total across two identical requests in a row. It does so
 * before any damage, so it judges the server's real reply. The audit table must exist before the
 * total is first read.
 */
#include "journeys/BadConnection.h"

#include "AWS/BackEnd/Json.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace support {

void BadConnection::audit(const TestServer& server) {
    server.sql("CREATE TABLE audit (changes); INSERT INTO audit VALUES (0)");
    int number = 0;
    // These become triggers audit1 to audit4. An UPDATE OF trigger fires when a listed column is
    // assigned, even if its value stays the same.
    for (const char* change : {"UPDATE OF stones, skips, hints, solves ON players", "INSERT ON games",
                               "INSERT ON rooms", "UPDATE OF pot, stage ON rooms"}) {
        server.sql(
            fmt::format("CREATE TRIGGER audit{} AFTER {} BEGIN UPDATE audit SET changes = changes + 1; END",
                        ++number, change));
    }
}

BadConnection::BadConnection(GameDriver& game, std::uint64_t seed) : game(game), random(seed) {
    // The hook keeps this object's address, so the object must stay where it is until its
    // destructor removes the hook.
    game.network.tamper = [this](const HttpRequest& request, HttpResponse& reply) {
        checkResend(request, reply);
        // The draw runs from 0 to 99: at 15 percent, 0 to 14 spoil the reply, and at 0 none does.
        if (random.between(0, 99) < spoiltPercent) {
            spoil(reply);
        }
    };
}

void BadConnection::wander() {
    mend();
    switch (random.between(0, 11)) {
    case 0: game.setOffline(true); break;
    case 1: game.network.cut = true; break;
    case 2: game.network.holding = true; break;
    case 3: spoiltPercent = 60; break;
    // Eight of the twelve draws end here, in mild weather.
    default: spoiltPercent = 15;
    }
    changes = countChanges();
}

void BadConnection::mend() {
    game.setOffline(false);
    game.network.holding = false;
    spoiltPercent = 0;
    // The other device may have played since this one's last request.
    changes = countChanges();
}

void BadConnection::forgetServed() {
    lastServed.reset();
    changes = countChanges();
}

long long BadConnection::countChanges() const {
    return game.server.number("SELECT changes FROM audit");
}

void BadConnection::checkResend(const HttpRequest& request, const HttpResponse& reply) {
    // If the total was 7 and a request makes it 9, changes becomes 9. The same request sent again
    // must then find 9 and leave 9.
    const long long before = std::exchange(changes, countChanges());
    if (lastServed && lastServed->url == request.url && lastServed->headers == request.headers &&
        lastServed->body == request.body) {
        ++resends;
        EXPECT_EQ(changes, before) << request.url << " took effect twice";
    }
    // A refused request is not remembered, so sending it again may rightly change something.
    const bool refused = reply.body.find("\"errors\"") != std::string::npos;
    lastServed = refused ? std::nullopt : std::optional(request);
}

void BadConnection::spoil(HttpResponse& reply) {
    const auto somewhere =
        static_cast<std::size_t>(random.between(0, static_cast<int>(reply.body.size()) - 1));
    switch (random.between(0, 7)) {
    case 0: reply.body.resize(somewhere); break;
    case 1: reply.body[somewhere] = static_cast<char>(random.between(0, 255)); break;
    case 2: reply.status = 503; break;
    case 3:
    // The whole reply is replaced, so its old status and body go too.
    case 4: reply = {.error = "The reply was lost"}; break;
    // Draws 5 to 7 alter a value inside the encrypted part and encrypt it again, so the damage
    // gets past decryption. A reply without that part stays as it is.
    default:
        const backend::Cipher cipher(backend::sharedKey().value());
        const std::string encrypted(
            backend::JsonDocument(reply.body).root()["data_encrypted"].asText().value_or(""));
        if (!encrypted.empty()) {
            reply.body.replace(reply.body.find(encrypted), encrypted.size(),
                               cipher.encrypt(withOddValue(cipher.decrypt(encrypted))));
        }
    }
}

// Gives one member another value, and leaves the reply well-formed enough to reach the screens.
std::string BadConnection::withOddValue(const std::string& json) {
    static constexpr std::array values{"-1",   "0",    "3",  "17", "2147483647", "-2147483648",
                                       "1e99", "null", "[]", "{}", "\"\"",       "\"ж\\n\\u0000\""};
    std::vector<std::size_t> places;
    for (std::size_t at = json.find("\":"); at != std::string::npos; at = json.find("\":", at + 1)) {
        // Just behind the colon, where the member's value begins.
        places.push_back(at + 2);
    }
    if (places.empty()) {
        return json;
    }
    const std::size_t place = places[random.between(0, static_cast<int>(places.size()) - 1)];
    // The old value moves to a new member, so its end need not be found: {"stones":50} with -1
    // becomes {"stones":-1,"was":50}.
    return std::string(json).insert(place,
                                    fmt::format("{},\"was\":", values[random.between(0, values.size() - 1)]));
}

} // namespace support
