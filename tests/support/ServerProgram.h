#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace support {

// The program drubo7-server as a child process. It is killed when this object goes.
class ServerProgram {
public:
    explicit ServerProgram(const std::vector<std::string>& arguments);
    // On a free port.
    static ServerProgram onDatabase(const std::string& file);
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram();

    // The next line of its standard output or error. Empty once it has ended.
    std::string readLine();
    // Waits until it says where it listens.
    int readPort();
    pid_t processId() const { return process; }
    // Signal 0 only waits. Returns the exit status, or -1 when a signal ended it.
    int finish(int signal);

private:
    pid_t process = 0;
    std::FILE* output = nullptr;
};

} // namespace support
