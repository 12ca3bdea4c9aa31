// Elastic subgrade (soil model code 12): a linear spring whose modulus is the
// subgrade modulus k times the pile width, capped, when the layer gives a
// positive maximum stress transfer, at that stress times the width.
//
// One pass over the layer's stations: no cap pass, no equivalent depth and
// no running integral (the layer adds nothing to the equivalent depth of the
// layers below).
#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/group_factor_block.h"
#include "model/group_step_state.h"
#include "model/pile_section_lookups.h"
#include "model/py_layer_integrals.h"
#include "model/soil_lookups.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_generators.h"

namespace {

// Model id recorded for the curve file.
constexpr int ELASTIC_SUBGRADE_MODEL_ID = 6;

struct ElasticSubgrade {
    double smax;  // maximum stress transfer; <= 0 means no cap
    double es0;   // D k, the modulus of the linear branch
    double pmax;  // D smax
    double ylim;  // smax / k, where the linear branch meets the cap

    double p_at(double y) const {
        if (smax <= 0.0) return es0 * y;
        return y < ylim ? es0 * y : pmax;
    }
};

// Printing mode: the header of a station's curve on the echo file, then the
// station's record on the plot output file.
void print_header(const PyStation& st, double D, double smax, double k) {
    const UnitLabels& U = UNIT_LABELS;
    double z = st.z;
    double d = D;
    double s = smax;
    double kk = k;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'ST',11X,'ES',/,16X,A2,12X,A2,6X,A3,A1,A2,"
                 "A2,A1,5X,A3,A1,A2,A2,A1,1X,/,10X,F10.2,5X,F10.3,E11.2,3X,E11.2,/,/,38X,'Y',19X,"
                 "'P',/,38X,A2,15X,A3,A1,A2)",
                 U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_POW, U.UL_TWO,
                 U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_POW, U.UL_THREE, CONV_DIV12(z),
                 CONV_MUL1E3(d), FORCE_TO_OUTPUT(s), FORCE_TO_OUTPUT(kk), U.UL_LEN2,
                 U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
    PY_PRINT_STATION_COORD(st.x);
}

}  // namespace

void PY_ELASTIC_SUBGRADE(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                         const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                         const PyStationVector& MOVE1, const PyStationVector&,
                         PyStationVector& ESMOVE, PyStationVector& P) {
    const int p = PILE;
    const int L = LAYER;
    const int first = LAYER_STATIONS.FIRST_STATION(p, L);
    const int last = LAYER_STATIONS.LAST_STATION(p, L);
    const bool analysis = PY_ANALYSIS_MODE();
    const bool printing = PY_PRINTING_MODE();
    const int npoints = PY_POINT_COUNT();
    const GroupFactorBlock& G = GROUP_FACTOR_BLOCK;

    for (int i = first; i <= last; ++i) {
        STORE_PU_INTEGRAL(p, L, 0.0);
        PyStation st;
        if (!PY_BEGIN_STATION(p, MINDEX, i, ELASTIC_SUBGRADE_MODEL_ID, ES, st)) continue;

        // The cap pseudo-pile has no section of its own: its width is the
        // cap's while its springs are evaluated.
        const double D = IS_CAP_PSEUDO_PILE(p) ? CAP_DIMENSIONS(2) : SECT_DIAMETER_AT(p, ITYPE, st.s);

        const double smax = SOIL_STRENGTH_AT(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return;
        const double k = SOIL_K_AT(st.x);
        SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);  // checks the unit-weight profile reaches x
        if (PY_STATUS_SET(STATUS)) return;

        ElasticSubgrade law;
        law.smax = smax;
        law.es0 = D * k;
        law.pmax = D * smax;
        law.ylim = k != 0.0 ? smax / k : HUGE_VAL;

        if (printing) print_header(st, D, smax, k);

        const double ys = PY_SOIL_MOVEMENT(MOVE1, i);
        const double pmult = G.GROUP_P_MULT(st.m);
        const double ymult = G.GROUP_Y_MULT(st.m);
        // Default deflections of the output modes: 17 equal steps from 0, to
        // 1.6 ylim with a cap, to 0.05 D without one.
        const double dy = smax > 0.0 && std::isfinite(law.ylim) ? law.ylim / 10.0
                                                                 : sp(0.003125f) * D;
        auto default_y = [dy](int j) { return (j - 1) * dy; };

        for (int kpt = 1; kpt <= npoints; ++kpt) {
            const double y = PY_POINT_DEFLECTION(kpt, Y(i), ys, default_y);
            const double pr = law.p_at(y);
            const double pf = pmult * pr;
            double es = y != 0.0 ? pf / y / ymult : law.es0 / ymult;
            if (st.has_set) es = es * st.pm / st.ym;
            ES(i) = es;
            PY_STORE_REACTION(st, Y(i), ys, pf, ES, ESMOVE, P);
            if (analysis) break;
            double yo = y * ymult;
            double po = pf;
            if (st.has_set) {
                yo = yo * st.ym;
                po = st.pm * pf;
            }
            PY_OUTPUT_POINT(kpt, yo, po, PyPlotLayout::SPACED, false, law.es0);
        }
    }
}
