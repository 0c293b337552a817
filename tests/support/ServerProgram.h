#pragma once

#include "support/Program.h"

namespace support {

// The program drubo7-server as a child process.
class ServerProgram : public Program {
public:
    explicit ServerProgram(const std::vector<std::string>& arguments);
    // On a free port, and with no limits per address, since every client of a test comes from one.
    static ServerProgram onDatabase(const std::string& file);

    // Waits until it says where it listens.
    int readPort();
};

} // namespace support
