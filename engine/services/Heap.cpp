/*
 * Limits glibc's malloc to one arena, which the threads then share.
 */
#include "services/Heap.h"

#include <malloc.h>

namespace engine {

void useOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

} // namespace engine
