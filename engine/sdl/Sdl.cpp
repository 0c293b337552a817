/*
 * Points the process's standard error at /dev/null while the object lives, unless logging is
 * verbose, and restores it from a saved duplicate afterwards.
 */
#include "sdl/Sdl.h"

#include "services/Log.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {

MutedErrorStream::MutedErrorStream() {
    if (isLogVerbose()) {
        return;
    }
    original = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

MutedErrorStream::~MutedErrorStream() {
    if (original >= 0) {
        ::dup2(original, STDERR_FILENO);
        ::close(original);
    }
}

} // namespace engine::sdl
