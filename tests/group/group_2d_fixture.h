// A two-dimensional group solved in a test folder: the run files of the
// solver open, a loading's control values set, and a pile model of the
// test's own in place of the single-pile analysis, so the solver can be
// checked against closed forms.
#pragma once

#include <string>
#include <vector>

#include "group/fvec2d.h"
#include "group/solve_group_2d.h"
#include "support/run_folder.h"

// Head response of one pile in its own axes (per pile of a row):
//   Q = QMAX tanh(KA ua / QMAX) (linear KA ua when QMAX is 0),
//   V = KL ul + KLR r,  M = KLR ul + KR r.
struct PileSprings {
    double KA = 0.0, KL = 0.0, KLR = 0.0, KR = 0.0;
    double QMAX = 0.0;
    // The lateral analysis does not close when |ul| exceeds this (0: never).
    double NO_CLOSURE_BEYOND = 0.0;
};

struct PileRow {
    double x = 0.0, y = 0.0;  // head coordinates (vertical, horizontal)
    double batter = 0.0;      // radians
    double count = 1.0;       // PILE_ROW_COUNT
    double axial_factor = 1.0;
};

class Group2D {
public:
    // Clears all storage, opens the run files, sets a load case 1 of 1.
    Group2D();
    ~Group2D();

    void set_piles(const std::vector<PileRow>& rows, const PileSprings& springs);
    // Solves load case 1 with the load (vertical, horizontal, moment);
    // returns the run status.
    int solve(double v, double h, double m);
    // The load and the cap displacement at the origin that the last solve
    // returned for an estimation run.
    CapArg6 cap_load, cap_disp;
    // What the last solve returned: 1 when its piles stored their results
    // for the results writer.
    int stored = 0;
    // The cap displacement and the load printed in the plot-data file
    // (after close_files()).
    std::vector<double> plot_values(const std::string& title) const;

    // Closes the run files so they can be read.
    void close_files();
    std::string file(int unit) const;

    static PileSprings springs;
    RunFolder folder;
};

// The head forces the model gives pile row p at its local head displacement.
void MODEL_PILE_FORCES(const int& PILE, const HeadDisp2D& UL, const HeadTransform2D& T, double& Q, double& V,
                       double& M, int& STATUS);
