#include "control/prescribed_dofs.h"

#include "model/input_control_record.h"
#include "model/load_case_table.h"

namespace {

// The switch, the displacement and the load of every degree of freedom as
// the case record stores them.
struct GivenDof {
    int flag = 0;
    double disp = 0.0;
    double load = 0.0;
};

// Where the case record stores the switch, the displacement and the load of
// one degree of freedom: the values of degrees of freedom 1, 2 and 6 in the
// first record (CASE_SPEC_A), those of 3, 5 and 4 in the second.
struct DofColumns {
    int dof;
    int flag;
    bool in_b;
    int disp;
    int load;
};

constexpr DofColumns DOF_COLUMNS[6] = {
    {1, CASE_SPEC_DOF1, false, CASE_SPEC_DISP1, CASE_SPEC_LOAD1},
    {2, CASE_SPEC_DOF2, false, CASE_SPEC_DISP2, CASE_SPEC_LOAD2},
    {6, CASE_SPEC_DOF6, false, CASE_SPEC_DISP6, CASE_SPEC_LOAD6},
    {3, CASE_SPEC_DOF3, true, CASE_SPEC_DISP3, CASE_SPEC_LOAD3},
    {5, CASE_SPEC_DOF5, true, CASE_SPEC_DISP5, CASE_SPEC_LOAD5},
    {4, CASE_SPEC_DOF4, true, CASE_SPEC_DISP4, CASE_SPEC_LOAD4},
};

void gather(int q, GivenDof (&dof)[7]) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    for (const DofColumns& c : DOF_COLUMNS) {
        GivenDof& g = dof[c.dof];
        g.flag = T.CASE_SPEC_DOF(q, c.flag);
        const auto& values = c.in_b ? T.CASE_SPEC_B : T.CASE_SPEC_A;
        g.disp = values(q, c.disp);
        g.load = values(q, c.load);
        // A given displacement leaves the load free, a given load the
        // displacement; another switch keeps both as read.
        if (g.flag == 0) g.load = 0.0;
        if (g.flag == 1) g.disp = 0.0;
    }
}

}  // namespace

void SET_PRESCRIBED_DOFS(const int& CASE, FArray<double, 6>& LOADS, FArray<double, 6>& LOADP,
                         FArray<double, 6>& DISPP, FArray<double, 3>& POINT, FArray<int, 6>& DOFFLAG) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const int q = CASE;
    for (int k = 1; k <= 6; ++k) {
        LOADS(k) = 0.0;
        LOADP(k) = 0.0;
        DISPP(k) = 0.0;
    }
    for (int k = 1; k <= 3; ++k) POINT(k) = 0.0;
    if (!CASE_HAS_POINT_OF_DEFINITION(q)) return;

    GivenDof dof[7];
    gather(q, dof);
    const double X = T.CASE_SPEC_POINT(q, CASE_SPEC_X);
    const double Y = T.CASE_SPEC_POINT(q, CASE_SPEC_Y);
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        for (int d : {1, 2, 6}) {
            DOFFLAG(d) = dof[d].flag;
            DISPP(d) = dof[d].disp;
        }
        const double F1 = dof[1].load;
        const double F2 = dof[2].load;
        const double M6 = dof[6].load;
        LOADP(1) = F1;
        LOADP(2) = F2;
        LOADP(3) = M6;
        LOADS(1) = F1;
        LOADS(2) = F2;
        LOADS(6) = M6 + X * F2 - Y * F1;
        POINT(1) = X;
        POINT(2) = Y;
    } else {
        const double Z = T.CASE_SPEC_POINT(q, CASE_SPEC_Z);
        for (int d = 1; d <= 6; ++d) {
            DOFFLAG(d) = dof[d].flag;
            DISPP(d) = dof[d].disp;
            LOADP(d) = dof[d].load;
        }
        const double F1 = dof[1].load, F2 = dof[2].load, F3 = dof[3].load;
        LOADS(1) = F1;
        LOADS(2) = F2;
        LOADS(3) = F3;
        LOADS(4) = dof[4].load + Y * F3 - Z * F2;
        LOADS(5) = dof[5].load + Z * F1 - X * F3;
        LOADS(6) = dof[6].load + X * F2 - Y * F1;
        POINT(1) = X;
        POINT(2) = Y;
        POINT(3) = Z;
    }
    const double scale = T.CASE_SCALE(q);
    for (int k = 1; k <= 6; ++k) {
        LOADS(k) *= scale;
        LOADP(k) *= scale;
        DISPP(k) *= scale;
    }
}
