#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

// The address that the limits of one client count by: an IPv4 address whole, and an IPv6 address by its
// first 64 bits, since one subscriber is usually given at least as many. An IPv4 address in IPv6 form is
// the IPv4 address. Empty for what is no address.
std::string addressGroup(std::string_view address);

// Who sent a request: its peer, unless the peer is a trusted proxy, which says in X-Forwarded-For where the
// request came from. Each proxy adds the address that it was sent from on the right, so the right-most
// address that is not itself a trusted proxy is the client's, and whatever lies to the left of it is the
// client's own say. The header of any other peer is the client's own say too, and counts for nothing.
std::string clientAddress(std::string_view peer, std::string_view forwardedFor,
                          const std::vector<std::string>& trustedProxies);

} // namespace server
