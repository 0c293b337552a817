/*
 * Maps the number of an error code to a fixed log text through one switch. The texts are string
 * literals, so the returned views stay valid for as long as the program runs. Several codes share
 * a text, such as 50001 and 80100, so a log that needs the exact cause must print the number as
 * well.
 */
#include "Wire/ErrorCode.h"

namespace backend {

std::string_view errorText(ErrorCode code) {
    // Switching on the number allows cases that have no enumerator, such as 20102 or 80503. A code
    // without a case, whether an unlisted number from a server or an enumerator such as Missing,
    // ends in the default, so a text comes back for any value.
    switch (static_cast<int>(code)) {
    case 0: return " no error";
    case 104: return " server not response";
    case 20100: return " unknown request";
    case 20101: return " wrong params in request";
    case 20102: return " request is not exist";
    case 20103: return " not enough real time yet";
    case 20201: return " user not exist";
    case 20202: return " user is exist";
    case 20203: return " empty password";
    case 20204: return " empty email";
    case 20205: return " invalid email";
    case 20206: return " password contain special chars";
    case 20207: return " this operation require token";
    case 30100: return " system error";
    case 50001: return " bad server response";
    case 50002: return " bad server response";
    case 80100: return " bad server response";
    case 80101: return " bad server response";
    case 80102: return " no data in server response";
    case 80201: return " to large encrypted section";
    case 80202: return " to large avatar size";
    case 80301: return " too long password";
    case 80302: return " too short password";
    case 80303: return " password contain special chars";
    case 80401: return " wrong param type";
    case 80500: return " no accaunt";
    case 80501: return " user is exist";
    case 80502: return " this operation require token. please login";
    case 80503: return " wrong password";
    case 80504: return " password is empty";
    case 80505: return " email is empty";
    case 80506: return " nickname is empty";
    case 80507: return " id is empty";
    case 80508: return " please type correct email";
    case 80509: return " facebook id is empty";
    case 80510: return " twitter id is empty";
    case 80511: return " wrong device token";
    case 80512: return " YOU ARE BANNED IN THIS APP";
    case 80514: return " too many open challenges";
    case 80600: return " internal server error/bd connection fail";
    case 80601: return " internal server error/bd execute fail";
    case 80700: return " wrong game token/ can not load words from server";
    default: return " unknown error";
    }
}

} // namespace backend
