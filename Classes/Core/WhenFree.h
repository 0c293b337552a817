#pragma once

#include <functional>

// The server client refuses a request while another is in flight. This runs the task at once, or else in the
// first frame in which the client is free. The task may outlive the screen that gave it.
void whenBackEndIsFree(std::function<void()> task);
