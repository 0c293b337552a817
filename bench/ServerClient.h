#pragma once

#include "Measures.h"
#include "support/TestPlayer.h"

#include <functional>
#include <map>
#include <random>

namespace bench {

// Milliseconds, by action.
using Timings = std::map<std::string, std::vector<double>>;

// The players and words of the database under test. Player n has the game-service id "id-Player<n>".
struct Population {
    int firstPlayer = 0;
    int players = 0;
    int firstWord = 0; // Of the English words of four letters.
    int words = 0;
};

// A client that plays as people do, without a pause or at a steady pace, and times every request. A refusal
// throws.
class ServerClient {
public:
    // Thrown by a paced client that has sent its share.
    struct Finished {};

    ServerClient(int port, const Population& population, unsigned seed);

    // From now on one request leaves every interval, the first at start, until there have been that many or
    // the time for them is long past. Only those due within the window are timed.
    void pace(Clock::time_point start, Clock::duration interval, int requests,
              std::pair<Clock::time_point, Clock::time_point> timedWindow);

    // Two players sign in, play games and a match, and look around. A newcomer drops by now and then.
    void visit();
    const Timings& timings() const { return measured; }

private:
    support::ServerReply timed(support::TestPlayer& sender,
                               const std::function<support::ServerReply()>& request);
    support::ServerReply send(support::TestPlayer& sender, const std::string& action,
                              const std::string& members);
    void signIn(support::TestPlayer& sender, const std::string& action, const std::string& members);
    void signInAs(support::TestPlayer& sender, int id);
    void playSingleGame();
    void playMatch();
    void lookAround();
    void arriveAsNewcomer();
    support::PlayedGame newGame();
    int draw(int first, int count);

    Population population;
    std::mt19937 random;
    support::TestPlayer player;
    support::TestPlayer rival;
    Timings measured;
    int visits = 0; // From the seed, so that many clients that each make one visit are not all newcomers.
    Clock::time_point nextRequest;
    Clock::time_point giveUpAt;
    std::pair<Clock::time_point, Clock::time_point> window{Clock::time_point::min(),
                                                           Clock::time_point::max()};
    Clock::duration interval{};
    int requestsLeft = -1; // None, for a client without a pace.
};

} // namespace bench
