#include "fileio/run_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {
// Written by the calling thread before the run's threads start, read by any.
std::atomic<int> g_folder{-1};
}  // namespace

int RUN_DIRECTORY_TAKE() {
    RUN_DIRECTORY_RELEASE();
    // A path descriptor: the folder needs no read permission, only the
    // search permission that using relative paths in it needs anyway.
    const int fd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno != 0 ? errno : EIO;
    g_folder.store(fd);
    return 0;
}

void RUN_DIRECTORY_RELEASE() {
    const int fd = g_folder.exchange(-1);
    if (fd >= 0) ::close(fd);
}

int RUN_DIRECTORY_FD() {
    const int fd = g_folder.load(std::memory_order_relaxed);
    return fd >= 0 ? fd : AT_FDCWD;
}
