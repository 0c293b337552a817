#include "Service.h"

#include "Wire/Cipher.h"
#include "actions/Dispatch.h"
#include "limits/AddressBuckets.h"
#include "limits/ClientAddress.h"
#include "protocol/Envelope.h"
#include "storage/Schema.h"
#include "storage/ServerClock.h"
#include "words/WordLists.h"

#include <fmt/core.h>

#include <mutex>
#include <time.h>

namespace server {
namespace {

void reportFault(const std::exception& fault) {
    fmt::print(stderr, "drubo7-server: {}\n", fault.what());
}

bool isSignIn(backend::requests_enum kind) {
    using backend::requests_enum;
    return kind == requests_enum::GetTmpToken || kind == requests_enum::LoginByGp ||
           kind == requests_enum::LoginAsAnon || kind == requests_enum::CreateAnon;
}

} // namespace

// Beside the service, which the programs without the network use too.
std::time_t secondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec;
}

struct Service::State {
    State(const Settings& settings, const backend::Key& key)
        : clock(settings.clock), steadyClock(settings.steadyClock), trustedProxies(settings.trustedProxies),
          addresses(settings.limits), cipher(key), database(settings.databaseFile),
          wordLists(database, settings.wordListFolder) {}

    // Before the database, which a request that its address may not make never waits for.
    void admit(const Action& action, const std::string& address) {
        require(!isSignIn(action.kind) || addresses.take(AddressBuckets::Kind::SignIn, address, clock()),
                ErrorCode::TooManyFromAddress, "too many sign-ins from this address lately: try again later");
    }

    Answer transact(const Action& action, const Request& request, const std::string& address,
                    const Params& params) {
        const std::lock_guard lock(mutex);
        Transaction transaction(database);
        const std::time_t now = clock();
        // Before the action, so that whatever it counts from now counts from where the line stands.
        const std::time_t realTime = timeLine.follow(database, {.calendar = now, .steady = steadyClock()});
        Call call{.database = database,
                  .wordLists = wordLists,
                  .params = params,
                  .deviceId = request.deviceId,
                  .addresses = addresses,
                  .address = address,
                  .now = now,
                  .realTime = realTime};
        Answer answer = dispatch(action, request, call);
        transaction.commit();
        timeLine.kept();
        return answer;
    }

    const std::function<std::time_t()> clock;
    const std::function<std::time_t()> steadyClock;
    ServerClock timeLine;
    const std::vector<std::string> trustedProxies;
    AddressBuckets addresses;
    const backend::Cipher cipher;
    std::mutex mutex;
    Database database;
    WordLists wordLists;
};

Service::Opened Service::open(const Settings& settings) {
    const std::optional<backend::Key> key = backend::sharedKey();
    if (!key) {
        return {.error = "DRUBO7_KEY must be 32 hex digits"};
    }
    std::unique_ptr<State> state;
    try {
        state = std::make_unique<State>(settings, *key);
        setUpSchema(state->database, settings.clock());
        if (!state->wordLists.hasAny()) {
            return {.error = fmt::format("there are no word lists in {}", settings.wordListFolder)};
        }
    } catch (const DatabaseError& error) {
        return {.error = fmt::format("cannot use the database {}: {}", settings.databaseFile, error.what())};
    }
    // Before the first player, since a server that has no lists could serve nobody for good. Lists that only
    // the log holds are not enough: on a disk that has no room for their copy, every commit would fail.
    try {
        state->wordLists.importOnce();
        state->database.copyLogIntoFile();
    } catch (const std::runtime_error& fault) {
        return {.error = fmt::format("cannot copy the word lists into the database {}: {}",
                                     settings.databaseFile, fault.what())};
    }
    return {.service = std::unique_ptr<Service>(new Service(std::move(state)))};
}

Service::Service(std::unique_ptr<State> state) : state(std::move(state)) {}

Service::~Service() = default;

std::string Service::answer(const Request& request) {
    const Action* action = findAction(request.action);
    if (!action) {
        return errorReply(backend::requests_enum::Unknown,
                          Refusal(ErrorCode::UnknownRequest, "no such action"));
    }
    try {
        require(request.body.size() <= maxBodySize, ErrorCode::TooLarge, "the request is too large");
        const Envelope envelope(action->kind, request.body, state->cipher);
        const std::string address =
            addressGroup(clientAddress(request.peer, request.forwardedFor, state->trustedProxies));
        state->admit(*action, address);
        const Answer answer = state->transact(*action, request, address, envelope.params());
        // A word list never changes, so the slow work of encrypting it keeps nobody else waiting.
        const std::string publicData = answer.download ? answer.download->download(state->cipher) : "{}";
        return dataReply(action->kind, state->cipher.encrypt(answer.data.text()), publicData);
    } catch (const Refusal& refusal) {
        return errorReply(action->kind, refusal);
    } catch (const std::runtime_error& fault) {
        reportFault(fault);
        return errorReply(action->kind, Refusal(ErrorCode::DatabaseFailed, "the server could not do that"));
    }
}

} // namespace server
