// Unit numbers of the run files and the record of "Names.dat" that holds each path.
// Reads: none; writes: none.
#pragma once

constexpr int RUNTIME_FILE = 10;
constexpr int FLEX_SCRATCH_FILE = 11;
constexpr int FLEX_CURVE_SCRATCH_FILE = 12;
constexpr int PILE_RESULTS_SCRATCH_FILE = 13;
constexpr int PLOT_DATA_FILE = 14;
constexpr int INPUT_DATA_FILE = 15;
constexpr int RESULTS_FILE = 16;
constexpr int PLOT_OUTPUT_FILE = 17;
constexpr int SUMMARY_FILE = 18;
constexpr int LOADING_STATUS_FILE = 19;
constexpr int SOIL_CURVES_LISTING_FILE = 20;
constexpr int PROGRESS_FILE = 21;
constexpr int STOP_FILE = 22;
constexpr int EQUIV_STIFFNESS_FILE = 23;
constexpr int STIFFNESS_TRACE_FILE = 24;
constexpr int PILE_WARNINGS_SCRATCH_FILE = 25;
constexpr int SOLVER_TRACE_FILE = 26;
constexpr int AXIAL_DETAIL_FILE = 27;
constexpr int CURVE_FILE = 28;
constexpr int CAP_STIFFNESS_DATA_FILE = 29;
constexpr int SUMMARY_TABLES_FILE = 30;
constexpr int NAMES_LIST_UNIT = 31;
constexpr int ECHO_FILE = 32;
constexpr int MPHI_LISTING_FILE = 33;
// The flexible cap's plate echo: deck echo, checks and the plate's error lines.
// Its path is the plate's own (no record of "Names.dat").
constexpr int PLATE_ECHO_FILE = 34;
// The flexible cap's plate deck (read) and plate log (step, iteration and
// check lines). Their paths are the plate's own (no record of "Names.dat").
constexpr int PLATE_DECK_FILE = 35;
constexpr int PLATE_LOG_FILE = 36;
// The flexible cap's plate step data (displacements and nodal stresses of
// every converged step) and plate trace. Their paths are the plate's own.
constexpr int PLATE_PLOT_FILE = 37;
constexpr int PLATE_TRACE_FILE = 38;

// Record of "Names.dat" that holds the path of a unit (0 for unit 31).
int UNIT_RECORD(int unit);
// Role of a unit in words, for messages ("RESULTS FILE").
const char* UNIT_ROLE(int unit);
