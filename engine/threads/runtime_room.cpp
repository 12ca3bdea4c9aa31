/*
 * Probes by really taking the resource: a trial mapping for address space, and up to 16
 * descriptors held open together for the count. Both answers are snapshots, which another thread
 * can make stale before the caller acts on them.
 */
#include "threads/runtime_room.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#ifdef ZORVA_TEST_SEAMS
int (*RUNTIME_ROOM_TEST_SEAM_EVENTFD)(unsigned int, int) = nullptr;
int (*RUNTIME_ROOM_TEST_SEAM_OPEN_ROOT)() = nullptr;
#endif

namespace {

int event_counter() {
#ifdef ZORVA_TEST_SEAMS
    if (RUNTIME_ROOM_TEST_SEAM_EVENTFD != nullptr) return RUNTIME_ROOM_TEST_SEAM_EVENTFD(0, EFD_CLOEXEC);
#endif
    return eventfd(0, EFD_CLOEXEC);
}

int root_path() {
#ifdef ZORVA_TEST_SEAMS
    if (RUNTIME_ROOM_TEST_SEAM_OPEN_ROOT != nullptr) return RUNTIME_ROOM_TEST_SEAM_OPEN_ROOT();
#endif
    return open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool no_descriptor_left(int err) { return err == EMFILE || err == ENFILE; }

}  // namespace

bool ADDRESS_ROOM_FOR(std::size_t BYTES) {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY) return true;
    // mmap refuses a length of zero, which would otherwise read as no room.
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
    int failure = 0;
    bool events = true;
    while (opened < N) {
        int fd = events ? event_counter() : root_path();
        if (fd >= 0) {
            fds[opened++] = fd;
            continue;
        }
        failure = errno;
        if (no_descriptor_left(failure)) break;
        if (!events) break;
        // Descriptors already opened stay in the count; the next turn retries the same slot.
        events = false;  // refused by the system: the other kind
    }
    for (int k = 0; k < opened; ++k) close(fds[k]);
    // After a switch to root descriptors that reached N, failure still holds the event counter's
    // error, so the count is tested first. With N = 4, two opened and then EMFILE gives 2.
    if (opened < N && !no_descriptor_left(failure)) return -failure;
    return opened;
}
