// Wall clock and the local date and time.
// Reads: none; writes: none.
#pragma once

// Seconds of the wall clock of the threading runtime (read without starting
// the runtime).
double WALL_CLOCK();

struct LocalDateTime {
    int year, month, day, hour, minute, second;
};
// The local date and time; the environment variable ZORVA_DATE_TIME
// ("YYYY MM DD hh mm ss") fixes it for tests.
LocalDateTime LOCAL_DATE_TIME();
