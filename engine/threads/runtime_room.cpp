#include "threads/runtime_room.h"

#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>


bool ADDRESS_ROOM_FOR(std::size_t BYTES) {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY) return true;
    if (BYTES == 0) return true;
    // A reservation without access counts against the limit as every
    // mapping does, and costs no memory.
    void* p = mmap(nullptr, BYTES, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    munmap(p, BYTES);
    return true;
}

int FREE_DESCRIPTORS_UP_TO(int N) {
    int fds[16];
    if (N > 16) N = 16;
    int opened = 0;
    while (opened < N) {
        const int fd = eventfd(0, EFD_CLOEXEC);
        if (fd < 0) break;
        fds[opened++] = fd;
    }
    for (int k = 0; k < opened; ++k) close(fds[k]);
    return opened;
}
