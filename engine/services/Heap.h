#pragma once

namespace engine {

// Makes all threads of the process allocate from one heap, so that the memory of one decoded picture serves
// the next. Otherwise each thread keeps what it has freed. For a program to call before it starts a thread.
void useOneHeap();

} // namespace engine
