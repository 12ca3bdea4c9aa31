#include "capstiff/flexibility_dof.h"

#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "report/field_writers.h"
#include "report/flex_record.h"

namespace {

// The degree-of-freedom line of the reports and of the plot data, by the
// degree of freedom; the third one differs between the models.
struct DofLines {
    const char* report;
    const char* plot;
};

constexpr DofLines DOF_LINES[6] = {
    {"(/,5X,\"DOF   : 1 (FORCE X)\")", "(5X,\"CAP FLEX., 1, FORCE X\")"},
    {"(/,5X,\"DOF   : 2 (FORCE Y)\")", "(5X,\"CAP FLEX., 2, FORCE Y\")"},
    {"(/,5X,\"DOF   : 3 (FORCE Z)\")", "(5X,\"CAP FLEX., 3, FORCE Z\")"},
    {"(/,5X,\"DOF   : 4 (MOMENT X)\")", "(5X,\"CAP FLEX., 4, MOMENT X\")"},
    {"(/,5X,\"DOF   : 5 (MOMENT Y)\")", "(5X,\"CAP FLEX., 5, MOMENT Y\")"},
    {"(/,5X,\"DOF   : 6 (MOMENT Z)\")", "(5X,\"CAP FLEX., 6, MOMENT Z\")"},
};
constexpr DofLines MOMENT_Z_2D = {"(/,5X,\"DOF   : 3 (MOMENT Z)\")", "(5X,\"CAP FLEX., 3, MOMENT Z\")"};

}  // namespace

void BEGIN_FLEXIBILITY_DOF(const int& DOF, const int& DIM, const int& NLEV, const int& NDOF,
                           const FArray<double, 6>& LOADS, int& SKIP) {
    SKIP = 0;
    if (DOF < 1 || DOF > 6) return;
    const DofLines& lines = (DIM == 2 && DOF == 3) ? MOMENT_Z_2D : DOF_LINES[DOF - 1];
    WRITE_LAYOUT(RESULTS_FILE, lines.report);
    WRITE_LAYOUT(SUMMARY_FILE, lines.report);
    WRITE_LAYOUT(PLOT_DATA_FILE, lines.plot);

    if (!(std::fabs(LOADS(DOF)) < sp(1e-12f))) return;  // the degree of freedom is run

    // No force in this degree of freedom: no runs; every level gets its
    // status lines, a unit-vector flexibility record marked as not
    // estimated, and a plot-data row of zeros under its negative level.
    const char* not_considered = "(/,\"             DOF NOT CONSIDERED\",\" SINCE APPLIED FORCE AT CAP IS ZERO\")";
    WRITE_LAYOUT(RESULTS_FILE, not_considered);
    WRITE_LAYOUT(SUMMARY_FILE, not_considered);
    for (int k = 1; k <= NLEV; ++k) {
        WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,\"DOF : \",I5,\" POINT : \",I5)", DOF, k);
        WRITE_LAYOUT(LOADING_STATUS_FILE, "(\"    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\")");
    }
    for (int k = 1; k <= NLEV; ++k) {
        WRITE_FLEX_UNIT_RECORD(DOF, k, NDOF);
        WRITE_LAYOUT(PLOT_DATA_FILE, "(5X,I5,2X,\\)", -k);
        WRITE_BLANKS(PLOT_DATA_FILE, 2);
        WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, 0.0);
        END_OUTPUT_LINE(PLOT_DATA_FILE);
    }
    SKIP = 1;
}
