// The execution-time lines of the whole run and of one loading.
#include "fileio/clock.h"
#include "threads/processors.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "report/run_time.h"
#include "threads/thread_start.h"

#include <string>

namespace {

// The label is 24 characters, exactly the A24 field of the layouts, so its colon lines up with
// those of the other time and processor lines.
constexpr const char* TIME_LABEL = "     Execution Time    :";

// Takes a duration in seconds and picks the layout by its size, so that leading units that would
// be zero are left out. 0.25 gives 250 ms; 3725.5 gives 1 hr, 2 min, 5 sec and 500 ms.
void write_execution_time(double t) {
    const int s = static_cast<int>(t);                   // whole seconds, truncated
    // Truncated like the seconds, not rounded, so the fraction of a non-negative time stays within
    // 0 to 999 and never shows as 1000 ms.
    const int ms = static_cast<int>((t - s) * 1000.0);   // whole milliseconds of the fraction
    if (t < 1.0) {
        WRITE_LAYOUT(RUNTIME_FILE, "(A24,I5,A3)", TIME_LABEL, static_cast<int>(t * 1000.0), " ms");
    } else if (t < 60.0) {
        WRITE_LAYOUT(RUNTIME_FILE, "(A24,I5,A4,I5,A3)", TIME_LABEL, s, " sec", ms, " ms");
    } else if (t < 3600.0) {
        WRITE_LAYOUT(RUNTIME_FILE, "(A24,I5,A4,I5,A4,I5,A3)", TIME_LABEL, s / 60, " min", s % 60, " sec", ms,
                     " ms");
    } else {
        // Minutes left after the whole hours: for s = 3725, 62 - 60 * 1 = 2.
        WRITE_LAYOUT(RUNTIME_FILE, "(A24,I8,A3,I5,A4,I5,A4,I5,A3)", TIME_LABEL, s / 3600, " hr",
                     s / 60 - 60 * (s / 3600), " min", s % 60, " sec", ms, " ms");
    }
}

void write_processors(int used) {
    WRITE_LAYOUT(RUNTIME_FILE, "(A24,I3,A1,I2)", "     Number Processors :", used, "/",
                 CURRENT_LOADING_CONTROL.AVAILABLE_THREADS);
}

}  // namespace

void WRITE_RUN_TIME() {
    // The value is printed as it stands, with no clock reading subtracted here, so it must already
    // hold elapsed seconds when this is called.
    write_execution_time(CURRENT_LOADING_CONTROL.RUN_START_TIME);
    write_processors(CURRENT_LOADING_CONTROL.THREADS_USED_MAX);
}

// MODE 0 reports the loading just run, with its split into three parts; any other value writes the
// same whole-run lines as WRITE_RUN_TIME.
void WRITE_LOADING_TIME(const int& MODE) {
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    if (MODE == 0) {
        write_execution_time(c.LOADING_ELAPSED);
        write_processors(c.THREADS_USED);
        // The serial part is the remainder, stored as well as printed, so the other three times
        // must be final by now: 10.0 elapsed, 6.5 parallel and 0.5 print leave 3.0.
        c.SERIAL_TIME = c.LOADING_ELAPSED - c.PARALLEL_TIME - c.PRINT_TIME;
        WRITE_LAYOUT(RUNTIME_FILE, "(A24,F10.3,A4)", "     Serial processing :", c.SERIAL_TIME, " sec");
        WRITE_LAYOUT(RUNTIME_FILE, "(A24,F10.3,A4)", "     Paral. processing :", c.PARALLEL_TIME, " sec");
        WRITE_LAYOUT(RUNTIME_FILE, "(A24,F10.3,A4)", "     Print. processing :", c.PRINT_TIME, " sec");
    } else {
        write_execution_time(c.RUN_START_TIME);
        write_processors(c.THREADS_USED_MAX);
    }
}

void WRITE_THREAD_REQUEST_NOTE() {
    const int request = THREADS_REQUEST();
    const WorkerStart& start = RUN_WORKER_START();
    // One note for what lowered the processors the run takes: a request
    // beyond the machine, a team cut to the room left, or both.
    std::string note;
    if (request > 0) {
        const int machine = MACHINE_PROCS();
        if (request > machine) {
            note = "NOTE: " + std::to_string(request) + " PROCESSORS REQUESTED, THIS MACHINE HAS " +
                   std::to_string(machine);
        }
    }
    if (start.PROCESSORS < start.PROCESSORS_WANTED) {
        // The second cause opens the note or continues it after the first. With 16 requested, 8 in
        // the machine and 6 of 8 obtained, both appear, joined by a semicolon, and the note ends
        // with THE RUN TAKES 6.
        note += note.empty() ? "NOTE: " : "; ";
        note += start.THREADS_REFUSED ? "THE SYSTEM GAVE THREADS FOR " : "THE ADDRESS SPACE LEFT HOLDS THREADS FOR ";
        note += std::to_string(start.PROCESSORS);
        note += " OF THE ";
        note += std::to_string(start.PROCESSORS_WANTED);
        note += " PROCESSORS";
    }
    // With neither cause present nothing is written, not even a blank line.
    if (note.empty()) return;
    note += ": THE RUN TAKES " + std::to_string(start.PROCESSORS);
    WRITE_LAYOUT(RUNTIME_FILE, "(5X,A,/)", note);
}
