/*
 * Carries flexibility results between the level runs and their later readers as one-line text
 * records in two scratch files, with flags in memory telling which columns are real. Opening the
 * flexibility file clears the flags, so it has to come before the first level is written. A solved
 * level writes to both files; a failed one leaves zeros in the curve file and a unit vector in the
 * other. Values come back through a reader that takes one line at a time.
 */
#include "report/flex_record.h"

#include <cctype>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/flex_estimate_flags.h"
#include "model/run_file_names.h"

namespace {

bool in_flag_range(int dof, int level) { return dof >= 1 && dof <= 6 && level >= 1 && level <= MAX_STIFF_LEVELS; }

// Clears the partial mark too, so MARK_FLEX_PARTIAL_LEVEL has to be called after the level's
// records are written, or its mark is lost.
void set_not_estimated(int dof, int level, int value) {
    if (!in_flag_range(dof, level)) return;
    FLEX_ESTIMATE_FLAGS.NOT_ESTIMATED(dof, level) = value;
    FLEX_ESTIMATE_FLAGS.PARTIAL(dof, level) = 0;
}

// A scratch file that cannot be opened (to write, or to read back) leaves
// the estimation without its records: a failure of the run's files, kept by
// the unit and named by the run's next check.
void open_by_path(int unit, UnitMode mode) { UNIT_OPEN(unit, RUN_FILE_NAMES.PATH(UNIT_RECORD(unit)).view(), mode); }

}  // namespace

void WRITE_FLEX_RECORD(const int& UNIT, const int& TAG, const double* VALUES, const int& N) {
    // The count is clamped to 0 .. 7 to stay within the items array; values past the seventh are
    // not written.
    const int n = N < 0 ? 0 : (N > FLEX_RECORD_MAX_VALUES ? FLEX_RECORD_MAX_VALUES : N);
    FmtArg items[1 + FLEX_RECORD_MAX_VALUES];
    items[0] = fmt_arg(TAG);
    for (int k = 0; k < n; ++k) items[1 + k] = fmt_arg(VALUES[k]);
    std::string out;
    FORMAT_LAYOUT(out, "(5X,I5,2X,1P,7(G18.8,3X))", items, 1 + n);
    UNIT_WRITE_TEXT(UNIT, out);
}

ReadStatus READ_FLEX_RECORD(LineSource& SOURCE, int& TAG, double* VALUES, const int& N) {
    const int n = N < 0 ? 0 : (N > FLEX_RECORD_MAX_VALUES ? FLEX_RECORD_MAX_VALUES : N);
    TAG = 0;
    for (int k = 0; k < n; ++k) VALUES[k] = 0.0;
    std::string line;
    if (!SOURCE.next_line(line)) return ReadStatus::END_OF_FILE;

    // A sign right after a digit or the point begins an exponent whose
    // letter the write left out.
    std::string text;
    text.reserve(line.size() + 8);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // "1.2345678-105" becomes "1.2345678E-105". A minus after a blank or after an E is left
        // alone, so negative values and complete exponents pass unchanged.
        if ((c == '+' || c == '-') && i > 0 && (std::isdigit(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == '.'))
            text.push_back('E');
        text.push_back(c);
    }

    // The reader sees this line only, so a short record fails instead of taking its missing values
    // from the next record.
    StringLineSource one(std::move(text));
    FreeRecordReader reader(one);
    FreeItem items[1 + FLEX_RECORD_MAX_VALUES];
    items[0] = free_item(TAG);
    for (int k = 0; k < n; ++k) items[1 + k] = free_item(VALUES[k]);
    const ReadStatus st = reader.read_record(items, 1 + n);
    // A failed read may already have filled some items; they are reset so that no partial record
    // reaches the caller.
    if (st != ReadStatus::OK) {
        TAG = 0;
        for (int k = 0; k < n; ++k) VALUES[k] = 0.0;
    }
    return st;
}

void OPEN_FLEX_SCRATCH_FILE() {
    FLEX_ESTIMATE_FLAGS.NOT_ESTIMATED.fill(0);
    FLEX_ESTIMATE_FLAGS.PARTIAL.fill(0);
    open_by_path(FLEX_SCRATCH_FILE, UnitMode::WRITE_NEW);
}

// Unlike the opening above, this leaves the flags alone, so the curve file can be reopened without
// losing the marks of earlier columns.
void OPEN_FLEX_CURVE_SCRATCH_FILE() { open_by_path(FLEX_CURVE_SCRATCH_FILE, UnitMode::WRITE_NEW); }

void OPEN_FLEX_FILE_FOR_READING(const int& UNIT) { open_by_path(UNIT, UnitMode::READ_EXISTING_OR_NEW); }

void WRITE_FLEX_LEVEL_RECORDS(const int& DOF, const int& LEVEL, const int& NDOF, const double& F, const double* U) {
    // At most six displacements are taken, so the force and displacements together fit the seven
    // values of a record.
    const int n = NDOF < 0 ? 0 : (NDOF > 6 ? 6 : NDOF);
    double load[7];
    load[0] = F;
    for (int j = 0; j < n; ++j) load[1 + j] = U[j];
    WRITE_FLEX_RECORD(FLEX_CURVE_SCRATCH_FILE, LEVEL, load, n + 1);

    // A level of no force has no flexibility: its displacements stand in
    // place of the quotients.
    double c[6];
    const bool no_force = std::fabs(F) < sp(1e-14f);
    // With F = 200 and U = 0.01 the coefficient is 0.00005. The same c goes to both files, so
    // their coefficients agree.
    for (int j = 0; j < n; ++j) c[j] = no_force ? U[j] : U[j] / F;
    WRITE_FLEX_RECORD(FLEX_CURVE_SCRATCH_FILE, LEVEL, c, n);
    WRITE_FLEX_RECORD(FLEX_SCRATCH_FILE, LEVEL, c, n);
    set_not_estimated(DOF, LEVEL, 0);
}

void WRITE_FLEX_FAILURE_RECORDS(const int& DOF, const int& LEVEL, const int& NDOF) {
    const int n = NDOF < 0 ? 0 : (NDOF > 6 ? 6 : NDOF);
    const double zeros[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // The negative tag marks failure in the curve file only; the record in FLEX_SCRATCH_FILE keeps
    // the positive LEVEL, and there the failure shows in the flag alone.
    WRITE_FLEX_RECORD(FLEX_CURVE_SCRATCH_FILE, -LEVEL, zeros, n + 1);
    WRITE_FLEX_RECORD(FLEX_CURVE_SCRATCH_FILE, -LEVEL, zeros, n);
    WRITE_FLEX_UNIT_RECORD(DOF, LEVEL, NDOF);
}

void WRITE_FLEX_UNIT_RECORD(const int& DOF, const int& LEVEL, const int& NDOF) {
    const int n = NDOF < 0 ? 0 : (NDOF > 6 ? 6 : NDOF);
    double e[6];
    // DOF 2 of 3 gives 0, 1, 0. A DOF above NDOF would give a record of zeros only.
    for (int j = 1; j <= n; ++j) e[j - 1] = j == DOF ? 1.0 : 0.0;
    WRITE_FLEX_RECORD(FLEX_SCRATCH_FILE, LEVEL, e, n);
    set_not_estimated(DOF, LEVEL, 1);
}

int FLEX_COLUMN_NOT_ESTIMATED(const int& DOF, const int& LEVEL) {
    // A DOF or level outside the flag table answers 0, the same as an estimated column.
    return in_flag_range(DOF, LEVEL) ? FLEX_ESTIMATE_FLAGS.NOT_ESTIMATED(DOF, LEVEL) : 0;
}

void MARK_FLEX_PARTIAL_LEVEL(const int& DOF, const int& LEVEL, const double& ASKED, const double& REACHED) {
    if (!in_flag_range(DOF, LEVEL)) return;
    FlexEstimateFlags& f = FLEX_ESTIMATE_FLAGS;
    f.PARTIAL(DOF, LEVEL) = 1;
    f.FORCE_ASKED(DOF, LEVEL) = ASKED;
    f.FORCE_REACHED(DOF, LEVEL) = REACHED;
}

bool FLEX_LEVEL_PARTIAL(const int& DOF, const int& LEVEL, double& ASKED, double& REACHED) {
    // On false, ASKED and REACHED keep what the caller had in them.
    if (!in_flag_range(DOF, LEVEL) || FLEX_ESTIMATE_FLAGS.PARTIAL(DOF, LEVEL) != 1) return false;
    ASKED = FLEX_ESTIMATE_FLAGS.FORCE_ASKED(DOF, LEVEL);
    REACHED = FLEX_ESTIMATE_FLAGS.FORCE_REACHED(DOF, LEVEL);
    return true;
}
