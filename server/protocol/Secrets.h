#pragma once

#include <string>
#include <string_view>

namespace server {

// Unguessable: 128 random bits in hex.
std::string newSecret();
// Unguessable too. Both ends are included.
int randomBetween(int least, int most);
// SHA-256 in hex: the form in which a credential is stored.
std::string hashOf(std::string_view text);

} // namespace server
