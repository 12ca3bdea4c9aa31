// Frontal solution of the symmetric plate equations. Elements are assembled
// one after another into a front of active equations; an equation is
// eliminated as soon as its node has appeared in its last element, and its
// reduced row is kept in PLATE_EQUATION_RECORDS, in elimination order, for
// the back-substitution, which reads the rows from the last to the first.
// Equation of DOF d (1 to 6) of node n: 6 (n - 1) + d.
#include "capplate/solve_frontal.h"

#include <cmath>
#include <string>
#include <utility>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_equation_records.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"
#include "model/run_error_detail.h"
#include "zorva.h"

namespace {

// Position of (i, j), i <= j, in the packed upper triangle, column by column.
inline long long packed(int i, int j) {
    if (i > j) std::swap(i, j);
    return (long long)j * (j - 1) / 2 + i;
}

// The solver's storage, obtained once per call before the element loop.
struct FrontStorage {
    DArray<double, 1> front;      // packed upper triangle, FRONT_SIZE (FRONT_SIZE + 1)/2
    DArray<double, 1> front_rhs;  // right-hand side of each position
    DArray<double, 1> solution;   // solution value of each position (back-substitution)
    DArray<double, 1> factor;     // elimination factor of each position
    DArray<int, 1> position_eq;   // equation held by each position, 0 = free
    DArray<int, 1> eq_position;   // position of each active equation, 0 = not active
    DArray<int, 1> eq_code;       // restraint code of each equation
    DArray<int, 1> last_element;  // element of each node's last appearance

    bool obtain(int front_size, int neq, int npoin) {
        const long long npacked = (long long)front_size * (front_size + 1) / 2;
        return front.allocate(npacked) && front_rhs.allocate(front_size) && solution.allocate(front_size) && factor.allocate(front_size) &&
               position_eq.allocate(front_size) && eq_position.allocate(neq) && eq_code.allocate(neq) &&
               last_element.allocate(npoin) && OBTAIN_PLATE_EQUATION_RECORDS(front_size, neq);
    }
};

void no_memory(int& STATUS, const std::string& what) {
    ADD_ERROR_DETAIL("PLATE SOLUTION: " + what);
    STATUS = ZORVA_STATUS_PLATE_NO_MEMORY;
}

}  // namespace

void SOLVE_FRONTAL(const DArray<double, 2>& RESTRAINT_VALUE, DArray<double, 1>& DSDIS,
                   const DArray<double, 2>& ELEMENT_VECTORS, const DArray<int, 1>& RESTRAINED_NODE,
                   DArray<double, 1>& NODAL_RHS, const DArray<double, 3>& ELEMENT_STIFFNESS,
                   const DArray<int, 2>& RESTRAINT_CODE, const DArray<int, 2>& ELEMENT_NODES, int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    const int npoin = c.NPOIN;
    const int nnode = c.NNODE;
    const int nevab = 6 * nnode;
    const int nfront = c.FRONT_SIZE;
    const int neq = 6 * npoin;

    // Storage, restraint codes and values.
    FrontStorage s;
    PlateEquationRecords& rec = PLATE_EQUATION_RECORDS;
    if (nfront < 1 || !s.obtain(nfront, neq, npoin)) {
        no_memory(STATUS, "STORAGE FOR A FRONT OF " + std::to_string(nfront) + " POSITIONS AND " +
                              std::to_string(neq) + " EQUATIONS CANNOT BE OBTAINED");
        return;
    }
    for (int n = 1; n <= neq; ++n) {
        NODAL_RHS(n) = 0.0;
        DSDIS(n) = 0.0;
    }
    for (int i = 1; i <= c.NVFIX; ++i) {
        const int base = 6 * (RESTRAINED_NODE(i) - 1);
        for (int d = 1; d <= 6; ++d) {
            s.eq_code(base + d) = RESTRAINT_CODE(d, i);
            NODAL_RHS(base + d) = RESTRAINT_VALUE(d, i);
        }
    }
    // Only a prescribed DOF carries a value (and later its reaction); the
    // equilibrium of every other DOF is met, its reaction is 0.
    for (int n = 1; n <= neq; ++n) {
        if (s.eq_code(n) != 1) NODAL_RHS(n) = 0.0;
    }

    // Last appearance of every node.
    for (int e = 1; e <= c.NELEM; ++e)
        for (int a = 1; a <= nnode; ++a) s.last_element(ELEMENT_NODES(a, e)) = e;

    // The front starts empty (the storage is obtained cleared).
    int nrec = 0;
    FArray<int, PLATE_MAX_EVAB> epos;

    // Assembly and elimination, element by element.
    for (int e = 1; e <= c.NELEM; ++e) {
        // Front positions: an active equation keeps its position, a new
        // one takes the lowest free position.
        for (int a = 1; a <= nnode; ++a) {
            const int base = 6 * (ELEMENT_NODES(a, e) - 1);
            for (int d = 1; d <= 6; ++d) {
                const int eq = base + d;
                if (s.eq_position(eq) == 0) {
                    int p = 1;
                    while (p <= nfront && s.position_eq(p) != 0) ++p;
                    if (p > nfront) {
                        no_memory(STATUS, "THE FRONT OF " + std::to_string(nfront) + " POSITIONS IS FULL AT ELEMENT " +
                                              std::to_string(e));
                        return;
                    }
                    s.position_eq(p) = eq;
                    s.eq_position(eq) = p;
                }
                epos(6 * (a - 1) + d) = s.eq_position(eq);
            }
        }

        // Assembly of the upper triangle and the element vector.
        for (int q = 1; q <= nevab; ++q) {
            for (int p = 1; p <= q; ++p) s.front(packed(epos(p), epos(q))) += ELEMENT_STIFFNESS(p, q, e);
            s.front_rhs(epos(q)) += ELEMENT_VECTORS(q, e);
        }

        // Elimination of the equations of the nodes seen for the last time.
        for (int a = 1; a <= nnode; ++a) {
            const int node = ELEMENT_NODES(a, e);
            if (s.last_element(node) != e) continue;
            for (int d = 1; d <= 6; ++d) {
                const int eq = 6 * (node - 1) + d;
                const int p = s.eq_position(eq);
                if (p == 0) continue;  // a node listed twice: already eliminated

                nrec += 1;
                rec.COUNT = nrec;
                for (int j = 1; j <= nfront; ++j) rec.ROW(j, nrec) = s.front(packed(p, j));
                const double rp = s.front_rhs(p);
                rec.RHS(nrec) = rp;
                rec.POSITION(nrec) = p;
                rec.EQUATION(nrec) = eq;

                const double pivot = rec.ROW(p, nrec);
                if (pivot == 0.0 || std::isnan(pivot)) {
                    WRITE_LAYOUT(PLATE_ECHO_FILE,
                                 "(' ',3X,'NEGATIVE OR ZERO PIVOT ENCOUNTERED FOR VARIABLE NO. ',I4,' OF VALUE ',E17.6)",
                                 eq, pivot);
                    ADD_ERROR_DETAIL("PLATE SOLUTION: ZERO PIVOT AT EQUATION " + std::to_string(eq) + " (NODE " +
                                     std::to_string(node) + ", DOF " + std::to_string(d) + ")");
                    STATUS = ZORVA_STATUS_PLATE_ZERO_PIVOT;
                    return;
                }

                if (s.eq_code(eq) == 1) {
                    // Prescribed: move the known value to the right-hand sides.
                    const double v = NODAL_RHS(eq);
                    for (int i = 1; i <= nfront; ++i) {
                        if (i == p || s.position_eq(i) == 0) continue;
                        s.front_rhs(i) = s.front_rhs(i) - rec.ROW(i, nrec) * v;
                    }
                } else {
                    // Factor K_ip / K_pp of every other active position (0 for
                    // the free positions and p itself); then every column j
                    // of the packed triangle loses factor_i K_pj in its rows
                    // i <= j, one contiguous run per column.
                    double* factor = s.factor.data();
                    const double* row = &rec.ROW(1, nrec);
                    int top = 0;  // highest active position
                    for (int i = 1; i <= nfront; ++i) {
                        const bool other = i != p && s.position_eq(i) != 0;
                        factor[i - 1] = other ? row[i - 1] / pivot : 0.0;
                        if (s.position_eq(i) != 0) top = i;
                        if (other && row[i - 1] != 0.0)
                            s.front_rhs(i) = s.front_rhs(i) - factor[i - 1] * rp;
                    }
                    double* front = s.front.data();
                    for (int j = 1; j <= top; ++j) {
                        if (j == p || s.position_eq(j) == 0) continue;
                        const double kpj = row[j - 1];
                        if (kpj == 0.0) continue;
                        double* column = front + (long long)j * (j - 1) / 2;  // entry (i, j) at column[i - 1]
                        for (int i = 0; i < j; ++i) column[i] -= factor[i] * kpj;
                    }
                }

                // Free the position.
                for (int j = 1; j <= nfront; ++j) s.front(packed(p, j)) = 0.0;
                s.front_rhs(p) = 0.0;
                s.position_eq(p) = 0;
                s.eq_position(eq) = 0;
            }
        }
    }

    // Back-substitution from the last eliminated equation to the first.
    for (int k = nrec; k >= 1; --k) {
        const int p = rec.POSITION(k);
        const int n = rec.EQUATION(k);
        const double r = rec.RHS(k);
        double x;
        if (s.eq_code(n) == 1) {
            x = NODAL_RHS(n);
            s.solution(p) = x;
            double sum = 0.0;
            for (int j = 1; j <= nfront; ++j) sum += rec.ROW(j, k) * s.solution(j);
            NODAL_RHS(n) = sum - r;
        } else {
            double sum = r;
            for (int j = 1; j <= nfront; ++j) {
                if (j != p) sum -= rec.ROW(j, k) * s.solution(j);
            }
            x = sum / rec.ROW(p, k);
        }
        DSDIS(n) = x;
        s.solution(p) = x;
    }
    // The work storage is released on return; the records stay until the
    // next solution.
}
