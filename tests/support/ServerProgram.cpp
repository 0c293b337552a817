/*
 * Starts the server's binary as a child process and learns its port from the line it prints.
 */
#include "support/ServerProgram.h"

#include <stdexcept>

namespace support {

ServerProgram::ServerProgram(const std::vector<std::string>& arguments)
    : Program(builtProgram("drubo7-server"), arguments) {}

ServerProgram ServerProgram::onDatabase(const std::string& file) {
    return ServerProgram({"--listen", "127.0.0.1:0", "--db", file, "--no-address-limits"});
}

int ServerProgram::readPort() {
    const std::string line = readLine();
    if (!line.starts_with("listening on http://")) {
        throw std::runtime_error("the server said: " + line);
    }
    return std::stoi(line.substr(line.rfind(':') + 1));
}

} // namespace support
