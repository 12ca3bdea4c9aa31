// Control values of the loading being analysed, with the timing and thread
// words of the run.
// Reads: none; writes: none. Holds: CURRENT_LOADING_CONTROL.
#pragma once

struct CurrentLoadingControl {
    // The loading being analysed: its index among the load cases, or among
    // the load combinations during those.
    int CURRENT_CASE_INDEX = 0;
    int CURRENT_STIFFNESS_OPTION = 0;
    int LEVEL_COUNT = 0;
    int PRINT_OPTION = 0;
    int PRINT_EVERY = 0;
    int MAX_CAP_ITER = 0;
    int MAX_PILE_ITER = 0;
    int REQUESTED_THREADS = 0;  // 0 = chosen from the processors
    int LOADING_STATIC = 0;     // 1 static loading, other values cyclic
    int ALT_TOL_FLAG = 0;
    int AXIAL_VARIATION_FLAG = 0;
    int EI_PREVIOUS_FLAG = 0;
    double CYCLES = 1.0;  // at least 1 (LOADING_CYCLE_COUNT), also before any loading is set
    double TOL_CAP_MOVEMENT = 0.0;
    double TOL_PILE_DEFLECTION = 0.0;
    double LOAD_INCREMENT = 0.0;
    double MIN_LOAD_INCREMENT = 0.0;
    double ALT_TOL_DISP = 0.0;
    double ALT_TOL_ROT = 0.0;

    // Timing, in seconds.
    double LOADING_ELAPSED = 0.0;  // wall clock at the start, then the seconds of the last loading
    double RUN_START_TIME = 0.0;   // wall clock at the start, then the seconds of the whole run
    double ELAPSED_BEFORE = 0.0;
    double PARALLEL_TIME = 0.0;
    double SERIAL_TIME = 0.0;
    double PRINT_TIME = 0.0;

    // Threads.
    int AVAILABLE_THREADS = 0;  // what the threading runtime offers, taken once per run
    int THREADS_USED = 0;
    int THREADS_USED_MAX = 0;
};

extern CurrentLoadingControl CURRENT_LOADING_CONTROL;

// The number of load cycles a loading counts, from the number it gives:
// fewer than one (none given, or a negative number) counts as one, so that
// the cyclic curves never take the logarithm of a number below one. Applied
// once where the control of a loading is set for its analysis; the p-y
// generators only read CYCLES.
inline double LOADING_CYCLE_COUNT(double GIVEN) { return GIVEN >= 1.0 ? GIVEN : 1.0; }
