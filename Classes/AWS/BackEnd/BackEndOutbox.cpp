// The outbox's side of the server client: handing finished games over, sending them, and what follows a
// refusal.

#include "AWS/BackEnd/BackEnd.h"

#include "AWS/BackEnd/Reply.h"
#include "services/Log.h"
#include "services/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace backend {
namespace {

constexpr auto outboxFolder = "outbox";
// Where older versions kept every upload in one file.
constexpr auto formerOutboxFile = "outbox.json";
// Seconds. While the server stays away after an upload's resends ran out, the oldest upload goes again this
// often, once each time and without a word to the player, until the server answers.
constexpr std::time_t probePause = 60;

// The server has judged the upload itself, and would judge a resend the same. Any other error may pass.
bool isVerdict(ErrorCode code) {
    switch (code) {
    case ErrorCode::UnknownRequest:
    case ErrorCode::WrongParams:
    case ErrorCode::NoPlayedWords:
    case ErrorCode::TooLarge:
    case ErrorCode::WrongParamType:
    case ErrorCode::NoWords: return true;
    default: return false;
    }
}

// Unique to the upload: the wall clock, and randomness enough that no two devices meet.
std::string newUploadKey() {
    engine::Services& services = engine::services();
    constexpr int largest = std::numeric_limits<int>::max();
    return fmt::format("{:x}-{:08x}{:08x}", services.clock(), services.random.between(0, largest),
                       services.random.between(0, largest));
}

} // namespace

Outbox& BackEnd::outbox() {
    if (!results) {
        const std::filesystem::path& folder = engine::services().files.getWritableFolder();
        results.emplace(engine::services().disk, folder / outboxFolder, folder / formerOutboxFile);
        if (const UnreadUploads& unread = results->unread();
            listener && (unread.damaged > 0 || unread.unreadable > 0)) {
            listener->onUploadsUnread(unread);
        }
    }
    return *results;
}

std::size_t BackEnd::countWaitingUploads() {
    return outbox().size();
}

bool BackEnd::isUploadUnsaved(const std::string& key) {
    return outbox().isUnsaved(key);
}

bool BackEnd::isUploadBeingSaved(const std::string& key) {
    return outbox().isBeingSaved(key);
}

Balances BackEnd::waitingAidChange(int playerId) {
    return outbox().waitingAidChange(playerId);
}

std::string BackEnd::getUploadInFlight() const {
    return inFlight && inFlight->upload ? inFlight->upload->key : "";
}

std::optional<std::string> BackEnd::wordsToUpload() {
    if (!hasDictionary()) {
        engine::logWarning("drubo7::backend no dictionary to upload a game of");
        return std::nullopt;
    }
    return collectPlayedWords();
}

Upload BackEnd::newUpload(requests_enum kind, const PlayedGame& game) const {
    return {
        .key = newUploadKey(),
        .kind = kind,
        .playerId = currentUser ? currentUser->userId : 0,
        .byGuest = currentUser && signedInAsGuest,
        .aidChange = {.skips = game.change.skips, .hints = game.change.hints, .solves = game.change.solves}};
}

bool BackEnd::sendGame(const PlayedGame& game, const MeasuredPlay& measured) {
    const std::optional<std::string> words = wordsToUpload();
    if (!words) {
        return false;
    }
    Upload upload = newUpload(requests_enum::SendGame, game);
    // The player's id goes in front once the player is signed in.
    upload.json = fmt::format(
        R"("mp_flag":0, "language":{}, "letters":{}, "score":{}, "time":{}, "stones":{}, "bonus_hint_count":{}, )"
        R"("bonus_solve_count":{}, "bonus_skip_count":{}, "words_json":[{}], "upload_key":{} }})",
        quotedLanguage(), letters, game.score, game.time, game.change.stones, game.change.hints,
        game.change.solves, game.change.skips, *words, quote(upload.key));
    upload.measured = measured;
    return handOver(std::move(upload));
}

bool BackEnd::sendMultiplayerGame(int roomId, int stage, std::uint32_t seed, const PlayedGame& game,
                                  bool held) {
    const std::optional<std::string> words = wordsToUpload();
    if (!words) {
        return false;
    }
    Upload upload = newUpload(requests_enum::SendMultiplayerGame, game);
    // The room and the stage go in front as it is sent.
    upload.json =
        fmt::format(R"("seed":{}, {}, "upload_key":{} }})", seed,
                    roundMembers(languageToString(language), letters, game, *words), quote(upload.key));
    upload.roomId = roomId;
    upload.stage = stage;
    upload.held = held;
    return handOver(std::move(upload));
}

void BackEnd::releaseUploads() {
    outbox().releaseAll();
    sendOutbox();
}

void BackEnd::releaseRound(const std::string& key, int stage) {
    outbox().setStage(key, stage);
    releaseUploads();
}

bool BackEnd::handOver(Upload upload) {
    const std::string key = newestUpload = upload.key;
    outbox().add(std::move(upload));
    sendOutbox();
    return getUploadInFlight() == key;
}

bool BackEnd::maySendOutbox() const {
    return !isBusy() && !claimUnderway && authorised && state->hasNetwork();
}

void BackEnd::sendOutbox() {
    if (!maySendOutbox()) {
        return;
    }
    if (const Upload* next = outbox().oldestFor(currentUser->userId)) {
        sendUpload(*next);
    } else if (std::exchange(balancesStale, false)) {
        // The totals of its reply become what the device shows, and no screen waits for them.
        sendRequest(requests_enum::SendBonuses,
                    R"({ "stones":0, "bonus_skip_count":0, )"
                    R"("bonus_hint_count":0, "bonus_solve_count":0 })",
                    [](const Reply&) {});
        inFlight->asksTotals = true;
    }
}

void BackEnd::sendUpload(Upload upload) {
    if (upload.playerId == 0) {
        claimAndSend(std::move(upload));
        return;
    }
    const std::string json = upload.kind == requests_enum::SendGame
                                 ? fmt::format(R"({{ "user_id":{}, {})", upload.playerId, upload.json)
                                 : fmt::format(R"({{"room_id":{}, "go_to_stage":{}, {})", upload.roomId,
                                               upload.stage, upload.json);
    sendRequest(upload.kind, json, [this, upload](const Reply& reply) { onUploadAnswered(upload, reply); });
    inFlight->upload = std::move(upload);
}

void BackEnd::claimAndSend(Upload upload) {
    // One played before anybody had signed in is the first account's that it goes for, and no other's, even
    // should the program end while it is on its way.
    claimUnderway = true;
    outbox().claim(upload.key, currentUser->userId, signedInAsGuest, [this, upload]() mutable {
        claimUnderway = false;
        if (!maySendOutbox()) {
            return;
        }
        // Still the player's who claimed it, and still waiting.
        if (const Upload* next = outbox().oldestFor(currentUser->userId); next && next->key == upload.key) {
            const bool isProbe = upload.isProbe;
            upload = *next;
            upload.isProbe = isProbe;
            sendUpload(std::move(upload));
        } else {
            sendOutbox();
        }
    });
}

void BackEnd::onUploadAnswered(const Upload& upload, const Reply& reply) {
    outbox().remove(upload.key);
    engine::logDebug("drubo7::backend the upload {} is acknowledged, game_id: {}", upload.key,
                     reply.data.getInt("game_id"));
    if (upload.kind == requests_enum::SendGame) {
        listener->onSendGame(upload, reply.getCounters());
    } else {
        listener->onSendRound(upload, readRound(reply));
    }
}

void BackEnd::probeOutboxLater() {
    if (std::exchange(probePosted, true)) {
        return;
    }
    engine::services().after(probePause, [this] {
        probePosted = false;
        if (!maySendOutbox()) {
            // Another request, or the player's sign-in, may still end without an answer.
            if (outbox().size() > 0) {
                probeOutboxLater();
            }
            return;
        }
        if (const Upload* next = outbox().oldestFor(currentUser->userId)) {
            Upload probe = *next;
            probe.isProbe = true;
            sendUpload(std::move(probe));
        }
    });
}

void BackEnd::sendOutboxSoon() {
    if (std::exchange(outboxPosted, true)) {
        return;
    }
    // After the listener, which may go on with a request of its own first.
    engine::services().after(0, [this] {
        outboxPosted = false;
        sendOutbox();
    });
}

bool BackEnd::noteRefusal(const Request& request, ErrorCode code) {
    balancesStale = balancesStale || (authorised && !request.asksTotals);
    if (request.upload && code == ErrorCode::RealTimeShort) {
        // Nothing went wrong: the outbox keeps it, and its quiet tries find the server ready for it in time.
        listener->onUploadPostponed(*request.upload);
        return true;
    }
    if (!request.upload || !isVerdict(code)) {
        return false;
    }
    engine::logWarning("drubo7::backend the server refuses the upload {} for good", request.upload->key);
    outbox().remove(request.upload->key);
    listener->onUploadRefused(*request.upload);
    return true;
}

bool BackEnd::isAwaited(const Request& request) const {
    return !request.upload || (!request.upload->isProbe && request.upload->key == newestUpload);
}

void BackEnd::onGuestMerged() {
    outbox().giveGuestUploadsTo(currentUser->userId, false);
}

void BackEnd::onGuestReplaced() {
    outbox().giveGuestUploadsTo(currentUser->userId, true);
}

void BackEnd::onGuestDeleted() {
    outbox().dropGuestUploads();
}

} // namespace backend
