#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace support {

// The path of one of this build's programs.
std::string builtProgram(const std::string& name);

// A child process. It is killed when this object goes.
class Program {
public:
    Program(const std::string& program, const std::vector<std::string>& arguments);
    Program(const Program&) = delete;
    ~Program();

    // The next line of its standard output or error. Empty once it has ended.
    std::string readLine();
    pid_t processId() const { return process; }
    // Signal 0 only waits. Returns the exit status, or -1 when a signal ended it.
    int finish(int signal);

private:
    pid_t process = 0;
    std::FILE* output = nullptr;
};

} // namespace support
