// Sections 3, 4 and 5 of the input data file: load cases, load combinations
// and the sets of distributed load.
#include <cstdio>

#include "input/input_reader.h"
#include "input/input_sections.h"
#include "input/read_load_cases.h"
#include "model/dist_load_sets.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/input_places.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"

namespace {

// A combination's count of cases is read into a local word (holding the
// stored value, which an empty value keeps), checked, and only then stored.
// `what_fmt` tells the two count records apart in messages.
bool store_comb_case_count(int& STATUS, int i, int n, const char* what_fmt) {
    if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT(what_fmt, i), n, MAX_CASES_PER_COMB))
        return false;
    // The checked count is stored before read_combination loops over it, so that loop takes its
    // bound from the table and not from the local word.
    LOAD_COMBINATION_TABLE.COMB_NCASES(i) = n;
    return true;
}

// Reads the records of combination i in their order in the file, mostly straight into the table.
// The first record or check that fails returns false, which leaves the later words of the
// combination as they were. Section 3 must already be read, because the case numbers are checked
// against its count of cases.
bool read_combination(int& STATUS, int i) {
    LoadCombinationTable& T = LOAD_COMBINATION_TABLE;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("CONTROL INTEGERS OF LOAD COMBINATION %d", i), T.COMB_CONTROL_INT(i, 1),
                      T.COMB_CONTROL_INT(i, 2), T.COMB_CONTROL_INT(i, 3), T.COMB_CONTROL_INT(i, 4),
                      T.COMB_CONTROL_INT(i, 5), T.COMB_CONTROL_INT(i, 6), T.COMB_CONTROL_INT(i, 7)))
        return false;
    // A combination is held to the same limits as a single load case: 1000 iterations pass, 1001
    // are refused, for the cap and for the piles alike.
    if (!CHECK_ITERATION_LIMITS(STATUS, INPUT_WHAT("CONTROL INTEGERS OF LOAD COMBINATION %d", i),
                                T.COMB_CONTROL_INT(i, CONTROL_MAX_CAP_ITER),
                                T.COMB_CONTROL_INT(i, CONTROL_MAX_PILE_ITER)))
        return false;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("CONTROL REALS OF LOAD COMBINATION %d", i), T.COMB_CONTROL_REAL(i, 1),
                      T.COMB_CONTROL_REAL(i, 2), T.COMB_CONTROL_REAL(i, 3), T.COMB_CONTROL_REAL(i, 4)))
        return false;
    // For example, an initial increment of 0.0005 is refused, and 0.01 with a smallest increment
    // of 0.0005 is refused too. An initial increment of 0 passes whatever the smallest one is.
    if (!CHECK_LOAD_INCREMENTS(STATUS, INPUT_WHAT("CONTROL REALS OF LOAD COMBINATION %d", i),
                               T.COMB_CONTROL_REAL(i, CONTROL_LOAD_INCREMENT),
                               T.COMB_CONTROL_REAL(i, CONTROL_MIN_LOAD_INCREMENT)))
        return false;
    if (!INPUT_TEXT_LINE(STATUS, INPUT_WHAT("NAME OF LOAD COMBINATION %d", i), T.COMB_NAME(i))) return false;
    int first_count = T.COMB_NCASES(i);
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("RESISTANCE FACTORS AND NUMBER OF CASES OF LOAD COMBINATION %d", i),
                      T.COMB_RF(i, 1), T.COMB_RF(i, 2), first_count))
        return false;
    // The first count has to pass the check even though a later record can replace it.
    if (!store_comb_case_count(STATUS, i, first_count,
                               "NUMBER OF LOAD CASES OF LOAD COMBINATION %d (WITH THE RESISTANCE FACTORS)"))
        return false;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("PRINT RECORD OF LOAD COMBINATION %d", i), T.COMB_PRINT_INT(i, 1),
                      T.COMB_PRINT_INT(i, 2), T.COMB_PRINT_INT(i, 3), T.COMB_ALT_TOL_DISP(i), T.COMB_ALT_TOL_ROT(i),
                      T.COMB_AXIAL_VAR_FLAG(i), T.COMB_SKIP_FLAG(i), T.COMB_EI_PREV_FLAG(i)))
        return false;
    int unused = 0;
    // The value is dropped, but its record has to be read so that the next read starts at the
    // result columns.
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("UNUSED INTEGER OF LOAD COMBINATION %d", i), unused)) return false;
    // The lambda returns a reference, so the shared helper fills row i of this table directly. The
    // envelope columns below are read the same way into their own array.
    if (!READ_OUTPUT_COLUMNS(STATUS, INPUT_WHAT("RESULT COLUMNS OF LOAD COMBINATION %d", i),
                             [&](int k) -> int& { return T.COMB_COLUMNS(i, k); }))
        return false;
    // The count of cases is given a second time; this value replaces the
    // first and is the one used.
    int second_count = T.COMB_NCASES(i);
    // second_count starts from the first count, so an empty value here keeps it. A first count of
    // 3 followed by 2 gives two case records; 3 followed by an empty value gives three.
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("NUMBER OF LOAD CASES (REPEATED) OF LOAD COMBINATION %d", i),
                      second_count))
        return false;
    if (!store_comb_case_count(STATUS, i, second_count, "NUMBER OF LOAD CASES OF LOAD COMBINATION %d (REPEATED)"))
        return false;
    // With no load cases this is 0 and no number can lie from 1 to 0, so a combination is then
    // accepted only if its count of cases is 0.
    const int ncases = LOAD_CASE_TABLE.NUM_LOAD_CASES;
    for (int j = 1; j <= T.COMB_NCASES(i); ++j) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("CASE %d OF LOAD COMBINATION %d", j, i), T.COMB_CASE_NO(i, j),
                          T.COMB_CASE_FACTOR(i, j)))
            return false;
        // The case number selects the case's name and results.
        char why[120];
        std::snprintf(why, sizeof why, "THE LOAD CASE NUMBER IS %d; IT MUST BE FROM 1 TO %d (THE NUMBER OF LOAD CASES)",
                      T.COMB_CASE_NO(i, j), ncases);
        if (!INPUT_CHECK_VALUE(STATUS, INPUT_WHAT("CASE %d OF LOAD COMBINATION %d", j, i),
                               T.COMB_CASE_NO(i, j) >= 1 && T.COMB_CASE_NO(i, j) <= ncases, why))
            return false;
    }
    return true;
}

void read_combination_section(int& STATUS) {
    LoadCombinationTable& T = LOAD_COMBINATION_TABLE;
    EnvelopeOptions& E = ENVELOPE_OPTIONS;
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 4, LOAD COMBINATIONS (ALWAYS PRESENT)")) return;

    int ncombs = T.NUM_LOAD_COMBS;
    int unused = 0;
    if (!INPUT_RECORD(STATUS, "NUMBER OF LOAD COMBINATIONS AND COMBINATION ENVELOPE OPTIONS", ncombs,
                      E.COMB_ENV_FLAG, E.COMB_ENV_PRINT, E.COMB_ENV_STEP, unused))
        return;
    if (!INPUT_CHECK_COUNT(STATUS, "NUMBER OF LOAD COMBINATIONS", ncombs, MAX_LOAD_COMBS)) return;
    T.NUM_LOAD_COMBS = ncombs;

    // This record is in the file only when the flag is above 0. Otherwise the next record is
    // already the control integers of combination 1.
    if (E.COMB_ENV_FLAG > 0 &&
        !READ_OUTPUT_COLUMNS(STATUS, "RESULT COLUMNS OF THE LOAD COMBINATION ENVELOPES",
                             [&](int k) -> int& { return E.COMB_ENV_COLUMNS(k); }))
        return;

    // With a count of 0 the loop reads nothing and section 5 follows directly.
    for (int i = 1; i <= ncombs; ++i) {
        if (!read_combination(STATUS, i)) return;
    }
}

void read_dist_load_set_section(int& STATUS) {
    DistLoadSets& D = DIST_LOAD_SETS;
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 5, DISTRIBUTED LOAD SETS (ALWAYS PRESENT)")) return;

    int nsets = D.NUM_DLSETS;
    if (!INPUT_RECORD(STATUS, "NUMBER OF SETS OF DISTRIBUTED LOAD", nsets)) return;
    if (!INPUT_CHECK_COUNT(STATUS, "NUMBER OF SETS OF DISTRIBUTED LOAD", nsets, MAX_DLSETS)) return;
    D.NUM_DLSETS = nsets;

    for (int i = 1; i <= nsets; ++i) {
        int npts = D.DLSET_NPTS(i);
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("NUMBER OF POINTS OF DISTRIBUTED LOAD SET %d", i), npts)) return;
        if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF POINTS OF DISTRIBUTED LOAD SET %d", i), npts,
                               MAX_DLSET_POINTS))
            return;
        // check_dist_load_set_numbers does not look at this count, so a set with 0 points still
        // counts as an existing set there.
        D.DLSET_NPTS(i) = npts;
        for (int j = 1; j <= npts; ++j) {
            if (!INPUT_RECORD(STATUS, INPUT_WHAT("POINT %d OF DISTRIBUTED LOAD SET %d", j, i), D.DLSET_DEPTH(i, j),
                              D.DLSET_LOAD(i, j)))
                return;
        }
    }
}

// The sets named by the distributed-load entries of the load cases exist:
// known only once section 5 is read. 0 names no set; the set in the Z
// direction is used only in three dimensions.
void check_dist_load_set_numbers(int& STATUS) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const int nsets = DIST_LOAD_SETS.NUM_DLSETS;
    const bool three_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3;
    for (int i = 1; i <= T.NUM_LOAD_CASES; ++i) {
        for (int j = 1; j <= T.CASE_NDIST(i); ++j) {
            const int set_y = T.CASE_DIST_INT(i, j, CASE_DIST_SET_Y);
            const int set_z = T.CASE_DIST_SET_Z(i, j);
            const bool y_ok = set_y >= 0 && set_y <= nsets;
            // In two dimensions any Z set number passes. With 2 sets in three dimensions, 0, 1 and
            // 2 pass, while 3 and -1 are refused.
            const bool z_ok = !three_d || (set_z >= 0 && set_z <= nsets);
            char why[200];
            std::snprintf(why, sizeof why,
                          "DISTRIBUTED LOAD %d OF LOAD CASE %d: SET_Y IS %d AND SET_Z IS %d; A SET NUMBER MUST BE FROM "
                          "0 (NO SET) TO %d (THE NUMBER OF SETS OF DISTRIBUTED LOAD)",
                          j, i, set_y, set_z, nsets);
            // The reader is long past these records, so the message uses the place saved while
            // section 3 was read: slot 1 for the Y set, slot 2 for the Z set. If both are wrong,
            // the place is that of the Y set, and the text shows both numbers.
            if (!INPUT_CHECK_VALUE_AT(STATUS, INPUT_PLACES.DIST_ENTRY(i, j, y_ok ? 2 : 1),
                                      INPUT_WHAT("DISTRIBUTED LOAD %d OF LOAD CASE %d", j, i), y_ok && z_ok, why))
                return;
        }
    }
}

}  // namespace

// Runs the three section readers in file order and then the check that needs two of them. The
// readers return nothing, so STATUS is tested after each one; going on after a failure would read
// the next section from the wrong record.
void READ_LOAD_SECTIONS(int& STATUS) {
    READ_LOAD_CASE_SECTION(STATUS);
    if (STATUS != 0) return;
    read_combination_section(STATUS);
    if (STATUS != 0) return;
    read_dist_load_set_section(STATUS);
    if (STATUS != 0) return;
    check_dist_load_set_numbers(STATUS);
}
