#pragma once

#include "support/Program.h"

namespace support {

// The program drubo7-server as a child process.
class ServerProgram : public Program {
public:
    explicit ServerProgram(const std::vector<std::string>& arguments);
    // On a free port.
    static ServerProgram onDatabase(const std::string& file);

    // Waits until it says where it listens.
    int readPort();
};

} // namespace support
