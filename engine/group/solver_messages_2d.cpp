/*
 * Builds the iteration message of a two-dimensional loading as a string and writes numeric trace
 * lines straight to the solver trace file. The message function does no output itself, so its
 * caller decides where the text goes. The layouts are Fortran-style strings whose edit descriptors
 * take the arguments strictly in order, so a layout and its argument list must change together.
 * The three-dimensional solver also uses the iteration start lines from here.
 */
#include "group/solver_messages_2d.h"

#include "fileio/layout.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"

// Two flags choose the form: DOF_FORM other than 1 gives the short one whatever ESTIMATION_ACTIVE
// holds; with DOF_FORM 1, ESTIMATION_ACTIVE 1 gives POINT: and other values give DOF:. Both arms
// of each ternary need the same descriptors, because load cases and combinations share one
// argument list.
std::string ITERATION_PROGRESS_TEXT_2D(const IterationProgress& P) {
    std::string t;
    const bool comb = P.KIND == 1;
    if (P.DOF_FORM != 1) {
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "STEP:\",I5,\" TCUR:\",F10.4,\" ITERATION:\",I5,/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "STEP:\",I5,\" TCUR:\",F10.4,\" ITERATION:\",I5,/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.STEP, P.FACTOR, P.ITER);
    } else if (P.ESTIMATION_ACTIVE != 1) {
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "DOF:\",I3,\"/\",I3,\" STEP:\",I5,\" TCUR:\",F10.4,\" ITERATION:\",I5,/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "DOF:\",I3,\"/\",I3,\" STEP:\",I5,\" TCUR:\",F10.4,\" ITERATION:\",I5,/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.POINT, P.POINT_RUN, P.STEP,
                           P.FACTOR, P.ITER);
    } else {
        // Takes the same nine arguments as the DOF: form, but with one decimal fewer in the
        // factor: 0.125 shows as 0.125 here and as 0.1250 there.
        FORMAT_LAYOUT_ARGS(t,
                           comb ? "(\"- ANALYSIS FOR LOAD COMB \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "POINT:\",I3,\"/\",I3,\" STEP:\",I5,\" TCUR:\",F9.3,\" ITERATION:\",I5,/)"
                                : "(\"- ANALYSIS FOR LOAD CASE \",I3,\"/\",I3,\" (\",I2,\"/\",I2,\" proc.)\",/,\" "
                                  "POINT:\",I3,\"/\",I3,\" STEP:\",I5,\" TCUR:\",F9.3,\" ITERATION:\",I5,/)",
                           P.LOADING, P.LOADINGS, P.THREADS_USED, P.AVAILABLE_THREADS, P.POINT, P.POINT_RUN, P.STEP,
                           P.FACTOR, P.ITER);
    }
    return t;
}

void TRACE_ITERATION_START(const int& ITER) {
    WRITE_FREE(SOLVER_TRACE_FILE);
    WRITE_FREE(SOLVER_TRACE_FILE, ITER);
}

void TRACE_TANGENT_2D(const CapMatrix3& K) {
    // The repeat count 7 is only an upper limit, as output stops when the values run out. The
    // four-character tag and one-digit row number are as wide as the five-character vector tags,
    // so the value columns line up.
    for (int i = 1; i <= 3; ++i)
        WRITE_LAYOUT(SOLVER_TRACE_FILE, "(\"SS  \",I1,7E18.10)", i, K(i, 1), K(i, 2), K(i, 3));
}

void TRACE_MIXED_SYSTEM_2D(const FArray<double, 6, 6>& A) {
    for (int i = 1; i <= 6; ++i)
        WRITE_LAYOUT(SOLVER_TRACE_FILE, "(\"SE  \",I1,7E18.10)", i, A(i, 1), A(i, 2), A(i, 3), A(i, 4), A(i, 5),
                     A(i, 6));
}

namespace {
void trace3(const char* layout, const CapVector3& v) { WRITE_LAYOUT(SOLVER_TRACE_FILE, layout, v(1), v(2), v(3)); }
void trace6(const char* layout, const FArray<double, 6>& v) {
    WRITE_LAYOUT(SOLVER_TRACE_FILE, layout, v(1), v(2), v(3), v(4), v(5), v(6));
}
}  // namespace

void TRACE_VECTORS_2D(const CapVector3& DU, const CapVector3& R, const CapVector3& DUSTEP, const CapVector3& U,
                      const CapVector3& P, const CapVector3& F) {
    trace3("(\"DDV  \",7E18.10)", DU);
    trace3("(\"DFV  \",7E18.10)", R);
    trace3("(\"UDV  \",7E18.10)", DUSTEP);
    trace3("(\"DV   \",7E18.10)", U);
    trace3("(\"FV   \",7E18.10)", P);
    trace3("(\"RV   \",7E18.10)", F);
}

// The fifth vector is printed with the sign it arrives with. The three-dimensional solver passes a
// negated sum under the same FFUV tag.
void TRACE_VECTORS_POINT_2D(const FArray<double, 6>& SOL, const FArray<double, 6>& B,
                            const FArray<double, 6>& STEP_PART, const FArray<double, 6>& STATE,
                            const FArray<double, 6>& OUT_PLUS_B, const FArray<double, 6>& OUTV) {
    trace6("(\"DDUV \",7E18.10)", SOL);
    trace6("(\"DFUV \",7E18.10)", B);
    trace6("(\"UDUV \",7E18.10)", STEP_PART);
    trace6("(\"DUV  \",7E18.10)", STATE);
    trace6("(\"FFUV \",7E18.10)", OUT_PLUS_B);
    trace6("(\"RUV  \",7E18.10)", OUTV);
}
