#include "AWS/BackEnd/Outbox.h"

#include "AWS/BackEnd/Json.h"
#include "services/Files.h"
#include "services/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace backend {
namespace {

std::string toJson(const Upload& upload) {
    return fmt::format(
        R"({{"key":{}, "action":{}, "player_id":{}, "request":{}, "room_id":{}, "stage":{}, )"
        R"("seconds":{}, "words_in_45":{}, "words_found":{}, "skips":{}, "hints":{}, "solves":{}}})",
        quote(upload.key), quote(requestToString(upload.kind)), upload.playerId, quote(upload.json),
        upload.roomId, upload.stage, upload.measured.seconds, upload.measured.wordsIn45,
        upload.measured.wordsFound, upload.aidChange.skips, upload.aidChange.hints, upload.aidChange.solves);
}

std::optional<Upload> fromJson(JsonValue entry) {
    const std::optional<std::string_view> key = entry["key"].asText();
    const requests_enum kind = toRequestsEnum(entry["action"].asText().value_or(""));
    const std::optional<std::string_view> json = entry["request"].asText();
    if (!key || key->empty() || !json ||
        (kind != requests_enum::SendGame && kind != requests_enum::SendMultiplayerGame)) {
        return std::nullopt;
    }
    return Upload{.key = std::string(*key),
                  .kind = kind,
                  .playerId = entry["player_id"].asInt().value_or(0),
                  .json = std::string(*json),
                  .roomId = entry["room_id"].asInt().value_or(0),
                  .stage = entry["stage"].asInt().value_or(0),
                  .measured = {.seconds = entry["seconds"].asInt().value_or(0),
                               .wordsIn45 = entry["words_in_45"].asInt().value_or(0),
                               .wordsFound = entry["words_found"].asInt().value_or(0)},
                  .aidChange = {.skips = entry["skips"].asInt().value_or(0),
                                .hints = entry["hints"].asInt().value_or(0),
                                .solves = entry["solves"].asInt().value_or(0)}};
}

} // namespace

Outbox::Outbox(std::filesystem::path file) : file(std::move(file)) {
    const std::optional<std::string> text = engine::readFile(this->file);
    if (!text) {
        return;
    }
    const JsonDocument document(*text);
    const JsonValue list = document.root()["uploads"];
    bool damaged = !list.isArray();
    for (const JsonValue entry : list.elements()) {
        if (std::optional<Upload> upload = fromJson(entry)) {
            uploads.push_back(std::move(*upload));
        } else {
            damaged = true;
        }
    }
    if (damaged) {
        engine::logWarning("drubo7::backend the outbox is damaged; set aside what could not be read");
        engine::setFileAside(this->file);
        save();
    }
}

bool Outbox::add(Upload upload) {
    uploads.push_back(std::move(upload));
    return save();
}

void Outbox::remove(const std::string& key) {
    std::erase_if(uploads, [&](const Upload& upload) { return upload.key == key; });
    save();
}

void Outbox::releaseAll() {
    for (Upload& upload : uploads) {
        upload.held = false;
    }
}

void Outbox::setStage(const std::string& key, int stage) {
    for (Upload& upload : uploads) {
        if (upload.key == key && upload.stage != stage) {
            upload.stage = stage;
            save();
        }
    }
}

const Upload* Outbox::oldestFor(int playerId) const {
    const auto found = std::ranges::find_if(uploads, [&](const Upload& upload) {
        return !upload.held && (upload.playerId == playerId || upload.playerId == 0);
    });
    return found == uploads.end() ? nullptr : &*found;
}

Balances Outbox::waitingAidChange(int playerId) const {
    Balances sum;
    for (const Upload& upload : uploads) {
        if (upload.playerId == playerId || upload.playerId == 0) {
            sum.skips += upload.aidChange.skips;
            sum.hints += upload.aidChange.hints;
            sum.solves += upload.aidChange.solves;
        }
    }
    return sum;
}

bool Outbox::save() const {
    std::vector<std::string> entries;
    for (const Upload& upload : uploads) {
        entries.push_back(toJson(upload));
    }
    if (!engine::replaceFile(file, fmt::format("{{\"uploads\":[\n{}\n]}}\n", fmt::join(entries, ",\n")))) {
        engine::logWarning("drubo7::backend the outbox cannot be written to {}", file.string());
        return false;
    }
    return true;
}

} // namespace backend
