// Section 6 of the input data file: the rows of the pile group, one row per
// pile, in the two- or three-dimensional layout chosen by the control record.
#include <climits>
#include <cstdio>

#include "input/input_reader.h"
#include "input/pile_section_readers.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/input_places.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"

namespace {

// A head connection code selects pinned (1), fixed (2) or the rotational
// spring (3); the pile model has no other connection.
bool check_connection(int& STATUS, const char* what, int code) {
    return INPUT_CHECK_OPTION(STATUS, what, code, code >= 1 && code <= 3, "1, 2 OR 3");
}

// Every p-y spring of the row's pile is divided by its y-multiplier.
bool check_y_factor(int& STATUS, const char* record, double factor, const char* which) {
    char why[96];
    std::snprintf(why, sizeof why, "ITS Y-FACTOR%s IS 0; IT MUST NOT BE 0", which);
    return INPUT_CHECK_VALUE(STATUS, record, factor != 0.0, why);
}

// A row stands for its number of piles: the group factors average over them.
bool check_row_count(int& STATUS, int row, int count) {
    char why[96];
    std::snprintf(why, sizeof why, "ITS NUMBER OF PILES IS %d; IT MUST BE 1 OR MORE", count);
    return INPUT_CHECK_VALUE(STATUS, INPUT_WHAT("INTEGERS OF GROUP ROW %d", row), count >= 1, why);
}

// Estimated group factors compare every pair of the individual piles the rows
// stand for; their number is bounded by the estimation's storage.
bool check_factor_piles(int& STATUS, int row, long long total) {
    const int mode = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    if (mode != 1 && mode != 3) return true;
    const int shown = total > INT_MAX ? INT_MAX : int(total);
    return INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("PILES OF GROUP ROWS 1 TO %d FOR ESTIMATED GROUP FACTORS", row), shown,
                             MAX_GROUP_FACTOR_PILES);
}

// The integers of a row name a pile property and curves, checked once those
// are read: each check names the place of its value.
void remember_row_places(int row, int nints) {
    for (int k = 1; k <= nints; ++k) INPUT_PLACES.GROUP_ROW(row, k) = INPUT_VALUE_PLACE(k);
}

void read_rows_2d(int& STATUS) {
    PileGroupInput& G = PILE_GROUP_INPUT;
    int nrows = G.NUM_GROUPS_2D;
    if (!INPUT_RECORD(STATUS, "NUMBER OF GROUP ROWS", nrows)) return;
    if (!INPUT_CHECK_COUNT(STATUS, "NUMBER OF GROUP ROWS", nrows, MAX_GROUP_ROWS)) return;
    G.NUM_GROUPS_2D = nrows;
    long long piles = 0;
    for (int i = 1; i <= nrows; ++i) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("INTEGERS OF GROUP ROW %d", i), G.GROUP2D_INT(i, 1), G.GROUP2D_INT(i, 2),
                          G.GROUP2D_INT(i, 3), G.GROUP2D_INT(i, 4), G.GROUP2D_INT(i, 5), G.GROUP2D_INT(i, 6),
                          G.GROUP2D_INT(i, 7)))
            return;
        remember_row_places(i, 7);
        if (!check_connection(STATUS, INPUT_WHAT("HEAD CONNECTION OF GROUP ROW %d", i),
                              G.GROUP2D_INT(i, GROUP2D_CONNECTION)))
            return;
        if (!check_row_count(STATUS, i, G.GROUP2D_INT(i, GROUP2D_ROW_COUNT))) return;
        piles += G.GROUP2D_INT(i, GROUP2D_ROW_COUNT);
        if (!check_factor_piles(STATUS, i, piles)) return;
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("SPRING, SPACING AND FACTORS OF GROUP ROW %d", i), G.GROUP2D_REAL_A(i, 1),
                          G.GROUP2D_REAL_A(i, 2), G.GROUP2D_REAL_A(i, 3), G.GROUP2D_REAL_A(i, 4),
                          G.GROUP2D_REAL_A(i, 5)))
            return;
        if (!check_y_factor(STATUS, INPUT_WHAT("SPRING, SPACING AND FACTORS OF GROUP ROW %d", i),
                            G.GROUP2D_REAL_A(i, GROUP2D_Y_FACTOR), ""))
            return;
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("COORDINATES, SLOPE AND GROUND OF GROUP ROW %d", i),
                          G.GROUP2D_REAL_B(i, 1), G.GROUP2D_REAL_B(i, 2), G.GROUP2D_REAL_B(i, 3),
                          G.GROUP2D_REAL_B(i, 4)))
            return;
    }
}

void read_rows_3d(int& STATUS) {
    PileGroupInput& G = PILE_GROUP_INPUT;
    int nrows = G.NUM_GROUPS_3D;
    if (!INPUT_RECORD(STATUS, "NUMBER OF GROUP ROWS", nrows)) return;
    if (!INPUT_CHECK_COUNT(STATUS, "NUMBER OF GROUP ROWS", nrows, MAX_GROUP_ROWS)) return;
    G.NUM_GROUPS_3D = nrows;
    for (int i = 1; i <= nrows; ++i) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("INTEGERS OF GROUP ROW %d", i), G.GROUP3D_INT(i, 1), G.GROUP3D_INT(i, 2),
                          G.GROUP3D_INT(i, 3), G.GROUP3D_INT(i, 4), G.GROUP3D_INT(i, 5), G.GROUP3D_INT(i, 6),
                          G.GROUP3D_INT(i, 7), G.GROUP3D_INT(i, 8), G.GROUP3D_INT(i, 9), G.GROUP3D_INT(i, 10)))
            return;
        remember_row_places(i, 10);
        if (!check_connection(STATUS, INPUT_WHAT("HEAD CONNECTION Z-Z OF GROUP ROW %d", i),
                              G.GROUP3D_INT(i, GROUP3D_CONNECTION_ZZ)))
            return;
        if (!check_connection(STATUS, INPUT_WHAT("HEAD CONNECTION Y-Y OF GROUP ROW %d", i),
                              G.GROUP3D_INT(i, GROUP3D_CONNECTION_YY)))
            return;
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("SPRINGS AND FACTORS OF GROUP ROW %d", i), G.GROUP3D_REAL_A(i, 1),
                          G.GROUP3D_REAL_A(i, 2), G.GROUP3D_REAL_A(i, 3), G.GROUP3D_REAL_A(i, 4),
                          G.GROUP3D_REAL_A(i, 5), G.GROUP3D_REAL_A(i, 6), G.GROUP3D_REAL_A(i, 7)))
            return;
        const char* factors = INPUT_WHAT("SPRINGS AND FACTORS OF GROUP ROW %d", i);
        if (!check_y_factor(STATUS, factors, G.GROUP3D_REAL_A(i, GROUP3D_Y_FACTOR_Y), " ALONG Y")) return;
        if (!check_y_factor(STATUS, factors, G.GROUP3D_REAL_A(i, GROUP3D_Y_FACTOR_Z), " ALONG Z")) return;
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("COORDINATES, ANGLES AND GROUND OF GROUP ROW %d", i),
                          G.GROUP3D_REAL_B(i, 1), G.GROUP3D_REAL_B(i, 2), G.GROUP3D_REAL_B(i, 3),
                          G.GROUP3D_REAL_B(i, 4), G.GROUP3D_REAL_B(i, 5), G.GROUP3D_REAL_B(i, 6),
                          G.GROUP3D_REAL_B(i, 7)))
            return;
    }
}

}  // namespace

void READ_PILE_GROUP_SECTION(int& STATUS) {
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 6, PILE GROUPS (ALWAYS PRESENT)")) return;
    // The layout follows the analysis dimension alone; any other dimension
    // leaves the section at its header line.
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        read_rows_2d(STATUS);
    } else if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3) {
        read_rows_3d(STATUS);
    }
}

void CHECK_GROUP_PROPERTY_NUMBERS(int& STATUS) {
    const PileGroupInput& G = PILE_GROUP_INPUT;
    const int dim = INPUT_CONTROL_RECORD.ANALYSIS_DIM;
    const int nrows = dim == 2 ? G.NUM_GROUPS_2D : dim == 3 ? G.NUM_GROUPS_3D : 0;
    const int nprops = PILE_PROPERTY_INPUT.NUM_PILE_PROPS;
    for (int i = 1; i <= nrows; ++i) {
        // Column 3 holds the pile property in both layouts.
        const int prop = dim == 2 ? G.GROUP2D_INT(i, GROUP2D_PROPERTY) : G.GROUP3D_INT(i, GROUP3D_PROPERTY);
        if (prop >= 1 && prop <= nprops) continue;
        // Checked once the properties are read: the message names the row
        // and the place of its value.
        char why[160];
        if (nprops > 0) {
            std::snprintf(why, sizeof why,
                          "GROUP ROW %d: ITS PILE PROPERTY IS %d; IT MUST BE FROM 1 TO %d (THE NUMBER OF PILE "
                          "PROPERTIES)",
                          i, prop, nprops);
        } else {
            std::snprintf(why, sizeof why, "GROUP ROW %d: ITS PILE PROPERTY IS %d, BUT THERE ARE NO PILE PROPERTIES",
                          i, prop);
        }
        INPUT_CHECK_VALUE_AT(STATUS, INPUT_PLACES.GROUP_ROW(i, GROUP2D_PROPERTY),
                             INPUT_WHAT("INTEGERS OF GROUP ROW %d", i), false, why);
        return;
    }
}
