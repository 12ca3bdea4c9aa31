// The probe of the descriptors the threading runtime's start needs: only a
// lack of descriptors is told as one; a system that refuses event counters
// (a filter of system calls) is probed another way, and a failure of both
// ways is told as what it is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include "threads/runtime_room.h"

namespace {

int g_event_error = 0;  // 0: a descriptor of the system's own
int g_root_error = 0;

int fake_eventfd(unsigned int, int) {
    if (g_event_error == 0) return dup(2);
    errno = g_event_error;
    return -1;
}

int fake_open_root() {
    if (g_root_error == 0) return dup(2);
    errno = g_root_error;
    return -1;
}

TEST(RuntimeRoom, OnlyALackOfDescriptorsCountsAsNoneLeft) {
    struct Case {
        int event_error, root_error;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 3},              // event counters
        {EMFILE, 0, 0},         // none left to the process
        {ENFILE, 0, 0},         // none left to the system
        {ENOSYS, 0, 3},         // no event counters here: the other kind
        {EPERM, 0, 3},          // refused by a filter: the other kind
        {EPERM, EMFILE, 0},     // the other kind: none left
        {EPERM, EACCES, -EACCES},  // neither kind: the system's reason
        {ENOSYS, EPERM, -EPERM},
    };
    RUNTIME_ROOM_TEST_SEAM_EVENTFD = fake_eventfd;
    RUNTIME_ROOM_TEST_SEAM_OPEN_ROOT = fake_open_root;
    for (const Case& c : cases) {
        g_event_error = c.event_error;
        g_root_error = c.root_error;
        EXPECT_EQ(FREE_DESCRIPTORS_UP_TO(3), c.expected) << c.event_error << " " << c.root_error;
    }
    RUNTIME_ROOM_TEST_SEAM_EVENTFD = nullptr;
    RUNTIME_ROOM_TEST_SEAM_OPEN_ROOT = nullptr;
    EXPECT_EQ(FREE_DESCRIPTORS_UP_TO(1), 1);
}

}  // namespace
