/*
 * Starts a child process with its output and errors joined in one pipe, reads that by lines, and
 * reaps the child. process holds the id until finish has waited for it, then 0, which tells the
 * destructor whether a child is left to kill.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace support {

std::string builtProgram(const std::string& name) {
    return DRUBO7_BUILD_FOLDER "/" + name;
}

Program::Program(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), program);
    // argv points into words, so words must be complete before this loop and unchanged until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    // The child inherits neither end under its original number; the copies made as its output and
    // error stay open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, reading would not end with the child.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot run " + words[0]);
    }
    output = fdopen(ends[0], "r");
}

Program::~Program() {
    if (process != 0) {
        finish(SIGKILL);
    }
    std::fclose(output);
}

// The line break is kept, so a blank line differs from the end. Lines over 1023 characters come in
// pieces.
std::string Program::readLine() {
    std::array<char, 1024> line{};
    return std::fgets(line.data(), line.size(), output) ? line.data() : "";
}

int Program::finish(int signal) {
    // Needed because kill with process 0 would signal the test's own process group.
    if (process == 0) {
        throw std::logic_error("the program has ended already");
    }
    kill(process, signal);
    int status = 0;
    waitpid(process, &status, 0);
    process = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace support
