/*
 * Plays the part of the game towards a server: builds the requests, encrypts them, posts them and
 * reads the replies. Every action ends in post(), which remembers the request and takes over a new
 * token or user id from the reply, so the order of calls matters: each request is built with what
 * the replies before it left behind. Games also let their playing time pass before the upload, if
 * the player has a way to do so, and rounds carry the seed remembered for their room.
 */
#include "support/TestPlayer.h"

#include "Wire/Cipher.h"
#include "Wire/Names.h"
#include "Wire/PlayTimes.h"

#include <fmt/format.h>
#include <httplib.h>
#include <rapidjson/document.h>

namespace support {
namespace {

const backend::Cipher& cipher() {
    static const backend::Cipher shared(backend::sharedKey().value());
    return shared;
}

// Takes one step for each part of the path. For "games/0/stage" it goes to the member games, its
// element 0 and that element's member stage. The first step that finds nothing ends the loop with
// null. Within an array a step must be a number, or std::stoi throws. The result points into the
// root and lives no longer than that.
const rapidjson::Value* follow(const rapidjson::Value& root, const std::string& path) {
    const rapidjson::Value* value = &root;
    std::istringstream steps(path);
    for (std::string step; value && std::getline(steps, step, '/');) {
        if (value->IsArray()) {
            const auto index = static_cast<rapidjson::SizeType>(std::stoi(step));
            value = index < value->Size() ? &(*value)[index] : nullptr;
        } else {
            value = value->IsObject() && value->HasMember(step.c_str()) ? &(*value)[step.c_str()] : nullptr;
        }
    }
    return value;
}

// Gives members without the outer braces, so that callers can put their own before them. The
// upload key brings its own leading comma, and so leaves no trace when it is empty.
std::string gameMembers(const PlayedGame& game) {
    std::vector<std::string> words;
    for (const PlayedWord& word : game.words) {
        words.push_back(fmt::format(R"({{"word_id":{},"guessed":{},"not_guessed":{}}})", word.id,
                                    word.guessed, word.missed));
    }
    const std::string key =
        game.uploadKey.empty() ? "" : fmt::format(R"(,"upload_key":"{}")", game.uploadKey);
    return fmt::format(R"("language":"{}","letters":{},"score":{},"time":{},"bonus_skip_count":{},)"
                       R"("bonus_hint_count":{},"bonus_solve_count":{},"words_json":[{}]{})",
                       game.language, game.letters, game.score, game.seconds, game.skips, game.hints,
                       game.solves, fmt::join(words, ","), key);
}

} // namespace

// Defined here, so that the header needs no JSON library. The lookup takes the type test as a
// member pointer; a missing path, a value of another type and a reply without data all throw, with
// the error code and the data in the message.
struct ServerReply::Parsed {
    static const rapidjson::Value& at(const ServerReply& reply, const std::string& path,
                                      bool (rapidjson::Value::*isOfType)() const) {
        const rapidjson::Value* value = reply.parsed ? follow(reply.parsed->data, path) : nullptr;
        if (!value || !(value->*isOfType)()) {
            throw std::runtime_error(
                fmt::format("no {} in the reply (error {}) {}", path, reply.errorCode, reply.dataText));
        }
        return *value;
    }

    rapidjson::Document data;
};

ServerReply::ServerReply(const std::string& body) {
    rapidjson::Document envelope;
    envelope.Parse(body.c_str());
    // An error wins: the data is then not read, and has() is false for every path. With neither an
    // error nor data the code stays noAnswer, as it does for data that is not valid JSON. A body
    // that cannot be parsed leaves the envelope null, so no path is found in it.
    if (const rapidjson::Value* code = follow(envelope, "errors/0/error_code")) {
        errorCode = code->GetInt();
    } else if (const rapidjson::Value* encrypted = follow(envelope, "data_encrypted")) {
        dataText = cipher().decrypt(encrypted->GetString());
        const auto document = std::make_shared<Parsed>();
        errorCode = document->data.Parse(dataText.c_str()).HasParseError() ? noAnswer : 0;
        parsed = document;
    }
    // Looked for in either case, since the word list lies outside the encrypted data.
    if (const rapidjson::Value* words = follow(envelope, "data_public/words")) {
        wordListText = cipher().decrypt(words->GetString());
    }
}

bool ServerReply::has(const std::string& path) const {
    return parsed && follow(parsed->data, path);
}

int ServerReply::number(const std::string& path) const {
    return Parsed::at(*this, path, &rapidjson::Value::IsInt).GetInt();
}

std::string ServerReply::text(const std::string& path) const {
    return Parsed::at(*this, path, &rapidjson::Value::IsString).GetString();
}

int ServerReply::size(const std::string& path) const {
    return static_cast<int>(Parsed::at(*this, path, &rapidjson::Value::IsArray).Size());
}

TestPlayer::TestPlayer(int port, std::string deviceId) : deviceId(std::move(deviceId)) {
    // The HTTP library's client would end the test when it writes to a server that has gone.
    std::signal(SIGPIPE, SIG_IGN);
    connectTo(port);
}

double PlayedGame::realSeconds() const {
    namespace playTimes = backend::playTimes;
    // The clock's seconds, and on top the time for which words stop it. A word guessed twice and
    // missed once adds two stops for a found word and one for a wrong one. The member needs
    // "this", because the local variable hides it.
    double seconds = this->seconds + playTimes::startAndEnd(letters);
    for (const PlayedWord& word : words) {
        seconds += word.guessed * playTimes::foundWordStops(letters) +
                   word.missed * playTimes::wrongWordStops(letters);
    }
    return seconds;
}

TestPlayer TestPlayer::signedIn(int port, const std::string& nickname) {
    TestPlayer player(port, "device-" + nickname);
    const std::string members = fmt::format(R"("nickname":"{0}","google_play_id":"id-{0}")", nickname);
    // Reading the id throws when the sign-in was refused, so a player who is returned has one.
    player.id = player.signIn("login_by_gp", members).number("user_id");
    return player;
}

// This and the destructor are defined here because the header only declares httplib::Client, and
// its unique_ptr needs the whole type to delete it.
TestPlayer::TestPlayer(TestPlayer&&) noexcept = default;

TestPlayer::~TestPlayer() = default;

void TestPlayer::connectTo(int port) {
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_read_timeout(std::chrono::minutes(1));
}

ServerReply TestPlayer::signIn(const std::string& action, const std::string& members) {
    // Without an id, neither request sends a user id. The temporary token is stored by post(), so
    // the sign-in must be built after that reply, or it would carry the old token.
    id = 0;
    send("get_tmp_token", "");
    return post(request(action, members));
}

server::Request TestPlayer::request(const std::string& action, const std::string& members) const {
    const std::string json = "{" + members + "}";
    // Linking actions send their JSON openly in data_public and leave data_encrypted empty. All
    // others encrypt it and send an empty public object.
    const bool isPublic = action.starts_with("link_by_");
    return {.action = action,
            .token = token,
            .userId = id == 0 ? "" : std::to_string(id),
            .deviceId = deviceId,
            .body = fmt::format(R"({{"data_encrypted":"{}", "data_public":{}}})",
                                isPublic ? "" : cipher().encrypt(json), isPublic ? json : "{}"),
            .forwardedFor = forwardedFor};
}

ServerReply TestPlayer::post(const server::Request& request) {
    // A copy with the headers as given, so that a test can look at the request or post it again.
    last = request;
    httplib::Headers headers{{"token", last.token},
                             {"userid", last.userId},
                             {"deviceid", last.deviceId},
                             {"X-Forwarded-For", last.forwardedFor}};
    // An empty value means that the header is not sent at all, as with the user id of a player who
    // is not signed in.
    std::erase_if(headers, [](const auto& header) { return header.second.empty(); });
    const httplib::Result result = client->Post(fmt::format("{}/{}/", backend::apiPath, last.action), headers,
                                                last.body, "application/json");
    // A failed connection and any status but 200 give the default reply, whose error is noAnswer.
    const ServerReply reply = result && result->status == 200 ? ServerReply(result->body) : ServerReply();
    if (reply.has("token")) {
        token = reply.text("token");
    }
    // The member is_new marks the reply as one that names the player, whose id the next requests
    // then carry.
    if (reply.has("is_new")) {
        id = reply.number("user_id");
    }
    return reply;
}

ServerReply TestPlayer::sendBonuses(int stones, int skips, int hints, int solves) {
    return send("send_bonuses",
                R"("stones":{},"bonus_skip_count":{},"bonus_hint_count":{},"bonus_solve_count":{})", stones,
                skips, hints, solves);
}

ServerReply TestPlayer::sendGame(const PlayedGame& game) {
    // The time must pass first, so that the server's clock has moved on when the upload arrives.
    play(game);
    return send("send_game", R"("user_id":{},{})", id, gameMembers(game));
}

int TestPlayer::createRoom(int rivalId, int letters, bool isRechallenge, bool isFriend) {
    // The format {:d} writes a bool as 0 or 1. When the reply has no room id, number() throws.
    return send("create_multiplayer_game",
                R"("rival_id":{},"language":"en","letters":{},"rechallenge":{:d},"friend":{:d})", rivalId,
                letters, isRechallenge, isFriend)
        .number("room_id");
}

ServerReply TestPlayer::startTurn(int room, int stage) {
    ServerReply reply = send("start_multiplayer_game", R"("room_id":{},"go_to_stage":{})", room, stage);
    // A rejected start keeps the seed known before. A reply with a seed must also say whether it
    // was rejected, or number() throws.
    if (reply.has("seed") && reply.number("rejected") == 0) {
        turnSeeds[room] = reply.number("seed");
    }
    return reply;
}

ServerReply TestPlayer::sendRound(int room, int stage, const PlayedGame& game) {
    play(game);
    // As the game does: a skipped turn has no words and no seed, and a round the seed of the turn that the
    // player started, or else of the room as it stands.
    if (game.words.empty()) {
        return send("send_multiplayer_game", R"("room_id":{},"go_to_stage":{},{})", room, stage,
                    gameMembers(game));
    }
    if (!turnSeeds.contains(room)) {
        const ServerReply info = roomInfo(room);
        // Remembered like the seed of a started turn, so later rounds in this room use it again
        // until startTurn() replaces it. A room without a seed gives 0.
        turnSeeds[room] = info.has("seed") ? info.number("seed") : 0;
    }
    return send("send_multiplayer_game", R"("room_id":{},"go_to_stage":{},"seed":{},{})", room, stage,
                turnSeeds[room], gameMembers(game));
}

void TestPlayer::play(const PlayedGame& game) {
    // A skipped turn takes no time.
    if (letTimePass && !game.words.empty()) {
        letTimePass(game.realSeconds());
    }
}

ServerReply TestPlayer::closeRoom(int room, bool isFinish) {
    return send("close_multiplayer_game", R"("room_id":{},"is_finish":{:d})", room, isFinish);
}

} // namespace support
