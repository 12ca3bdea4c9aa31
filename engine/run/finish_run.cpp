// The end of every run: the status message and run times in the runtime log,
// the stop note, the summary tables appended to the summary, all files closed.
#include <new>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_error_detail.h"
#include "model/run_file_fault.h"
#include "model/run_file_names.h"
#include "report/field_writers.h"
#include "report/progress_stop.h"
#include "report/run_checks.h"
#include "run/run_steps.h"
#include "report/run_time.h"
#include "zorva.h"

namespace {

struct StatusMessage {
    int code;
    bool error_line;  // preceded by "    * ERROR IN ANALYSIS *"
    const char* lines[3];
};

constexpr StatusMessage STATUS_MESSAGES[] = {
    {0, false, {"    ANALYSIS COMPLETED"}},
    {3, true, {"    PILE LENGTH EXTENDS BELOW THE BOTTOM", "    OF THE DEEPEST LAYER, NODE"}},
    {4, false, {"     *** ANALYSIS STOPPED BY USER ***"}},
    {13, true, {"    PILE LENGTH EXTENDS BELOW THE BOTTOM", "    OF THE DEEPEST LAYER, NODE2D"}},
    {14, true, {"    DETERMINANT OF STIFFNESS MATRIX IS ZERO"}},
    {21, true, {"    WEAK ROCK, THE COHESIVE STRENGTH IS ZERO"}},
    {22, true, {"    CURRENT DEPTH IS BEYOND THE EXTENT", "    OF INPUT CURVE FOR UNIT WEIGHT"}},
    {23, true, {"    CURRENT DEPTH IS BEYOND THE EXTENT", "    OF INPUT CURVE FOR COHESION"}},
    {24, true, {"    CURRENT DEPTH IS BEYOND THE EXTENT", "    OF INPUT CURVE FOR FRICTION ANGLE"}},
    {25, true, {"    CURRENT DEPTH IS BEYOND THE EXTENT", "    OF INPUT CURVE FOR SIDE FRICTION"}},
    {26, true, {"    CURRENT DEPTH IS BEYOND THE EXTENT", "    OF INPUT CURVE FOR SIDE RESISTANCE"}},
    {27, true, {"    CURRENT DEPTH IS BEYOND THE EXTENT", "    OF INPUT CURVE FOR FRICTION ANGLE"}},
    {28, true, {"    SILT, THE FRICTION ANGLE IS ZERO"}},
    {29, true, {"    SILT, SLOPE ANGLE GREATER THAN FRICTION ANGLE"}},
    {30, true, {"    SAND, THE FRICTION ANGLE IS ZERO"}},
    {31, true, {"    SAND, SLOPE ANGLE GREATER THAN FRICTION ANGLE"}},
    {32, true, {"     LS CURVE, E50 VALUE IS ZERO"}},
    {33, true, {"      LS CURVE, COHESION VALUE IS ZERO"}},
    {34, true, {"     TORQUE CURVE, E50 VALUE IS ZERO"}},
    {35, true, {"     TORQUE CURVE, COHESION VALUE IS ZERO"}},
    {36, true, {"     CONVERGENCE ERROR, ", "     WHILE COMPUTING AXIAL FORCES ALONG PILE"}},
    {37, true, {"    TORSIONAL RIGIDITY OF A PILE SECTION IS ZERO"}},
    {38, true, {"    VUGGY LIMESTONE, THE STRENGTH IS ZERO"}},
    {40, true, {"    FILE LIST Names.dat MISSING, UNREADABLE", "    OR WITH FEWER THAN 27 RECORDS"}},
    {41, true, {"    A RUN FILE CANNOT BE OPENED OR WRITTEN"}},
    {42, true, {"    THE INPUT DATA FILE ENDS BEFORE A RECORD IS COMPLETE"}},
    {43, true, {"    A VALUE OF THE INPUT DATA FILE CANNOT BE READ"}},
    {44, true, {"    A COUNT OF THE INPUT DATA FILE EXCEEDS ITS LIMIT"}},
    {45, true, {"    AN OPTION CODE OF THE INPUT DATA FILE IS OUT OF RANGE"}},
    {46, true, {"    A VALUE OF THE INPUT DATA FILE CANNOT BE USED"}},
    {47, true, {"    THE PILE STATES OF AN ESTIMATION RUN", "    CANNOT BE READ BACK"}},
    {48, true, {"    NOT ENOUGH MEMORY"}},
    {49, true, {"    ENGINE IS BUSY WITH ANOTHER RUN"}},
    {50, true, {"    FLEXIBLE CAP, CONTROL VALUES OF THE PLATE DECK REJECTED"}},
    {51, true, {"    FLEXIBLE CAP, PLATE MESH OR RESTRAINTS REJECTED"}},
    {52, true, {"    FLEXIBLE CAP, PLATE ELEMENT OF ZERO", "    OR NEGATIVE AREA"}},
    {53, true, {"    FLEXIBLE CAP, ZERO PIVOT IN THE PLATE SOLUTION"}},
    {54, true, {"    FLEXIBLE CAP, PLATE DECK UNREADABLE"}},
    {55, true, {"    FLEXIBLE CAP, PLATE DATA OUT OF RANGE"}},
    {56, true, {"    FLEXIBLE CAP, POINT OUTSIDE THE PLATE MESH"}},
    {57, true, {"    FLEXIBLE CAP, NOT ENOUGH MEMORY FOR THE PLATE"}},
};

const StatusMessage* find_message(int code) {
    for (const StatusMessage& m : STATUS_MESSAGES) {
        if (m.code == code) return &m;
    }
    return nullptr;
}

void write_status_message(int status) {
    WRITE_FREE(RUNTIME_FILE, "    ");
    const StatusMessage* m = find_message(status);
    if (!m || m->error_line) WRITE_FREE(RUNTIME_FILE, "    * ERROR IN ANALYSIS *");
    if (!m) {
        WRITE_FREE(RUNTIME_FILE, "    ", status, ", UNKNOWN CODE");
    } else {
        for (const char* line : m->lines) {
            if (line) WRITE_FREE(RUNTIME_FILE, line);
        }
    }
    for (int k = 1; k <= RUN_ERROR_DETAIL.NUM_LINES; ++k) {
        WRITE_FREE(RUNTIME_FILE, RUN_ERROR_DETAIL.LINE(k).trimmed());
    }
}

// Appends the summary tables to the summary file, each line whole, without its
// trailing blanks (one character kept for a blank line) and ended by a blank.
// A file of tables that cannot be read back (or that vanished after this run
// wrote it) is the run's failure, kept by the unit and named by the run's
// last check: the summary never ends short without a word.
void copy_summary_tables() {
    const bool written = UNIT_IS_OPEN(SUMMARY_TABLES_FILE);
    UNIT_CLOSE(SUMMARY_TABLES_FILE);
    if (!UNIT_IS_OPEN(SUMMARY_FILE)) return;
    WRITE_LAYOUT(SUMMARY_FILE,
                 "(/,/,/,/,17X,'*****',5X,'SUMMARY FOR LOAD CASES AND COMBINATIONS ',5X,'*****')");
    if (UNIT_OPEN(SUMMARY_TABLES_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(SUMMARY_TABLES_FILE)).view(),
                  written ? UnitMode::READ_EXISTING : UnitMode::READ_EXISTING_OR_NEW) != 0)
        return;
    LineSource* src = UNIT_LINE_SOURCE(SUMMARY_TABLES_FILE);
    std::string line;
    while (src && src->next_line(line)) {
        std::size_t n = line.size();
        while (n > 0 && line[n - 1] == ' ') --n;
        if (n == 0) n = 1;
        line.resize(n, ' ');
        UNIT_WRITE_TEXT(SUMMARY_FILE, line);
        END_OUTPUT_LINE(SUMMARY_FILE);
    }
}

// The runtime log cannot tell a failure of its own writes (its time lines
// and its close come after the status line; a log that failed earlier holds
// no status line at all): the last progress message, which the host shows,
// names the log, its path and the system's reason, or the memory that its
// last lines could not get.
void name_runtime_log_fault(bool no_memory) {
    const UnitFault f = UNIT_FAULT(RUNTIME_FILE);
    if (f.unit == 0 && !no_memory) return;
    try {
        std::string text;
        if (f.unit != 0) {
            for (const std::string& line : UNIT_FAULT_LINES(f)) text += line + "\n";
        } else {
            text = "NOT ENOUGH MEMORY FOR THE LAST LINES OF THE RUNTIME LOG:\n" +
                   std::string(RUN_FILE_NAMES.PATH(UNIT_RECORD(RUNTIME_FILE)).trimmed()) + "\n";
        }
        WRITE_PROGRESS_TEXT(text);
    } catch (const std::bad_alloc&) {
        // Nothing more can be told; the status still says it.
    }
}

}  // namespace

void FINISH_RUN(int& STATUS) {
    if (STATUS == ZORVA_STATUS_STOPPED_BY_USER) {
        for (int unit : {RESULTS_FILE, SUMMARY_FILE}) {
            WRITE_FREE(unit, "     ");
            WRITE_FREE(unit, "     *** ANALYSIS STOPPED BY USER ***");
        }
    }

    copy_summary_tables();

    // Every report is closed, and every failure to write one known, before
    // the status message says how the run ended; the runtime log goes last.
    for (int unit : {INPUT_DATA_FILE, RESULTS_FILE, ECHO_FILE, SUMMARY_FILE, PLOT_OUTPUT_FILE, LOADING_STATUS_FILE,
                     PLOT_DATA_FILE, FLEX_SCRATCH_FILE, SOIL_CURVES_LISTING_FILE, SOLVER_TRACE_FILE, AXIAL_DETAIL_FILE,
                     CURVE_FILE, CAP_STIFFNESS_DATA_FILE, SUMMARY_TABLES_FILE, MPHI_LISTING_FILE})
        UNIT_CLOSE(unit);
    CHECK_RUN_STORAGE_AND_FILES(STATUS);

    bool no_memory = false;
    try {
        write_status_message(STATUS);
        UNIT_FLUSH(RUNTIME_FILE);
        WRITE_RUN_TIME();
    } catch (const std::bad_alloc&) {
        no_memory = true;
    }
    UNIT_CLOSE(RUNTIME_FILE);
    // The log that could not take its own last lines: the status still says
    // so, and the progress message names what failed.
    if (STATUS == 0 && UNIT_FIRST_FAULT().unit != 0) STATUS = ZORVA_STATUS_RUN_FILE_OPEN;
    if (STATUS == 0 && no_memory) STATUS = ZORVA_STATUS_NO_MEMORY;
    name_runtime_log_fault(no_memory);
}
