/*
 * Holds a table of sample exchanges with the server and brings a client to the point where a given
 * one can be sent. A row gives the action, the state it needs, the call that sends it, the
 * expected request, a good reply and the text RecordingGame should produce. A user of the table
 * calls prepare with the row's needs, then send, then answers the request. The fragments above the
 * table are spliced into several rows, so a change to one of them alters the expectations of each
 * row that uses it.
 */
#include "backend/support/Exchanges.h"

namespace backend {
namespace {

// The server's balances, without braces so that other fields can stand beside them. They come back
// in the expected calls as "balances(900 3 2 1)", in the order stones, skips, hints, solves, and
// those texts are written out by hand, so both must change together. The strings here are built at
// run time in the order they are written: account reads totals, and the table reads them all, so
// none may move below its users.
const std::string totals =
    R"("stones":900, "bonus_skip_count":3, "bonus_hint_count":2, "bonus_solve_count":1)";
// Three different numbers, so that a mix-up of fields shows in the expected "(11 12 13)". The
// multiplayer reply carries on with 14, 15 and 16 for its own counts. The skipped turn leaves
// these fields out of its reply and expects -1 for each.
const std::string counters = R"("max_guessed_word":11, "guessed_percent":12, "max_guessed_anagram":13)";
// The reply to the four requests that sign a player in: by service, as an existing anonymous
// player, as a new one, and by merging. is_new is 0, so no merge is offered. The id 7 is also the
// player that logIn signs in, and the token differs from the "t1" given there.
const std::string account = R"({"user_id":7, "nickname":"Ann", "token":"t2", "is_new":0, )" + totals + "}";
// What the game hears after an anonymous sign-in or a merge. The service sign-in spells out a
// longer list of its own, since it also drops social links and achievements and reports the player
// id.
const std::string signedIn = "balances(900 3 2 1) loadDictionaries";
// The tail of an expected request, including the brace that closes it, so the rows that append it
// open a brace and do not close it. It describes the one word that playWord installs, STOP with
// ids 1 and 2, played and guessed once. That is why guessed is 1 and the other counters are 0; a
// change to playWord has to be repeated here.
const std::string playedWords =
    R"("words_json":[{"word_id":1, "anagram_id":2, "word":"STOP", "skip":0, "hint":0, )"
    R"("solve":0, "guessed":1, "not_guessed":0 }] })";
// Each balance changes by a different amount, two of them downwards, so swapped fields and lost
// signs show up in the request. The single-player request sends the 6 stones, while the
// multiplayer one has no such field. Being a constant at namespace scope, it can be used in the
// table's lambdas without a capture, which matters because send is a plain function pointer and a
// capturing lambda would not convert to one.
constexpr PlayedGame playedGame{
    .time = 30, .score = 120, .change = {.stones = 6, .skips = -1, .hints = -2, .solves = 3}};

// clang-format off
const std::vector<Exchange> exchanges{
    {"get_tmp_token", Needs::Nothing, [](BackEnd& b) { return b.Connect("phone"); },
     "{}", R"({"token":"temporary"})", "login"},
    {"login_by_gp", Needs::Connection, [](BackEnd& b) { return b.loginByGP("A\"n\\n\n", "g1", "push"); },
     R"({ "nickname":"A\"n\\n\u000a", "google_play_id":"g1", "apns_token":"push" })", account,
     "balances(900 3 2 1) logoutFacebook logoutTwitter discardAchievements playerId(7) loggedIn(true) "
     "loadDictionaries"},
    {"login_as_anon", Needs::Connection, [](BackEnd& b) { return b.loginAsAnon("Ann", "push"); },
     R"({"nickname":"Ann", "apns_token":"push"})", account, signedIn},
    {"create_anon", Needs::Connection, [](BackEnd& b) { return b.createAnon("push", "Android"); },
     R"({"apns_token":"push","platform":"Android"})", account, signedIn},
    {"delete_anon", Needs::Login, [](BackEnd& b) { return b.deleteAnon("Guest"); },
     R"({"nickname":"Guest"})", "{}", "loadDictionaries"},
    {"migrate_user", Needs::Connection, [](BackEnd& b) { return b.migrateUser("Guest", 7, "push"); },
     R"({"nickname":"Guest","user_id":7,"apns_token":"push"})", account, signedIn},
    {"link_by_fb", Needs::Login, [](BackEnd& b) { return b.linkByFb({"11", "Ann", "a@b.c", "pic"}); },
     R"({"fb_id":11,"fb_name":"Ann","fb_email":"a@b.c","fb_avatar":"pic"})", R"({"facebook_id":11})", "linked"},
    {"link_by_tw", Needs::Login, [](BackEnd& b) { return b.linkByTw({"022", "Ann", "", "pic"}); },
     R"({"tw_id":22,"tw_name":"Ann","tw_email":"","tw_avatar":"pic"})", R"({"twitter_id":22})", "linked"},

    {"get_random_word", Needs::Connection, [](BackEnd& b) { return b.getRandomWord(); },
     R"({ "language":"en"})", R"({"word":"CAFÉ", "definition":"a bar"})", "word(CAFÉ) meaning(a bar) today"},
    {"get_definition", Needs::Connection, [](BackEnd& b) { return b.getWordDefinition(5); },
     R"({ "word_id":5 })", R"({"definition":"a bar"})", "definition(a bar)"},
    {"get_dictionary", Needs::Connection, [](BackEnd& b) { return b.getDictionary(); },
     R"({ "language":"en", "letters":4 })", "{}", "downloaded(true Dictionary downloaded successfully)",
     R"({"language":"en", "letters":4, "words":"AAAA"})"},
    {"get_leaderboard", Needs::Connection, [](BackEnd& b) { return b.getLeaderboard("en", 20, 10, true); },
     R"({ "language":"en", "offset":20, "count":10, "mp_mode":"all", "time_mode":"week"})",
     R"({"language":"en", "offset":20, "ranks_count":45, "score":1, "rank":2, "leaderboard":[
         {"user_id":3, "score":50, "registration_date":"2020", "nickname":"Bob"},
         {"user_id":4, "score":40, "registration_date":"2021", "nickname":"Eve"}, {"user_id":5},
         {"user_id":6, "score":30, "registration_date":"2022", "nickname":"Kim"}]})",
     "leaderboard([(21 3 50 2020 Bob)(22 4 40 2021 Eve)] -1 -1 45)"},
    {"get_user_statistic", Needs::Connection, [](BackEnd& b) { return b.getUserStatistic(3, "en"); },
     R"({ "user_id":3, "language":"en" })",
     R"({"player_id":3, "nickname":"Bob", "registration_date":"2020", "score":50, "score_average":25,
         "score_best":30, "guessed_count_4":4, "guessed_count_5":5, "guessed_count_6":6, "guessed_count_7":7,
         "rank_week":1, "ranks_count_week":10, "rank_all":2, "ranks_count_all":20})",
     "player(3 Bob 2020 50 25 30 1 10 2 20 4,5,6,7)"},
    {"get_user_gameprogress", Needs::Connection, [](BackEnd& b) { return b.getUserGameProgress(7, "en"); },
     R"({ "player_id":7, "language":"en" })",
     R"({"overall":{"score":9, "time":8, "words":[
           {"word_id":1, "anagram_id":1, "word":"СЛОВО", "guessed":1, "not_guessed":3},
           {"word_id":2, "anagram_id":2, "word":"TOOLARGE", "guessed":1, "not_guessed":0}, 5,
           {"word_id":3, "anagram_id":3, "word":"LOST", "guessed":0, "not_guessed":1},
           {"word_id":4, "anagram_id":4, "word":"SEEN", "guessed":0, "not_guessed":0}]},
         "challenge":{"score":1, "time":2}, "best":{"score":3, "time":4, "words":[]},
         "last":{"score":5, "time":6, "words":[]}})",
     "progress((9 8 0,1,0,0 [(1 СЛОВО)(2 TOOLARGE)] [(3 LOST)]) (-1 -1 -1,-1,-1,-1 [] []) "
     "(3 4 0,0,0,0 [] []) (5 6 0,0,0,0 [] []))"},
    {"send_bonuses", Needs::Login, [](BackEnd& b) { return b.sendBonuses({-1500, 10, 5, 1}); },
     R"({ "stones":-1500, "bonus_skip_count":10, "bonus_hint_count":5, "bonus_solve_count":1 })",
     "{" + totals + "}", "balances(900 3 2 1) bonuses"},
    {"send_achievements", Needs::Login,
     [](BackEnd& b) { return b.sendAchievements({achievements_enum::GameTimeX, achievements_enum::Rate}); },
     R"({ "achievement_names":["game_time_x","rate"] })", R"({"achievements":[]})", "achievements"},
    {"approve_achievement", Needs::Login,
     [](BackEnd& b) { return b.approveAchievement(achievements_enum::WinXMp, 15); },
     R"({"achievement":"win_x_mp","stones":"15"})",
     "{" + totals + R"(, "achievements":[
         {"name":"rate", "stage":1, "stage_count":1, "x_per_stage":[1], "stones_per_stage":[100]}]})",
     "balances(900 3 2 1) approved"},
    {"send_game", Needs::PlayedWord, [](BackEnd& b) { return b.sendGame(playedGame); },
     R"({ "user_id":7, "mp_flag":0, "language":"en", "letters":4, "score":120, "time":30, "stones":6, )"
     R"("bonus_hint_count":-2, "bonus_solve_count":3, "bonus_skip_count":-1, )" + playedWords,
     "{" + totals + ", " + counters + "}", "balances(900 3 2 1) game(11 12 13)"},

    {"get_multiplayer_games", Needs::Login, [](BackEnd& b) { return b.getMultiplayerGames(); }, "{}",
     R"({"games":[{"room_id":1}, null,
         {"room_id":2, "is_your":2, "language":"de", "letters":5, "seed":4294967303, "stage":6, "enemy_id":3,
          "name":"Bob", "avatar":"pic", "bet":40, "play_again":1, "play_turn":0, "waiting":1, "skip":1,
          "close":0, "finish":0}]})",
     "rooms([] [(2 true de 5 7 6 3 Bob pic 40 101100)])"},
    {"get_random_player", Needs::Login, [](BackEnd& b) { return b.getRandomPlayer("Android"); },
     R"({"platform":"Android"})", R"({"user_id":3, "name":"Bob", "avatar_b64":"pic"})", "random(3 Bob pic)"},
    {"get_multiplayer_stones", Needs::Login,
     [](BackEnd& b) { return b.getMultiplayerStones({{11}, {22, SocialNetwork::Twitter}, {33}}); },
     R"({"ids_fb":[11, 33],"ids_tw":[22]})",
     R"({"users":[{"user_id":3, "name":"Bob", "stones":5, "fb_id":18446744073709551615},
         {"user_id":"4", "name":"Eve", "stones":6}, {"user_id":5, "name":"Kim", "stones":7, "tw_id":22}]})",
     "friends[(3 Bob 5 18446744073709551615 0)(5 Kim 7 0 22)]"},
    {"find_user", Needs::Connection, [](BackEnd& b) { return b.findUser("b@c.d", "fb"); },
     R"({ "email":"b@c.d", "type":"fb" })", R"({"user_id":3, "fb_name":"Bob", "fb_avatar":"pic"})",
     "found(3 Bob pic)"},
    {"get_roominfo", Needs::Connection, [](BackEnd& b) { return b.getRoomInfo(2); }, R"({"room_id":2})",
     R"({"room_id":2, "is_creator":0, "enemyId":3, "language":"de", "letters":5, "bet":40, "stage":6,
         "round1":1, "round2":2, "round3":0})",
     "room(2 false 3 de 5 40 6 1,2,0)"},
    {"create_multiplayer_game", Needs::Connection, [](BackEnd& b) { return b.createRoom(3, "de", 5, true, false); },
     R"({"rival_id":3, "language":"de", "letters":5, "rechallenge":1, "friend":0})", R"({"room_id":2})",
     "created(2)"},
    {"start_multiplayer_game", Needs::PlayedWord, [](BackEnd& b) { return b.startMultiplayerGame(2, 4); },
     R"({"room_id":2, "go_to_stage":4})", R"({"rejected":2, "stage":4, "seed":4294967301})", "started(true 4 5)"},
    {"send_multiplayer_game", Needs::PlayedWord,
     [](BackEnd& b) { return b.sendMultiplayerGame(2, 5, 4000000000, playedGame); },
     R"({"room_id":2, "go_to_stage":5, "seed":4000000000, "language":"en", "letters":4, "score":120, "time":30, )"
     R"("bonus_hint_count":-2, "bonus_solve_count":3, "bonus_skip_count":-1, )" + playedWords,
     R"({"rejected":0, "stage":5, "seed":9, "bet":40, "round1":1, "round2":2, "round3":0, "mp_wins":14,
         "rechallenge_count":15, "friendgames_count":16, )" + counters + ", " + totals + "}",
     "balances(900 3 2 1) round((false 5 9) 40 1,2,0 (11 12 13) 14 15 16)"},
    {"send_multiplayer_game", Needs::Login, [](BackEnd& b) { return b.skipMultiplayerGame(2, 5, "de", 6); },
     R"({"room_id":2, "go_to_stage":5, "language":"de", "letters":6, "score":0, "time":0, "bonus_hint_count":0, )"
     R"("bonus_solve_count":0, "bonus_skip_count":0, "words_json":[] })",
     "{" + totals + "}", "balances(900 3 2 1) round((true -1 4294967295) -1 -1,-1,-1 (-1 -1 -1) -1 -1 -1)"},
    {"close_multiplayer_game", Needs::Login, [](BackEnd& b) { return b.closeRoom(2, true); },
     R"({"room_id":2, "is_finish":1})", R"({"is_finish":1, )" + totals + "}", "balances(900 3 2 1) closed(true)"},
};
// clang-format on

} // namespace

// Gives access to the table, which lives as long as the program. The position of a row matters:
// the reply fuzzer picks one by its first byte, so 'A' means the first row and 'B' the second, and
// a row put in between gives saved inputs another request. The action is no unique key, since a
// sent and a skipped multiplayer turn share one.
const std::vector<Exchange>& allExchanges() {
    // The rows also fix how odd replies are read. A seed of 4294967301 is 2^32 + 5 and is expected
    // as 5, its low 32 bits. The leaderboard ends at its first incomplete entry, so Kim is missing
    // there, whereas the list of friends passes over the bad entry and still shows Kim.
    return exchanges;
}

// Expects a newly made client. The needs build on each other: a played word implies a login, and a
// login implies a connection, which logIn makes for itself.
void prepare(Client& client, Needs needs) {
    if (needs == Needs::Connection) {
        client.connect();
    } else if (needs != Needs::Nothing) {
        // Both Login and PlayedWord come through here. The expected send_game request names user
        // 7, which is the player signed in by this call.
        client.logIn();
    }
    // A separate test rather than another branch, because the word comes on top of the login
    // above.
    if (needs == Needs::PlayedWord) {
        client.playWord();
    }
}

} // namespace backend
