/*
 * Acts as the players of the server benchmark: visit() takes two signed-in players through games,
 * a match and some browsing. Their requests all pass through timed(), directly or by way of
 * send(), and that one place waits until a request is due, throws on a refusal and files the time
 * taken under the action's name. The players, the random numbers and the pace belong to the
 * client, and its requests go out one after another. pace() governs only the requests that follow
 * it.
 */
#include "ServerClient.h"

#include "Measures.h"
#include "Wire/Names.h"

#include <algorithm>
#include <thread>

namespace bench {
namespace {

using support::ServerReply;
using support::TestPlayer;

constexpr int gamesPerVisit = 5;
constexpr int wordsPerGame = 12;
constexpr int visitsPerNewcomer = 4;
constexpr auto english = R"("language":"en")";

} // namespace

// The seed does two jobs: it starts the random numbers, so that equal seeds draw alike, and it
// sets where the count of visits begins.
ServerClient::ServerClient(int port, const Population& population, unsigned seed)
    : population(population), random(seed), player(port), rival(port), visits(static_cast<int>(seed)) {}

// With 600 requests 100 ms apart, the last is due 59.9 s after start, and the client gives up 90 s
// after start.
void ServerClient::pace(Clock::time_point start, Clock::duration every, int requests,
                        std::pair<Clock::time_point, Clock::time_point> timedWindow) {
    window = timedWindow;
    nextRequest = start;
    interval = every;
    requestsLeft = requests;
    // However slow the replies come.
    giveUpAt = start + every * requests + std::chrono::seconds(30);
}

void ServerClient::visit() {
    // Two different players, one from each half.
    const int half = population.players / 2;
    // Needs at least two players. With 1,000 players from id 1, player is drawn from 1 to 500 and
    // rival from 501 to 1000.
    signInAs(player, draw(population.firstPlayer, half));
    signInAs(rival, draw(population.firstPlayer + half, half));
    send(player, "get_random_word", english);
    for (int game = 0; game < gamesPerVisit; ++game) {
        playSingleGame();
    }
    playMatch();
    lookAround();
    // A count that begins at 8 brings a newcomer on the first and the fifth visit, one that begins
    // at 1 on the fourth. The newcomer comes last because it takes over player, which the next
    // visit signs in afresh.
    if (visits++ % visitsPerNewcomer == 0) {
        arriveAsNewcomer();
    }
}

ServerReply ServerClient::timed(TestPlayer& sender, const std::function<ServerReply()>& request) {
    Clock::time_point start = Clock::now();
    // A negative count means no pace: such a client neither finishes here nor waits below.
    if (requestsLeft == 0 || (requestsLeft > 0 && start > giveUpAt)) {
        throw Finished();
    }
    if (requestsLeft > 0) {
        --requestsLeft;
        // With requests due every 100 ms, a first reply that takes 250 ms lets the second leave
        // only at 250. It is timed from 100, so its figure includes 150 ms of waiting.
        if (start < nextRequest) {
            std::this_thread::sleep_until(nextRequest);
            start = Clock::now();
        } else {
            // Late because the one before was slow: that wait counts as well.
            start = nextRequest;
        }
        nextRequest += interval;
    }
    // For a late request, start is the time it was due, so it counts if it was due inside the
    // window, even if it leaves after the window's end.
    const bool isTimed = start >= window.first && start < window.second;
    const ServerReply reply = request();
    const double taken = millisecondsSince(start);
    const std::string& action = sender.lastRequest().action;
    // A reply can have error 0 and still report something rejected, so both are looked at. A
    // refused request throws before its time is kept.
    if (reply.error() != 0 || (reply.has("rejected") && reply.number("rejected") != 0)) {
        throw std::runtime_error(
            fmt::format("{} failed with error {}: {}", action, reply.error(), reply.data()));
    }
    if (isTimed) {
        measured[action].push_back(taken);
    }
    return reply;
}

ServerReply ServerClient::send(TestPlayer& sender, const std::string& action, const std::string& members) {
    return timed(sender, [&] { return sender.post(sender.request(action, members)); });
}

void ServerClient::signIn(TestPlayer& sender, const std::string& action, const std::string& members) {
    // The token is requested without a player, so the id of whoever used this sender before has to
    // go first.
    sender.id = 0;
    send(sender, "get_tmp_token", "");
    send(sender, action, members);
}

void ServerClient::signInAs(TestPlayer& sender, int id) {
    signIn(sender, "login_by_gp",
           fmt::format(R"("nickname":"Player{0}","google_play_id":"id-Player{0}")", id));
}

void ServerClient::playSingleGame() {
    const support::PlayedGame game = newGame();
    timed(player, [&] { return player.sendGame(game); });
    // One that each game reaches, so that its records are looked at.
    send(player, "send_achievements", R"("achievement_names":["guess_x_in_45"])");
    send(player, "send_achievements", R"("achievement_names":[])");
    timed(player, [&] { return player.sendBonuses(1, 0, 0, 0); });
    send(player, "get_definition", fmt::format(R"("word_id":{})", game.words[0].id));
}

void ServerClient::playMatch() {
    struct Turn {
        // A reference, so that a turn is made by the client's own player or rival and not by a
        // copy.
        TestPlayer& player;
        int startStage;
        int endStage;
    };
    send(player, "get_random_player", "");
    send(player, "find_user", fmt::format(R"("email":"Player{}","type":"gp")", rival.id));
    const int room =
        send(player, "create_multiplayer_game",
             fmt::format(R"("rival_id":{},{},"letters":4,"rechallenge":0,"friend":1)", rival.id, english))
            .number("room_id");
    // After player's opening turn each side moves twice in a row, until rival makes the last move:
    // three turns each. The stages only rise, and each turn uploads the stage after the one it
    // started with.
    for (const Turn& turn : {Turn{player, 1, 2},
                             {rival, 4, 5},
                             {rival, 6, 7},
                             {player, 9, 10},
                             {player, 11, 12},
                             {rival, 13, 14}}) {
        TestPlayer& mover = turn.player;
        timed(mover, [&] { return mover.lobby(); });
        timed(mover, [&] { return mover.startTurn(room, turn.startStage); });
        timed(mover, [&] { return mover.roomInfo(room); });
        // A round with words claims more real time than passes here between the start of its turn and its
        // upload, so the turn is skipped, as the lobby does.
        timed(mover, [&] { return mover.sendRound(room, turn.endStage, {}); });
    }
    timed(player, [&] { return player.closeRoom(room, true); });
    timed(rival, [&] { return rival.closeRoom(room, true); });
}

void ServerClient::lookAround() {
    for (const char* period : {"week", "all"}) {
        send(player, "get_leaderboard",
             fmt::format(R"({},"offset":{},"count":20,"time_mode":"{}")", english, 20 * draw(0, 5), period));
    }
    send(player, "get_user_statistic", fmt::format(R"("user_id":{},{})", rival.id, english));
    send(player, "get_user_gameprogress", fmt::format(R"("player_id":{},{})", player.id, english));
    send(player, "approve_achievement", R"("achievement":"game_time_x","stones":"100")");
    // A std::string and not a char pointer, because the action's name is joined with + below.
    for (const std::string network : {"fb", "tw"}) {
        send(
            player, "link_by_" + network,
            fmt::format(R"("{0}_id":{1},"{0}_email":"{1}@example.org","{0}_avatar":"")", network, player.id));
    }
    // The list holds 51 ids: the rival, then 50 random ones, among which repeats may occur.
    std::string friends = std::to_string(rival.id);
    for (int count = 0; count < 50; ++count) {
        friends += fmt::format(",{}", draw(population.firstPlayer, population.players));
    }
    send(player, "get_multiplayer_stones", fmt::format(R"("ids_fb":[{}],"ids_tw":[])", friends));
}

void ServerClient::arriveAsNewcomer() {
    for (const char* farewell : {"migrate_user", "delete_anon"}) {
        player.id = 0;
        send(player, "get_tmp_token", "");
        const std::string name =
            fmt::format(R"("nickname":"{}")", send(player, "create_anon", "").text("nickname"));
        for (int letters = backend::minLetters; letters <= backend::maxLetters; ++letters) {
            send(player, "get_dictionary", fmt::format(R"({},"letters":{})", english, letters));
        }
        // A newcomer has had no time to play a game before it signs in elsewhere: the server would refuse
        // one.
        signIn(player, "login_as_anon", name);
        // The anonymous login comes first because the new service id is built from player.id. The
        // text is complete before signIn() sets that id to 0.
        signIn(player, "login_by_gp", fmt::format(R"({},"google_play_id":"id-{}")", name, player.id));
        send(player, farewell, fmt::format(R"({},"user_id":{})", name, player.id));
    }
}

support::PlayedGame ServerClient::newGame() {
    // Scores run from 0 to 110 in tens, as draw(0, 12) gives 0 to 11. The population needs at
    // least twelve words, for the loop ends only with twelve different ones.
    support::PlayedGame game{.score = 10 * draw(0, wordsPerGame)};
    // The server refuses a game that lists a word twice.
    while (game.words.size() < wordsPerGame) {
        const int word = draw(population.firstWord, population.words);
        if (std::ranges::find(game.words, word, &support::PlayedWord::id) == game.words.end()) {
            game.words.push_back({word});
        }
    }
    return game;
}

int ServerClient::draw(int first, int count) {
    // The distribution includes both ends, hence the minus one: draw(0, 5) gives 0 to 4. The count
    // must be at least 1.
    return std::uniform_int_distribution(first, first + count - 1)(random);
}

} // namespace bench
