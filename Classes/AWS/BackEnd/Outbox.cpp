/*
 * Keeps the waiting uploads in memory and mirrors each one into a numbered file. At the start
 * readFolder loads the files in the order of their numbers, and moveFormerFile then adds what the
 * older single file still holds. From then on a change is made in memory first and write passes a
 * snapshot to the disk writer, whose answer updates the entry's writes and unsaved. The upload's
 * key identifies it throughout, also in answers that arrive after its entry has gone.
 */
#include "AWS/BackEnd/Outbox.h"

#include "AWS/BackEnd/Json.h"
#include "Wire/Integers.h"
#include "services/DiskWriter.h"
#include "services/Files.h"
#include "services/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace backend {
namespace {

constexpr std::string_view extension = ".json";
constexpr int numberDigits = 12;

std::string toJson(const Upload& upload) {
    // The request goes in as a quoted string, not as nested JSON, so fromJson gets it back as
    // text. The members held and isProbe are left out and start as false in the next run.
    return fmt::format(
        R"({{"key":{}, "action":{}, "player_id":{}, "by_guest":{}, "request":{}, "room_id":{}, "stage":{}, )"
        R"("seconds":{}, "words_in_45":{}, "words_found":{}, "skips":{}, "hints":{}, "solves":{}}})",
        quote(upload.key), quote(requestToString(upload.kind)), upload.playerId, upload.byGuest ? 1 : 0,
        quote(upload.json), upload.roomId, upload.stage, upload.measured.seconds, upload.measured.wordsIn45,
        upload.measured.wordsFound, upload.aidChange.skips, upload.aidChange.hints, upload.aidChange.solves);
}

// Only the key, the request and one of the two known actions are required. Other members that are
// missing read as zero, and a player id of zero means that whoever signs in may send the upload.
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
                  .byGuest = entry["by_guest"].asInt().value_or(0) != 0,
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

// Generic because Entry is private to Outbox and cannot be named here. The reference as return
// type spares a copy of the key for each entry that a search passes.
constexpr auto keyOf = [](const auto& entry) -> const std::string& { return entry.upload.key; };

// Its own player, or anyone when it was played before any sign-in.
bool maySend(const Upload& upload, int playerId) {
    return upload.playerId == playerId || upload.playerId == 0;
}

std::optional<Upload> fromText(std::string text) {
    const JsonDocument document(std::move(text));
    return fromJson(document.root());
}

// The number of an upload's file, or nothing for any other name.
std::optional<unsigned long long> numberOf(const std::string& name) {
    if (!name.ends_with(extension)) {
        return std::nullopt;
    }
    // The whole name before the extension has to be the number: "000000000012.json" gives 12.
    return parseInteger<unsigned long long>(std::string_view(name).substr(0, name.size() - extension.size()));
}

// The number in any name that an upload's file has had: its own, set aside, or a draft of it.
std::optional<unsigned long long> numberIn(const std::string& name) {
    // Takes what stands before the first ".json" and ignores what follows, so
    // "000000000012.json.damaged" gives 12 as well.
    const std::size_t end = name.find(extension);
    return end == std::string::npos ? std::nullopt : parseInteger<unsigned long long>(name.substr(0, end));
}

} // namespace

Outbox::Outbox(engine::DiskWriter& writer, fs::path folder, fs::path formerFile)
    : writer(writer), folder(std::move(folder)) {
    std::error_code error;
    // The parameter has been moved from, so the member has to be named through this. A failure
    // here does not throw; readFolder then finds no files. The folder must be read before the
    // former file, so that new numbers lie above the old ones and uploads that were moved earlier
    // are recognised by key.
    fs::create_directories(this->folder, error);
    readFolder();
    moveFormerFile(formerFile);
}

Outbox::~Outbox() {
    // Writes that are still under way may be the only record of an upload, so the outbox does not
    // end before them.
    writer.wait();
}

void Outbox::readFolder() {
    // Directory order is unspecified. The map sorts by number, which puts the oldest upload first.
    std::map<unsigned long long, std::string> names;
    std::error_code error;
    for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
        const std::string name = file->path().filename().string();
        if (const std::optional<unsigned long long> number = numberIn(name)) {
            // Names set aside and drafts count too: with 000000000003.json and
            // 000000000007.json.damaged in the folder, the next number is 8.
            nextNumber = std::max(nextNumber, *number + 1);
        }
        if (const std::optional<unsigned long long> number = numberOf(name)) {
            names.emplace(*number, name);
        } else if (name.find(".damaged") == std::string::npos) {
            // A draft that a kill left behind: the file that it was to replace still holds its upload.
            std::error_code ignored;
            // Anything else in the folder goes this way too, unless its name contains ".damaged",
            // so no other files can be kept here. The separate error code matters: a failed
            // removal written to error would end the loop.
            fs::remove(file->path(), ignored);
        }
    }
    for (const auto& [number, name] : names) {
        const std::optional<std::string> text = engine::readFile(folder / name);
        if (!text) {
            engine::logWarning("drubo7::backend the upload {} cannot be read, and stays", name);
            noteUnreadable(folder / name);
        } else if (std::optional<Upload> upload = fromText(*text); !upload) {
            engine::logWarning("drubo7::backend the upload {} is damaged, and is set aside", name);
            engine::setFileAside(folder / name);
            ++unreadFiles.damaged;
        } else if (!contains(upload->key)) {
            uploads.push_back({std::move(*upload), name});
        }
    }
}

void Outbox::moveFormerFile(const fs::path& formerFile) {
    std::error_code error;
    if (!fs::exists(formerFile, error)) {
        return;
    }
    const std::optional<std::string> text = engine::readFile(formerFile);
    if (!text) {
        engine::logWarning("drubo7::backend {} cannot be read, and stays", formerFile.string());
        noteUnreadable(formerFile);
        return;
    }
    // It held one upload a line, so that a cut or a bad byte spoils the line that it falls in alone.
    int damaged = 0;
    bool allKept = true;
    std::size_t start = 0;
    for (std::size_t end = 0; start < text->size(); start = end + 1) {
        // The last line may lack its line break: find then returns npos, min cuts that to the
        // size, and the loop ends after this line.
        end = std::min(text->find('\n', start), text->size());
        std::string line = text->substr(start, end - start);
        // The comma separated the array's elements; without it the line parses as an object of its
        // own.
        if (line.ends_with(',')) {
            line.pop_back();
        }
        if (!line.starts_with("{\"key\"")) {
            // The lines that frame the array and empty lines held no upload, so they are not
            // counted as damage.
            damaged += line.starts_with("{\"uploads\"") || line.starts_with("]}") || line.empty() ? 0 : 1;
        } else if (std::optional<Upload> upload = fromText(std::move(line)); !upload) {
            ++damaged;
        } else if (!contains(upload->key)) {
            // At once, since the older file may go only once they are all safe.
            uploads.push_back({std::move(*upload), nextFileName()});
            Entry& entry = uploads.back();
            entry.unsaved = !engine::replaceFile(folder / entry.fileName, toJson(entry.upload));
            // One failed write is enough to keep the older file. The upload itself stays in the
            // list and can still be sent in this run.
            allKept = !entry.unsaved && allKept;
        }
    }
    if (!allKept) {
        // It keeps what could not be moved for the next run, which finds the moved ones by their keys.
        return;
    }
    if (damaged > 0) {
        engine::logWarning("drubo7::backend {} held {} damaged uploads; it is set aside", formerFile.string(),
                           damaged);
        unreadFiles.damaged += damaged;
        engine::setFileAside(formerFile);
    } else {
        fs::remove(formerFile, error);
    }
}

void Outbox::noteUnreadable(const fs::path& file) {
    // The count goes up each time, but only the first path is kept.
    if (unreadFiles.unreadable++ == 0) {
        unreadFiles.firstUnreadable = file;
    }
}

std::string Outbox::nextFileName() {
    // Number 7 gives "000000000007.json". A number with more digits is not cut, and readFolder
    // sorts by value, so the order holds beyond the padding.
    return fmt::format("{:0{}}{}", nextNumber++, numberDigits, extension);
}

void Outbox::write(Entry& entry, std::function<void()> then) {
    // Counts the writes under way, since they can overlap: setStage soon after add makes it 2, and
    // isBeingSaved stays true until both have reported.
    ++entry.writes;
    // A later run would otherwise send the upload as it was, such as for an account that it no longer belongs
    // to.
    constexpr auto onFailure = engine::DiskWriter::OnFailure::RemoveFile;
    // The text is made now, so later changes to the entry need a write of their own. The call-back
    // carries the key and not a reference, because the entry may be removed before the answer
    // comes.
    writer.replace(
        folder / entry.fileName, toJson(entry.upload), onFailure,
        [self = std::weak_ptr(self), key = entry.upload.key, then = std::move(then)](bool written) {
            // The destructor ends the only lasting owner of self, so a late answer finds nothing
            // to lock and does not touch the outbox.
            const std::shared_ptr<Outbox*> outbox = self.lock();
            if (!outbox) {
                return;
            }
            if (const auto found = (*outbox)->find(key); found != (*outbox)->uploads.end()) {
                --found->writes;
                found->unsaved = !written;
                if (!written) {
                    engine::logWarning("drubo7::backend the upload {} is kept for this run only", key);
                }
            }
            // Runs even when the write failed or the entry has gone, and last, because it may
            // change the list that found points into.
            if (then) {
                then();
            }
        });
}

// Takes away the file alone; dropping the entry from the list is left to the caller.
void Outbox::erase(const Entry& entry) {
    // Without a sync: a removal that a power cut undoes sends an acknowledged upload again, which the server
    // answers without paying it twice.
    writer.remove(folder / entry.fileName);
}

void Outbox::add(Upload upload) {
    const bool held = upload.held;
    upload.held = false;
    uploads.push_back({std::move(upload), nextFileName()});
    Entry& entry = uploads.back();
    write(entry);
    entry.upload.held = held;
}

void Outbox::remove(const std::string& key) {
    // Keys are unique, and a drain takes the oldest: the search ends at once.
    if (const auto found = find(key); found != uploads.end()) {
        // The file goes first, since its name is stored in the entry that the next line destroys.
        erase(*found);
        uploads.erase(found);
    }
}

void Outbox::releaseAll() {
    for (Entry& entry : uploads) {
        // Needs no write, because held is not part of the file.
        entry.upload.held = false;
    }
}

void Outbox::setStage(const std::string& key, int stage) {
    // An unknown key or an unchanged stage costs no disk access.
    if (const auto found = find(key); found != uploads.end() && found->upload.stage != stage) {
        found->upload.stage = stage;
        write(*found);
    }
}

void Outbox::claim(const std::string& key, int playerId, bool byGuest, std::function<void()> claimed) {
    // Only an upload without a player can be claimed. When one is claimed for player 42, its file
    // names 42 from then on, so a later run offers it to no other player.
    if (const auto found = find(key); found != uploads.end() && found->upload.playerId == 0) {
        found->upload.playerId = playerId;
        found->upload.byGuest = byGuest;
        write(*found, std::move(claimed));
    } else if (claimed) {
        claimed();
    }
}

std::deque<Outbox::Entry>::iterator Outbox::find(const std::string& key) {
    return std::ranges::find(uploads, key, keyOf);
}

void Outbox::giveGuestUploadsTo(int playerId, bool toGuest) {
    for (Entry& entry : uploads) {
        // Goes by the byGuest flag, whichever guest the upload names. With toGuest false the flag
        // is cleared and a later merge leaves the upload alone; with true it can be handed on
        // again. Uploads that already name this player are skipped, flag included.
        if (entry.upload.byGuest && entry.upload.playerId != playerId) {
            entry.upload.playerId = playerId;
            entry.upload.byGuest = toGuest;
            write(entry);
        }
    }
}

void Outbox::dropGuestUploads() {
    // The predicate also removes the file. It is called exactly once for each entry, while that
    // entry is still intact.
    std::erase_if(uploads, [&](const Entry& entry) {
        if (!entry.upload.byGuest) {
            return false;
        }
        erase(entry);
        return true;
    });
}

const Upload* Outbox::oldestFor(int playerId) const {
    // New uploads are appended at the end, so the first match is the oldest. The pointer leads
    // into the list and must not be kept past a removal.
    const auto found = std::ranges::find_if(
        uploads, [&](const Entry& entry) { return !entry.upload.held && maySend(entry.upload, playerId); });
    return found == uploads.end() ? nullptr : &found->upload;
}

const Outbox::Entry* Outbox::entryOf(const std::string& key) const {
    const auto found = std::ranges::find(uploads, key, keyOf);
    return found == uploads.end() ? nullptr : &*found;
}

bool Outbox::contains(const std::string& key) const {
    return entryOf(key) != nullptr;
}

std::vector<std::string> Outbox::keys() const {
    std::vector<std::string> found;
    for (const Entry& entry : uploads) {
        found.push_back(entry.upload.key);
    }
    return found;
}

bool Outbox::isUnsaved(const std::string& key) const {
    const Entry* entry = entryOf(key);
    // An unknown key answers false, so false alone does not prove that the upload is on the disk;
    // isBeingSaved has to be asked as well.
    return entry && entry->unsaved;
}

bool Outbox::isBeingSaved(const std::string& key) const {
    const Entry* entry = entryOf(key);
    return entry && entry->writes > 0;
}

Balances Outbox::waitingAidChange(int playerId) const {
    Balances sum;
    for (const Entry& entry : uploads) {
        // Held uploads count too, since holding delays only the sending. Two uploads that change
        // skips by 3 and by -1 add up to 2.
        if (maySend(entry.upload, playerId)) {
            sum = sum + entry.upload.aidChange;
        }
    }
    return sum;
}

} // namespace backend
