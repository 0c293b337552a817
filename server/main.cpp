/*
 * Starts the server from the command line and keeps it up until SIGTERM or SIGINT. main fills one
 * Settings value from defaults and options, checks what the option parser cannot, and hands it to
 * serveUntilSignalled. That blocks the stop signals, raises the descriptor limit, starts the
 * server and then only waits, in that order. Whatever fails on the way ends in a line on stderr
 * and a failing exit code.
 */
#include "Server.h"
#include "Wire/Integers.h"
#include "limits/ClientAddress.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

namespace {

// Takes "HOST:PORT", with an IPv6 host in brackets.
bool readAddress(std::string_view address, server::Settings& settings) {
    // The last colon, since an IPv6 host has colons of its own: "[::1]:8077" gives the host "::1"
    // and the port 8077. An empty host is refused.
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos || colon == 0) {
        return false;
    }
    const std::string_view host = address.substr(0, colon);
    settings.host = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    const auto port = backend::parseInteger<std::uint16_t>(address.substr(colon + 1));
    // A port that does not parse is stored as 0, which would mean any free port, so the result has
    // to be checked before the settings are used.
    settings.port = port.value_or(0);
    return port.has_value();
}

std::string wordListsBesideProgram() {
    std::error_code ignored;
    // The link leads to the running program, so the folder is found from any working directory. If
    // the link cannot be read, the path is empty and the result is "words" in the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "words";
}

int fail(std::string_view reason) {
    fmt::print(stderr, "drubo7-server: {}\n", reason);
    return EXIT_FAILURE;
}

// Each open connection holds a descriptor, and the usual soft limit of 1024 is below a busy day.
void allowAllDescriptors() {
    rlimit limit{};
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server runs with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int serveUntilSignalled(const server::Settings& settings) {
    // Blocked before the server's threads exist, so that they inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    allowAllDescriptors();

    const server::Server::Started started = server::Server::start(settings);
    if (!started.server) {
        return fail(started.error);
    }
    // Printed after the start, when a port given as 0 has been settled.
    fmt::print("listening on {}\n", started.server->url());
    // Output to a pipe or file is buffered in blocks, and the wait below would hold the line back.
    std::fflush(stdout);
    int received = 0;
    // A blocked signal stays pending, so one that came during the start ends the wait at once.
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    std::string address = "127.0.0.1:8077";
    // Set before the options are added, because capture_default_str copies the values of that
    // moment into the help text.
    server::Settings settings{.databaseFile = "drubo7.db", .wordListFolder = wordListsBesideProgram()};

    CLI::App options("The Drubo7 server: accounts, matches, rankings and word lists.");
    options.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    options.add_option("--db", settings.databaseFile, "The database, made when it is missing")
        ->type_name("FILE")
        ->capture_default_str();
    server::AddressLimits& limits = settings.limits;
    // The parser keeps a reference to each limit and writes to it while parsing, so the settings
    // must outlive that.
    const auto addLimit = [&](const char* name, int& limit, const char* what) {
        options.add_option(name, limit, what)
            ->type_name("N")
            ->check(CLI::NonNegativeNumber)
            ->capture_default_str();
    };
    addLimit("--new-accounts-at-once", limits.newAccounts.atOnce,
             "New accounts that one address may make at once");
    addLimit("--new-accounts-an-hour", limits.newAccounts.perHour, "And then each hour");
    addLimit("--sign-ins-at-once", limits.signIns.atOnce,
             "Temporary tokens and sign-ins that one address may have at once");
    addLimit("--sign-ins-an-hour", limits.signIns.perHour, "And then each hour");
    options.add_flag("--no-address-limits", limits.isLifted,
                     "Let every address make and sign in as it likes");
    options
        .add_option("--trusted-proxy", settings.trustedProxies,
                    "A proxy whose X-Forwarded-For header tells the client's address; may be repeated")
        ->type_name("ADDRESS");
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(options, argc, argv);

    if (!readAddress(address, settings)) {
        return fail(fmt::format("--listen wants HOST:PORT, not \"{}\"", address));
    }
    // Checked at the start, as an entry that is no address would otherwise just never match a
    // peer.
    for (const std::string& proxy : settings.trustedProxies) {
        if (server::addressGroup(proxy).empty()) {
            return fail(fmt::format("--trusted-proxy wants an IP address, not \"{}\"", proxy));
        }
    }
    return serveUntilSignalled(settings);
}
