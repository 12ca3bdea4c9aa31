// Head connection of one bending plane, the pile's block of the cap stiffness
// data file and the warnings of the head-stiffness chain.
#include <string>

#include "capstiff/pile_head_stiffness.h"
#include "capstiff/pile_head_work.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_state_arrays.h"

namespace {

// Changes KP in place for the head connection, with l the lateral and r the rotational freedom of
// the plane. Codes other than 1 and 3 leave KP as it is. Code 3 with S = 0 counts as pinned, which
// also keeps S out of the divisions below.
template <int N>
int apply_connection(FArray<double, N, N>& KP, int l, int r, int code, double S) {
    const bool pinned = code == 1 || (code == 3 && S == 0.0);
    if (pinned) {
        const double krr = KP(r, r);
        // A chain that holds no rotation at the head has nothing to condense:
        // the rotation is simply released.
        const bool no_rotation = krr == 0.0;
        if (!no_rotation) {
            // Condenses the rotation out at zero moment. With KP(l,l) = 12, KP(l,r) = 6 and
            // KP(r,r) = 4 the lateral term becomes 12 - 6 * 6 / 4 = 3. Row and column r are
            // skipped because later entries still need their old values.
            for (int j = 1; j <= N; ++j) {
                if (j == r) continue;
                for (int i = 1; i <= N; ++i) {
                    if (i == r) continue;
                    KP(i, j) = KP(i, j) - KP(i, r) * KP(r, j) / krr;
                }
            }
        }
        for (int k = 1; k <= N; ++k) {
            KP(r, k) = 0.0;
            KP(k, r) = 0.0;
        }
        return no_rotation ? HEAD_PINNED_NO_ROTATION : 0;
    }
    if (code == 3) {
        // The rotational spring in series with the pile head.
        const double f = KP(r, r) / S + 1.0;
        // Must come first, as it uses the undivided coupling terms. For the same numbers and S =
        // 4, f is 2 and the terms become 12 - 36 / 8 = 7.5, 3 and 2.
        KP(l, l) = KP(l, l) - KP(l, r) * KP(r, l) / (f * S);
        KP(l, r) = KP(l, r) / f;
        KP(r, l) = KP(r, l) / f;
        KP(r, r) = KP(r, r) / f;
    }
    return 0;
}

}  // namespace

int APPLY_HEAD_CONNECTION(FArray<double, 3, 3>& KP, const int& L, const int& R, const int& CODE, const double& S) {
    return apply_connection(KP, L, R, CODE, S);
}

int APPLY_HEAD_CONNECTION(FArray<double, 6, 6>& KP, const int& L, const int& R, const int& CODE, const double& S) {
    return apply_connection(KP, L, R, CODE, S);
}

// Adds to BLOCK without clearing it; the torsion spring appears only when DIM is 3.
void APPEND_PILE_SPRING_BLOCK(const int& PILE, const int& NNODES, const int& DIM, std::string& BLOCK) {
    const PileStateArrays& S = PILE_STATE_ARRAYS;
    FORMAT_LAYOUT_ARGS(BLOCK, "(5X,'PILE=',I5,5X,'NNODES=',I5)", PILE, NNODES);
    if (DIM == 3) {
        FORMAT_LIST_ARGS(BLOCK, S.STATE_AXIAL_SPRING(PILE), S.STATE_TORSION_SPRING(PILE));
    } else {
        FORMAT_LIST_ARGS(BLOCK, S.STATE_AXIAL_SPRING(PILE));
    }
    for (int j = 1; j <= NNODES; ++j) FORMAT_LIST_ARGS(BLOCK, S.NODE_SPRING(PILE, j));
}

// CONDITIONS is a set of bits, so one pile can get both warnings.
void WRITE_HEAD_STIFFNESS_WARNINGS(const int& PILE, const int& CONDITIONS) {
    if (CONDITIONS & HEAD_ZERO_PIVOT) {
        WRITE_LAYOUT(RUNTIME_FILE,
                     "(/,29X,'**** WARNING ****',/,5X,'PILE',I6,': A ZERO PIVOT IN THE CHAIN OF ITS HEAD STIFFNESS;',"
                     "/,5X,'THE FREEDOM WITHOUT STIFFNESS IS LEFT OUT')",
                     PILE);
    }
    if (CONDITIONS & HEAD_PINNED_NO_ROTATION) {
        WRITE_LAYOUT(RUNTIME_FILE,
                     "(/,29X,'**** WARNING ****',/,5X,'PILE',I6,': PINNED HEAD WITHOUT ROTATIONAL STIFFNESS;',"
                     "/,5X,'THE ROTATION IS RELEASED WITHOUT CONDENSATION')",
                     PILE);
    }
}
