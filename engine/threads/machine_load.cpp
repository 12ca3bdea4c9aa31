#include "threads/machine_load.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// The threads of other work found at the last reading (-1: none could be
// read), and when, and those of the reading before it (-1: none, or read
// too long before); one loop at a time reads and writes them.
Clock::time_point g_read_at{};
int g_others = -1;
int g_others_before = -1;
bool g_read_once = false;

// The system's count of runnable threads now, or -1 when it cannot be read
// (no /proc, no descriptor left). No allocation: a read into a buffer on the
// stack.
int read_runnable() {
    const int fd = ::open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char text[128];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return -1;
    return RUNNABLE_IN_LOADAVG(text, int(n));
}

int online_processors() {
    static const int online = [] {
        const long n = sysconf(_SC_NPROCESSORS_ONLN);
        return n > 0 ? int(n) : 1;
    }();
    return online;
}

}  // namespace

int RUNNABLE_IN_LOADAVG(const char* TEXT, int LENGTH) {
    // The fourth field: skip three fields and their spaces.
    int i = 0;
    for (int field = 0; field < 3; ++field) {
        while (i < LENGTH && TEXT[i] != ' ') ++i;
        while (i < LENGTH && TEXT[i] == ' ') ++i;
    }
    int value = 0;
    int digits = 0;
    while (i < LENGTH && TEXT[i] >= '0' && TEXT[i] <= '9' && digits < 9) {
        value = 10 * value + (TEXT[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || i >= LENGTH || TEXT[i] != '/') return -1;
    return value;
}

int IDLE_PROCESSORS_BESIDE_US(int OWN_RUNNING) {
#ifdef ZORVA_TEST_SEAMS
    if (const char* s = std::getenv("ZORVA_IDLE_PROCS"); s && *s) {
        char* end = nullptr;
        const long v = std::strtol(s, &end, 10);
        if (*end == '\0' && v >= 0 && v < 1 << 20) return int(v);
    }
#endif
    const Clock::time_point now = Clock::now();
    if (!g_read_once || now - g_read_at > std::chrono::microseconds(LOAD_SAMPLE_US)) {
        const bool recent = g_read_once && now - g_read_at <= std::chrono::microseconds(LOAD_MEMORY_US);
        g_others_before = recent ? g_others : -1;
        const int runnable = read_runnable();
        g_others = runnable < 0 ? -1 : std::max(0, runnable - std::max(OWN_RUNNING, 1));
        g_read_at = now;
        g_read_once = true;
    }
    return IDLE_PROCESSORS_OF(online_processors(), g_others, g_others_before);
}

int IDLE_PROCESSORS_OF(int PROCS, int OTHERS, int OTHERS_BEFORE) {
    if (OTHERS < 0) return PROCS;
    // The calling thread takes one processor.
    const int now = std::max(PROCS - OTHERS - 1, 0);
    if (OTHERS_BEFORE < 0) return now;
    const int before = std::max(PROCS - OTHERS_BEFORE - 1, 0);
    return std::min(now, before) == 0 ? 0 : std::max(now, before);
}
