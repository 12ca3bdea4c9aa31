// The pile states of an accepted estimation run, read back from the
// equivalent-stiffness file: after the case line and the matrix, per pile its
// heading lines, the head values, the increment length and one line per
// station with its soil modulus (the larger of the two bending planes in
// three dimensions). The moduli become node springs by the nodes' tributary
// lengths. Every line and field is checked: a file that ends early or holds a
// field that is no number stops the run with a status, never a crash.
#include "capstiff/read_pile_states.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "capstiff/pile_head_work.h"
#include "fileio/fixed_field_read.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_state_arrays.h"
#include "model/run_error_detail.h"
#include "model/run_file_fault.h"
#include "model/run_file_names.h"
#include "zorva.h"

namespace {

// The reading position in the file and the failure, once one is met.
struct StateReader {
    LineSource* src = nullptr;
    std::string line;
    int line_no = 0;
    int pile = 0;  // the pile being read, 0 before the first
    bool failed = false;

    void fail(const std::string& what) {
        if (failed) return;
        failed = true;
        ADD_ERROR_DETAIL(std::string("    ") + UNIT_ROLE(EQUIV_STIFFNESS_FILE) + " (UNIT " +
                         std::to_string(EQUIV_STIFFNESS_FILE) + "):");
        ADD_ERROR_DETAIL("    " + std::string(RUN_FILE_NAMES.PATH(UNIT_RECORD(EQUIV_STIFFNESS_FILE)).trimmed()));
        std::string where = "    LINE " + std::to_string(line_no);
        if (pile > 0) where += ", PILE " + std::to_string(pile);
        ADD_ERROR_DETAIL(where + ": " + what);
    }

    bool next() {
        if (failed) return false;
        if (!src || !src->next_line(line)) {
            ++line_no;
            // A read that failed is the file's failure, named as such by
            // the caller; only the end of the file is a short file.
            if (UNIT_READ_ERROR(EQUIV_STIFFNESS_FILE) != 0)
                failed = true;
            else
                fail("THE FILE ENDS HERE");
            return false;
        }
        ++line_no;
        return true;
    }

    bool skip(int count) {
        for (int k = 0; k < count; ++k) {
            if (!next()) return false;
        }
        return true;
    }

    // The real of columns FIRST + 1 .. FIRST + WIDTH of the current line,
    // read as Ew.8.
    bool field(int first, int width, double& value) {
        if (failed) return false;
        if (READ_REAL_COLUMNS(line, first, width, 8, value)) return true;
        const std::string text = line.substr(std::min<std::size_t>(line.size(), std::size_t(first)),
                                             std::size_t(width));
        fail("COLUMNS " + std::to_string(first + 1) + " TO " + std::to_string(first + width) + " HOLD NO NUMBER: '" +
             text + "'");
        return false;
    }
};

bool read_pile(StateReader& r, int p, bool three_d) {
    PileStateArrays& S = PILE_STATE_ARRAYS;
    const int n = HEAD_CHAIN_INCREMENTS(p);
    r.pile = p;
    if (!r.skip(2) || !r.next()) return false;
    double force = 0.0, axial = 0.0, torsion = 0.0;
    if (!r.field(0, 17, force) || !r.field(17, 17, axial)) return false;
    if (three_d && !r.field(34, 17, torsion)) return false;
    S.STATE_AXIAL_FORCE(p) = force;
    S.STATE_AXIAL_SPRING(p) = axial;
    if (three_d) S.STATE_TORSION_SPRING(p) = torsion;

    double h = 0.0;
    if (!r.skip(1) || !r.next() || !r.field(6, 16, h)) return false;
    for (int j = 1; j <= n + 1; ++j) {
        double m1 = 0.0, m2 = 0.0;
        if (!r.next() || !r.field(23, 17, m1)) return false;
        if (three_d) {
            if (!r.field(40, 17, m2)) return false;
            m1 = std::max(m1, m2);
        }
        S.NODE_SPRING(p, j) = m1;
    }
    // Tributary lengths: half an increment at the head and at the tip.
    S.NODE_SPRING(p, 1) = S.NODE_SPRING(p, 1) * 0.5 * h;
    for (int j = 2; j <= n; ++j) S.NODE_SPRING(p, j) = S.NODE_SPRING(p, j) * h;
    S.NODE_SPRING(p, n + 1) = S.NODE_SPRING(p, n + 1) * 0.5 * h;
    return true;
}

}  // namespace

void READ_PILE_STATES(int& STATUS) {
    const FText<256>& path = RUN_FILE_NAMES.PATH(UNIT_RECORD(EQUIV_STIFFNESS_FILE));
    StateReader r;
    if (const int err = UNIT_OPEN(EQUIV_STIFFNESS_FILE, path.view(), UnitMode::READ_EXISTING); err == ENOMEM) {
        // No storage to open it: the run's memory status, the file named.
        NAME_UNIT_FAULT(STATUS, UNIT_FAULT(EQUIV_STIFFNESS_FILE));
        return;
    } else if (err != 0) {
        r.fail("THE FILE CANNOT BE OPENED FOR READING");
    } else {
        r.src = UNIT_LINE_SOURCE(EQUIV_STIFFNESS_FILE);
        const bool three_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3;
        if (r.skip(2) && r.skip(three_d ? 6 : 3)) {
            const int npile = std::clamp(PILE_GEOM.NPILE, 0, MAX_GROUP_ROWS);
            for (int p = 1; p <= npile; ++p) {
                if (!read_pile(r, p, three_d)) break;
            }
        }
    }
    UNIT_CLOSE(EQUIV_STIFFNESS_FILE);
    if (r.failed && !NAME_FAILED_READ(STATUS, EQUIV_STIFFNESS_FILE)) STATUS = ZORVA_STATUS_PILE_STATES_UNREADABLE;
}
