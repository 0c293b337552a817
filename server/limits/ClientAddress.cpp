/*
 * Brings addresses to one spelling and finds whose address a request counts under. Both public
 * functions parse text to bytes and write it back from them, which drops ports, brackets, outer
 * blanks and the IPv6 form of an IPv4 address. clientAddress walks the forwarded header from right
 * to left, and addressGroup cuts an address down to the part that limits count by. Nothing is kept
 * between calls.
 */
#include "limits/ClientAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace server {
namespace {

using Bytes = std::array<std::uint8_t, 16>;

constexpr std::size_t ipv4Size = 4;
constexpr std::size_t groupedIpv6Size = 8;
// What stands before the four IPv4 bytes in an address such as ::ffff:127.0.0.1.
constexpr std::array<std::uint8_t, 12> ipv4InIpv6{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Some proxies write a port after the address, and an IPv6 address then in brackets.
std::string_view withoutPort(std::string_view address) {
    if (address.starts_with('[')) {
        // "[::1]:443" has its bracket at 4, so three characters are taken: "::1".
        return address.substr(1, address.find(']') - 1);
    }
    // A single colon sets off a port. With two or more the text is a bare IPv6 address and stays
    // whole.
    const std::size_t colon = address.find(':');
    if (colon != std::string_view::npos && address.find(':', colon + 1) == std::string_view::npos) {
        return address.substr(0, colon);
    }
    return address;
}

struct Parsed {
    // An IPv4 address uses the first four bytes only. Those behind may be left over from its IPv6
    // form, so compare no more than size.
    Bytes bytes{};
    std::size_t size = 0;
};

std::optional<Parsed> parse(std::string_view text) {
    const std::string address(withoutPort(trimmed(text)));
    Parsed parsed;
    if (inet_pton(AF_INET, address.c_str(), parsed.bytes.data()) == 1) {
        parsed.size = ipv4Size;
        return parsed;
    }
    if (inet_pton(AF_INET6, address.c_str(), parsed.bytes.data()) != 1) {
        return std::nullopt;
    }
    parsed.size = parsed.bytes.size();
    if (std::equal(ipv4InIpv6.begin(), ipv4InIpv6.end(), parsed.bytes.begin())) {
        std::copy_n(parsed.bytes.begin() + ipv4InIpv6.size(), ipv4Size, parsed.bytes.begin());
        parsed.size = ipv4Size;
    }
    return parsed;
}

std::string textOf(const Parsed& parsed) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(parsed.size == ipv4Size ? AF_INET : AF_INET6, parsed.bytes.data(), text.data(), text.size());
    return text.data();
}

bool isTrusted(const Parsed& address, const std::vector<std::string>& trustedProxies) {
    return std::ranges::any_of(trustedProxies, [&](const std::string& trusted) {
        // Compared as bytes, so the spelling in the settings need not match. An entry that does
        // not parse matches nobody.
        const std::optional<Parsed> proxy = parse(trusted);
        return proxy && proxy->size == address.size &&
               std::equal(proxy->bytes.begin(), proxy->bytes.begin() + proxy->size, address.bytes.begin());
    });
}

} // namespace

std::string addressGroup(std::string_view address) {
    std::optional<Parsed> parsed = parse(address);
    if (!parsed) {
        return {};
    }
    if (parsed->size != ipv4Size) {
        // 1:2:3:4:5:6:7:8 becomes 1:2:3:4::/64.
        std::fill(parsed->bytes.begin() + groupedIpv6Size, parsed->bytes.end(), 0);
        return textOf(*parsed) + "/64";
    }
    return textOf(*parsed);
}

std::string clientAddress(std::string_view peer, std::string_view forwardedFor,
                          const std::vector<std::string>& trustedProxies) {
    std::optional<Parsed> sender = parse(peer);
    if (!sender) {
        return std::string(peer);
    }
    // Each step to the left is believed only while the address that told it is a trusted proxy.
    while (isTrusted(*sender, trustedProxies) && !trimmed(forwardedFor).empty()) {
        const std::size_t comma = forwardedFor.rfind(',');
        const std::string_view hop =
            comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
        // Dropping the hop just read is what ends the loop: without a comma nothing is left. With
        // "X, C, P" and only the peer and P trusted, P is read, then C, and X is never looked at.
        forwardedFor = forwardedFor.substr(0, comma == std::string_view::npos ? 0 : comma);
        const std::optional<Parsed> before = parse(hop);
        if (!before) {
            // A proxy writes addresses, so what it added is no address only when it is set up wrong.
            break;
        }
        sender = before;
    }
    return textOf(*sender);
}

} // namespace server
