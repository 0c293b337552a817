#pragma once

#include <string_view>

namespace backend {

// The "error_code" of a reply, or a fault that the client found itself. A server may send any other number.
enum class ErrorCode {
    Missing = -1, // A server error that came without a code.
    NoResponse = 104,
    UnknownRequest = 20100,
    WrongParams = 20101,
    // The upload fits in its player's real time only once more of it has passed: sent later, it is paid.
    RealTimeShort = 20103,
    NoSuchUser = 20201,
    NoPlayedWords = 30100,
    BadReply = 50001,
    WrongAction = 50002,
    EmptyDictionary = 50003,
    MissingDictionary = 50013,
    TooLarge = 80201,
    AvatarTooLarge = 80202,
    WrongParamType = 80401,
    NoAccount = 80500,
    LoginRequired = 80502,
    EmptyNickname = 80506,
    EmptyId = 80507,
    EmptyFacebookId = 80509,
    EmptyTwitterId = 80510,
    WrongDevice = 80511,
    Banned = 80512,
    TooManyFromAddress = 80513, // Of the sign-ins or the new accounts of one address, for a while.
    TooManyChallenges = 80514,  // Open ones that nobody has started.
    DatabaseFailed = 80601,
    NoWords = 80700,
};

// The fixed text of a code, for the log. It begins with a space.
std::string_view errorText(ErrorCode code);

} // namespace backend
