/*
 * Turns the state of a three-dimensional loading into progress strings, writes the pile failure
 * warnings, and traces the matrices and vectors of the iterations. The three progress functions
 * only return text, for the solver to pass on: one during the iterations, one after a step, one
 * when the stepping is over. The failure summary and the trace functions write to their files
 * directly. The summary also returns a flag that the solver hands to its early-end check, so its
 * result matters beyond the printed text.
 */
#include "group/solver_messages_3d.h"

#include "fileio/layout.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"

// Only DOF_FORM selects the layout, so the POINT: form of the two-dimensional message has no
// counterpart here. The short form consumes seven arguments and the DOF: form nine; the case and
// combination layouts of a form must stay identical in their descriptors because they share the
// argument list.
std::string ITERATION_PROGRESS_TEXT_3D(const IterationProgress& P) {
    std::string t;
    const bool comb = P.KIND == 1;
    if (P.DOF_FORM != 1) {
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "STEP:\",I5,\" TCUR:\",F10.4,\" ITERATION:\",I5,/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "STEP:\",I5,\" TCUR:\",F10.4,\" ITERATION:\",I5,/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.STEP, P.FACTOR, P.ITER);
    } else {
        // The factor has three decimals here against four in the short form, so 0.125 appears as
        // 0.125 rather than 0.1250.
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "DOF:\",I3,\"/\",I3,\" STEP:\",I5,\" TCUR:\",F9.3,\" ITERATION:\",I5,/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "DOF:\",I3,\"/\",I3,\" STEP:\",I5,\" TCUR:\",F9.3,\" ITERATION:\",I5,/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.POINT, P.POINT_RUN, P.STEP,
                           P.FACTOR, P.ITER);
    }
    return t;
}

// P.FACTOR is printed as given. The solver's after_step overwrites it with the converged factor
// before the call, since the item otherwise holds the current TCUR. The iteration number is left
// out of both layouts and both argument lists.
std::string STEP_PROGRESS_TEXT_3D(const IterationProgress& P) {
    std::string t;
    const bool comb = P.KIND == 1;
    if (P.DOF_FORM != 1) {
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "STEP:\",I5,\" TCUR:\",F10.4,\" COMPLETED\",/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "STEP:\",I5,\" TCUR:\",F10.4,\" COMPLETED\",/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.STEP, P.FACTOR);
    } else {
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "DOF:\",I3,\"/\",I3,\" STEP:\",I5,\" TCUR:\",F9.3,\" COMPLETED\",/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "DOF:\",I3,\"/\",I3,\" STEP:\",I5,\" TCUR:\",F9.3,\" COMPLETED\",/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.POINT, P.POINT_RUN, P.STEP,
                           P.FACTOR);
    }
    return t;
}

// Carries neither factor nor iteration number. The solver calls it once the load stepping has
// succeeded but before end_loading, so COMPLETED refers to the stepping: the loading can still end
// early afterwards, without its cap tables.
std::string LOADING_PROGRESS_TEXT_3D(const IterationProgress& P) {
    std::string t;
    const bool comb = P.KIND == 1;
    if (P.DOF_FORM != 1) {
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "STEP:\",I5,\" COMPLETED\",/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "STEP:\",I5,\" COMPLETED\",/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.STEP);
    } else {
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "DOF:\",I3,\"/\",I3,\" STEP:\",I5,\" COMPLETED\",/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "DOF:\",I3,\"/\",I3,\" STEP:\",I5,\" COMPLETED\",/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.POINT, P.POINT_RUN, P.STEP);
    }
    return t;
}

// The three tests are independent, so one loading can bring several warnings: counts of 2, 0 and 1
// write the bearing and torsion texts and return 1. The counts serve only as above-zero tests and
// are not printed. With all three at zero or below nothing is written and 0 is returned.
int WRITE_FAILURE_SUMMARY_3D(const int& BEARING, const int& PULLOUT, const int& TORSION) {
    const bool hold = INPUT_CONTROL_RECORD.HOLD_CURVE_MAX == 1;
    int written = 0;
    // The results file gets the same long text whatever the hold option; only the short runtime
    // line changes with it. In the long text 5X,15X indents the continuation lines by 20 columns,
    // which places them under the message, after the 15-character warning label.
    if (BEARING > 0) {
        WRITE_LAYOUT(RESULTS_FILE,
                     "(/,5X,\"** WARNING **  \",\"SOME PILES MAY FAIL IN BEARING!\",/,5X,15X,\"AXIAL DISPLACEMENT "
                     "ESTIMATED IS LARGER THAN\",/,5X,15X,\"MAXIMUM DISPLACEMENT DEFINED\",\" IN AXIAL "
                     "LOAD-DISPLACEMENT CURVE\")");
        if (hold)
            WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,\"** WARNING **  \",\"SOME PILES REACHED MAXIMUM\",\" IN BEARING!\")");
        else
            WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,\"** WARNING **  \",\"SOME PILES MAY FAIL IN BEARING!\")");
        written = 1;
    }
    // Axial displacement is signed here: pull-out is reported against the minimum of the curve,
    // bearing against its maximum.
    if (PULLOUT > 0) {
        WRITE_LAYOUT(RESULTS_FILE,
                     "(/,5X,\"** WARNING **  \",\"SOME PILES MAY FAIL IN PULL OUT!\",/,5X,15X,\"AXIAL DISPLACEMENT "
                     "ESTIMATED IS SMALLER THAN\",/,5X,15X,\"MINIMUM DISPLACEMENT DEFINED\",\" IN AXIAL "
                     "LOAD-DISPLACEMENT CURVE\")");
        if (hold)
            WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,\"** WARNING **  \",\"SOME PILES REACHED MAXIMUM\",\" IN PULL OUT!\")");
        else
            WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,\"** WARNING **  \",\"SOME PILES MAY FAIL IN PULL OUT!\")");
        written = 1;
    }
    if (TORSION > 0) {
        WRITE_LAYOUT(RESULTS_FILE,
                     "(/,5X,\"** WARNING **  \",\"SOME PILES MAY FAIL IN TORSION!\",/,5X,15X,\"TORSIONAL ROTATION "
                     "ESTIMATED IS LARGER/SMALLER\",/,5X,15X,\"THAN MAXIMUM/MINIMUM ROTATION DEFINED\",\" IN "
                     "TORQUE-ROTATION CURVE\")");
        if (hold)
            WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,\"** WARNING **  \",\"SOME PILES REACHED MAXIMUM\",\" IN TORSION!\")");
        else
            WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,\"** WARNING **  \",\"SOME PILES MAY FAIL IN TORSION!\")");
        written = 1;
    }
    return written;
}

// The solver calls this before it symmetrises the tangent in iteration 1, so the SS rows of that
// iteration can differ from the matrix that is then solved.
void TRACE_TANGENT_3D(const CapMatrix6& K) {
    for (int i = 1; i <= 6; ++i)
        WRITE_LAYOUT(SOLVER_TRACE_FILE, "(\"SS  \",I1,7E13.5)", i, K(i, 1), K(i, 2), K(i, 3), K(i, 4), K(i, 5),
                     K(i, 6));
}

namespace {
void trace6(const char* layout, const CapVector6& v) {
    WRITE_LAYOUT(SOLVER_TRACE_FILE, layout, v(1), v(2), v(3), v(4), v(5), v(6));
}
}  // namespace

// The traced values can be checked against each other, as the solver sets DFV = -(FV + RV): a load
// of 100 with a force resultant of -90 leaves a residual of -10.
void TRACE_VECTORS_3D(const CapVector6& DU, const CapVector6& R, const CapVector6& DUSTEP, const CapVector6& U,
                      const CapVector6& LOAD, const CapVector6& F) {
    trace6("(\"DDV  \",7E13.5)", DU);
    trace6("(\"DFV  \",7E13.5)", R);
    trace6("(\"UDV  \",7E13.5)", DUSTEP);
    trace6("(\"DV   \",7E13.5)", U);
    trace6("(\"FV   \",7E13.5)", LOAD);
    trace6("(\"RV   \",7E13.5)", F);
}

namespace {
// Needs layouts with room for twelve values. With a repeat count of 7, Fortran format rules would
// start a second record for the last five.
void trace12(const char* layout, const FArray<double, 12>& v) {
    WRITE_LAYOUT(SOLVER_TRACE_FILE, layout, v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11),
                 v(12));
}
}  // namespace

// Row numbers reach 12, so the number takes two columns and the tag is one character shorter,
// which keeps the values aligned with the vector lines below.
void TRACE_MIXED_SYSTEM_3D(const FArray<double, 12, 12>& A) {
    for (int i = 1; i <= 12; ++i)
        WRITE_LAYOUT(SOLVER_TRACE_FILE, "(\"SE \",I2,12E13.5)", i, A(i, 1), A(i, 2), A(i, 3), A(i, 4), A(i, 5),
                     A(i, 6), A(i, 7), A(i, 8), A(i, 9), A(i, 10), A(i, 11), A(i, 12));
}

// The caller has already negated the fifth vector; nothing is computed here. With OUTV -90 and B
// -10 in a component, the FFUV line shows 100.
void TRACE_VECTORS_POINT_3D(const FArray<double, 12>& SOL, const FArray<double, 12>& B,
                            const FArray<double, 12>& STEP_PART, const FArray<double, 12>& STATE,
                            const FArray<double, 12>& MINUS_OUT_PLUS_B, const FArray<double, 12>& OUTV) {
    trace12("(\"DDUV \",12E13.5)", SOL);
    trace12("(\"DFUV \",12E13.5)", B);
    trace12("(\"UDUV \",12E13.5)", STEP_PART);
    trace12("(\"DUV  \",12E13.5)", STATE);
    trace12("(\"FFUV \",12E13.5)", MINUS_OUT_PLUS_B);
    trace12("(\"RUV  \",12E13.5)", OUTV);
}
