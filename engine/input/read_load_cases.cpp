// Section 3 of the input data file: the load cases and the options of their
// envelopes.
#include "input/read_load_cases.h"

#include <cstdio>

#include "input/input_reader.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/input_places.h"
#include "model/load_case_table.h"
#include "model/stiffness_parameters.h"

namespace {

// The records of the concentrated loads, the distributed-load entries and the
// level values of case i, each list after its count.
bool read_case_loads(int& STATUS, int i) {
    LoadCaseTable& T = LOAD_CASE_TABLE;

    int nconc = T.CASE_NCONC(i);
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("NUMBER OF CONCENTRATED LOADS OF LOAD CASE %d", i), nconc)) return false;
    if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF CONCENTRATED LOADS OF LOAD CASE %d", i), nconc,
                           MAX_CONC_LOADS))
        return false;
    T.CASE_NCONC(i) = nconc;
    for (int j = 1; j <= nconc; ++j) {
        FreeItem items[9];
        for (int k = 1; k <= 9; ++k) items[k - 1] = free_item(T.CASE_CONC_LOAD(i, j, k));
        if (!INPUT_RECORD_ITEMS(STATUS, INPUT_WHAT("CONCENTRATED LOAD %d OF LOAD CASE %d", j, i), items, 9))
            return false;
    }

    int ndist = T.CASE_NDIST(i);
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("NUMBER OF DISTRIBUTED LOADS OF LOAD CASE %d", i), ndist)) return false;
    if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF DISTRIBUTED LOADS OF LOAD CASE %d", i), ndist,
                           MAX_DIST_ENTRIES))
        return false;
    T.CASE_NDIST(i) = ndist;
    for (int j = 1; j <= ndist; ++j) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("DISTRIBUTED LOAD %d OF LOAD CASE %d", j, i), T.CASE_DIST_INT(i, j, 1),
                          T.CASE_DIST_INT(i, j, 2), T.CASE_DIST_INT(i, j, 3), T.CASE_DIST_INT(i, j, 4),
                          T.CASE_DIST_INT(i, j, 5), T.CASE_DIST_INT(i, j, 6), T.CASE_DIST_FACTOR_Y(i, j),
                          T.CASE_DIST_SET_Z(i, j), T.CASE_DIST_FACTOR_Z(i, j)))
            return false;
        // The sets are checked once section 5 is read, at these places.
        INPUT_PLACES.DIST_ENTRY(i, j, 1) = INPUT_VALUE_PLACE(CASE_DIST_SET_Y);
        INPUT_PLACES.DIST_ENTRY(i, j, 2) = INPUT_VALUE_PLACE(8);  // SET_Z
    }

    // With a foundation stiffness option (column 2 above 0) a level count of
    // 13 or more means n = count - 12 levels followed by 12 control values, and
    // the control values are read from position n + 1 on. A count of 11 is
    // refused: one value short of a level series with its control values.
    // Counts of 1 to 10 and 12 are plain levels; a count above 25 is refused
    // as any count beyond its array.
    int nlevel = T.CASE_NLEVEL(i);
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("NUMBER OF LEVEL VALUES OF LOAD CASE %d", i), nlevel)) return false;
    if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF LEVEL VALUES OF LOAD CASE %d", i), nlevel,
                           MAX_STIFF_LEVELS))
        return false;
    const int stiffness_option = T.CASE_OPTION_INT(i, CASE_OPTION_STIFFNESS);
    if (stiffness_option >= 1) {
        char allowed[160];
        std::snprintf(allowed, sizeof allowed,
                      "0 TO 10 OR 12 TO %d WITH FOUNDATION STIFFNESS OPTION %d (13 OR MORE: THE LEVELS AND "
                      "THEN 12 CONTROL VALUES)",
                      MAX_STIFF_LEVELS, stiffness_option);
        if (!INPUT_CHECK_OPTION(STATUS, INPUT_WHAT("NUMBER OF LEVEL VALUES OF LOAD CASE %d", i), nlevel,
                                nlevel != 11, allowed))
            return false;
    }
    T.CASE_NLEVEL(i) = nlevel;
    for (int j = 1; j <= nlevel; ++j) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("LEVEL VALUE %d OF LOAD CASE %d", j, i), T.CASE_LEVEL(i, j)))
            return false;
    }
    // Levels followed by their own control values (12 or more values with an
    // option above 10): the target must be one the solution can compare, and
    // the target search must run at least once per point.
    if (stiffness_option > MAX_FLEXIBILITY_OPTION && nlevel >= STIFFNESS_CONTROL_VALUES) {
        FArray<double, MAX_STIFF_LEVELS> level;
        for (int j = 1; j <= nlevel; ++j) level(j) = T.CASE_LEVEL(i, j);
        const StiffnessParameterFault f =
            CHECK_STIFFNESS_PARAMETERS(level, nlevel, INPUT_CONTROL_RECORD.ANALYSIS_DIM);
        if (!INPUT_CHECK_FAULT(STATUS, INPUT_WHAT("CONTROL VALUES OF THE LEVELS OF LOAD CASE %d", i), f.CODE, f.WHY))
            return false;
    }
    return true;
}

// The four records of a case given as prescribed displacements and loads.
bool read_case_spec(int& STATUS, int i) {
    LoadCaseTable& T = LOAD_CASE_TABLE;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("SPECIFIED DOF CODES OF LOAD CASE %d", i), T.CASE_SPEC_DOF(i, 1),
                      T.CASE_SPEC_DOF(i, 2), T.CASE_SPEC_DOF(i, 3), T.CASE_SPEC_DOF(i, 4), T.CASE_SPEC_DOF(i, 5),
                      T.CASE_SPEC_DOF(i, 6)))
        return false;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("SPECIFIED VALUES OF DOF 1, 2, 6 OF LOAD CASE %d", i), T.CASE_SPEC_A(i, 1),
                      T.CASE_SPEC_A(i, 2), T.CASE_SPEC_A(i, 3), T.CASE_SPEC_A(i, 4), T.CASE_SPEC_A(i, 5),
                      T.CASE_SPEC_A(i, 6)))
        return false;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("SPECIFIED VALUES OF DOF 3, 5, 4 OF LOAD CASE %d", i), T.CASE_SPEC_B(i, 1),
                      T.CASE_SPEC_B(i, 2), T.CASE_SPEC_B(i, 3), T.CASE_SPEC_B(i, 4), T.CASE_SPEC_B(i, 5),
                      T.CASE_SPEC_B(i, 6)))
        return false;
    return INPUT_RECORD(STATUS, INPUT_WHAT("POINT OF SPECIFIED DISPLACEMENTS OF LOAD CASE %d", i),
                        T.CASE_SPEC_POINT(i, 1), T.CASE_SPEC_POINT(i, 2), T.CASE_SPEC_POINT(i, 3));
}

// A flexible cap takes only the load at the origin and writes none of the
// records of the stiffness estimation.
bool check_flexible_cap_case(int& STATUS, int i) {
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    if (c.ANALYSIS_DIM != 3 || c.CAP_PLATE_OPTION <= 0) return true;
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    return INPUT_CHECK_OPTION(STATUS, INPUT_WHAT("FOUNDATION STIFFNESS OPTION OF LOAD CASE %d", i),
                              T.CASE_OPTION_INT(i, CASE_OPTION_STIFFNESS),
                              T.CASE_OPTION_INT(i, CASE_OPTION_STIFFNESS) <= 0, "0 OR LESS WITH A FLEXIBLE CAP") &&
           INPUT_CHECK_OPTION(STATUS, INPUT_WHAT("POINT-OF-DEFINITION FLAG OF LOAD CASE %d", i), T.CASE_SPEC_FLAG(i),
                              !CASE_HAS_POINT_OF_DEFINITION(i), "OTHER THAN 1 WITH A FLEXIBLE CAP");
}

}  // namespace

bool CHECK_ITERATION_LIMITS(int& STATUS, const char* what, int max_cap_iter, int max_pile_iter) {
    char why[120];
    const bool cap_ok = max_cap_iter <= MAX_LOADING_ITERATIONS;
    std::snprintf(why, sizeof why, "THE ITERATION LIMIT OF THE %s IS %d; IT MAY NOT EXCEED %d", cap_ok ? "PILES" : "CAP",
                  cap_ok ? max_pile_iter : max_cap_iter, MAX_LOADING_ITERATIONS);
    return INPUT_CHECK_VALUE(STATUS, what, cap_ok && max_pile_iter <= MAX_LOADING_ITERATIONS, why);
}

bool CHECK_LOAD_INCREMENTS(int& STATUS, const char* what, double increment, double smallest) {
    char why[120];
    std::snprintf(why, sizeof why, "THE INITIAL LOAD INCREMENT IS %.6E; ABOVE 0 IT MUST BE AT LEAST 1.0E-03", increment);
    if (!INPUT_CHECK_VALUE(STATUS, what, !(increment > 0.0 && increment < MIN_FIRST_LOAD_INCREMENT), why)) return false;
    // Without a first step (an initial increment of 0 or less) no step is
    // halved.
    std::snprintf(why, sizeof why,
                  "THE SMALLEST LOAD INCREMENT IS %.6E; WITH AN INITIAL INCREMENT IT MUST BE AT LEAST 1.0E-03", smallest);
    return INPUT_CHECK_VALUE(STATUS, what, !(increment > 0.0) || smallest >= MIN_FIRST_LOAD_INCREMENT, why);
}

namespace {

bool read_case(int& STATUS, int i) {
    LoadCaseTable& T = LOAD_CASE_TABLE;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("CONTROL INTEGERS OF LOAD CASE %d", i), T.CASE_CONTROL_INT(i, 1),
                      T.CASE_CONTROL_INT(i, 2), T.CASE_CONTROL_INT(i, 3), T.CASE_CONTROL_INT(i, 4),
                      T.CASE_CONTROL_INT(i, 5), T.CASE_CONTROL_INT(i, 6), T.CASE_CONTROL_INT(i, 7)))
        return false;
    if (!CHECK_ITERATION_LIMITS(STATUS, INPUT_WHAT("CONTROL INTEGERS OF LOAD CASE %d", i),
                                T.CASE_CONTROL_INT(i, CONTROL_MAX_CAP_ITER),
                                T.CASE_CONTROL_INT(i, CONTROL_MAX_PILE_ITER)))
        return false;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("CONTROL REALS OF LOAD CASE %d", i), T.CASE_CONTROL_REAL(i, 1),
                      T.CASE_CONTROL_REAL(i, 2), T.CASE_CONTROL_REAL(i, 3), T.CASE_CONTROL_REAL(i, 4)))
        return false;
    if (!CHECK_LOAD_INCREMENTS(STATUS, INPUT_WHAT("CONTROL REALS OF LOAD CASE %d", i),
                               T.CASE_CONTROL_REAL(i, CONTROL_LOAD_INCREMENT),
                               T.CASE_CONTROL_REAL(i, CONTROL_MIN_LOAD_INCREMENT)))
        return false;
    if (!INPUT_TEXT_LINE(STATUS, INPUT_WHAT("NAME OF LOAD CASE %d", i), T.CASE_NAME(i))) return false;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("OPTIONS OF LOAD CASE %d", i), T.CASE_OPTION_INT(i, 1),
                      T.CASE_OPTION_INT(i, 2), T.CASE_OPTION_INT(i, 3), T.CASE_OPTION_INT(i, 4),
                      T.CASE_OPTION_INT(i, 5), T.CASE_OPTION_INT(i, 6), T.CASE_OPTION_INT(i, 7), T.CASE_SPEC_FLAG(i)))
        return false;
    if (!check_flexible_cap_case(STATUS, i)) return false;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("PRINT RECORD OF LOAD CASE %d", i), T.CASE_PRINT_OPTION(i),
                      T.CASE_PRINT_STEP(i), T.CASE_SCALE(i), T.CASE_ALT_TOL_FLAG(i), T.CASE_ALT_TOL_DISP(i),
                      T.CASE_ALT_TOL_ROT(i), T.CASE_AXIAL_VAR_FLAG(i), T.CASE_SKIP_FLAG(i), T.CASE_EI_PREV_FLAG(i)))
        return false;
    int unused = 0;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("UNUSED INTEGER OF LOAD CASE %d", i), unused)) return false;
    if (!READ_OUTPUT_COLUMNS(STATUS, INPUT_WHAT("RESULT COLUMNS OF LOAD CASE %d", i),
                             [&](int k) -> int& { return T.CASE_COLUMNS(i, k); }))
        return false;
    if (!read_case_loads(STATUS, i)) return false;
    // Only the value 1 announces the prescribed displacements.
    if (CASE_HAS_POINT_OF_DEFINITION(i) && !read_case_spec(STATUS, i)) return false;
    return true;
}

}  // namespace

void READ_LOAD_CASE_SECTION(int& STATUS) {
    LoadCaseTable& T = LOAD_CASE_TABLE;
    EnvelopeOptions& E = ENVELOPE_OPTIONS;
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 3, LOAD CASES (ALWAYS PRESENT)")) return;

    int ncases = T.NUM_LOAD_CASES;
    int unused = 0;
    if (!INPUT_RECORD(STATUS, "NUMBER OF LOAD CASES AND CASE ENVELOPE OPTIONS", ncases, E.CASE_ENV_FLAG,
                      E.CASE_ENV_PRINT, E.CASE_ENV_STEP, unused))
        return;
    if (!INPUT_CHECK_COUNT(STATUS, "NUMBER OF LOAD CASES", ncases, MAX_LOAD_CASES)) return;
    T.NUM_LOAD_CASES = ncases;

    if (E.CASE_ENV_FLAG > 0 &&
        !READ_OUTPUT_COLUMNS(STATUS, "RESULT COLUMNS OF THE LOAD CASE ENVELOPES",
                             [&](int k) -> int& { return E.CASE_ENV_COLUMNS(k); }))
        return;

    for (int i = 1; i <= ncases; ++i) {
        if (!read_case(STATUS, i)) return;
    }
}
