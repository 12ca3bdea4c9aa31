/*
 * Validates the curve number of each pile before a curve is looked up or generated, and writes the
 * point lines of the echoed curves. The check walks the piles in order and hands the first bad
 * value to a local helper, which sets the status, records where the value stood in the input and
 * returns false for the caller to pass on. Nothing here changes the references, and with no piles
 * the check passes and the search for generated curves finds none.
 */
#include "echo/echo_curve_tables.h"

#include <string>

#include "model/input_places.h"
#include "model/pile_geom.h"
#include "model/run_error_detail.h"
#include "model/soil_layer_input.h"
#include "zorva.h"

namespace {

// The value at fault is value k of the integers of group row p.
bool fail(int& STATUS, int p, int k, const std::string& why) {
    STATUS = ZORVA_STATUS_INPUT_VALUE;
    const std::string row = "GROUP ROW " + std::to_string(p);
    // The range test comes before the lookup, so a row number outside 1..MAX_GROUP_ROWS gives an
    // empty place instead of indexing outside the table.
    const InputPlace place = p >= 1 && p <= MAX_GROUP_ROWS ? INPUT_PLACES.GROUP_ROW(p, k) : InputPlace{};
    if (place.LINE > 0) {
        ADD_INPUT_PLACE_DETAIL(place, "INTEGERS OF " + row, "");
        ADD_ERROR_DETAIL("    " + row + ": " + why);
    } else {
        ADD_INPUT_PLACE_DETAIL(place, row, "PILE GROUPS");
        ADD_ERROR_DETAIL("    " + why);
    }
    return false;
}

}  // namespace

bool CHECK_PILE_CURVE_REFS(int& STATUS, const char* KIND, const FArray<int, PILE_ARRAY_DIM>& REF,
                           const FArray<int, PILE_ARRAY_DIM>& GEN, int USER_COUNT, int GEN_COUNT, int REF_VALUE,
                           int GEN_VALUE) {
    const std::string kind = KIND;
    const bool soil = SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN >= 1;
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        const int q = REF(p);
        if (q == 0) {
            if (!soil) {
                return fail(STATUS, p, REF_VALUE,
                            kind + " 0 ASKS FOR A CURVE GENERATED FROM THE SOIL LAYERS," +
                                " BUT THE INPUT HAS NO SOIL LAYERS");
            }
            // GEN(p) is read only for reference 0, so its value doesn't matter for a pile with a
            // user curve. With GEN_COUNT 3, entry 4 fails here and the error points at GEN_VALUE,
            // not REF_VALUE.
            const int e = GEN(p);
            if (e < 1 || e > GEN_COUNT) {
                return fail(STATUS, p, GEN_VALUE,
                            "GENERATED " + kind + " " + std::to_string(e) +
                                " IS NOT IN THE GENERATION LIST, WHICH HAS " + std::to_string(GEN_COUNT) +
                                " ENTRIES");
            }
        } else if (q < 0 || q > USER_COUNT) {
            return fail(STATUS, p, REF_VALUE,
                        "USER " + kind + " " + std::to_string(q) + " IS NOT IN THE INPUT, WHICH GIVES " +
                            std::to_string(USER_COUNT) + " USER CURVES");
        }
    }
    return true;
}

bool ANY_GENERATED_CURVE_REF(const FArray<int, PILE_ARRAY_DIM>& REF) {
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        if (REF(p) == 0) return true;
    }
    return false;
}

void ECHO_CURVE_POINT(double x, double force) {
    WRITE_BLANKS(ECHO_FILE, 10);
    WRITE_REAL_FIELD(ECHO_FILE, 12, 5, x);
    WRITE_BLANKS(ECHO_FILE, 9);
    WRITE_REAL_FIELD(ECHO_FILE, 12, 5, FORCE_TO_OUTPUT(force));
    END_OUTPUT_LINE(ECHO_FILE);
}
