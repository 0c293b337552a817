/*
 * Adds an element to a JSON text by reopening its last bracket, so the text is complete after
 * every call.
 */
#include "protocol/Json.h"

namespace server {

Json& Json::append(std::string_view element) {
    const char closingBracket = written.back();
    written.pop_back();
    // "{}" without its bracket has size 1, so the first element gets no comma.
    if (written.size() > 1) {
        written += ',';
    }
    written += element;
    written += closingBracket;
    return *this;
}

} // namespace server
