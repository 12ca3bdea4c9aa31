// Elastic subgrade (soil model code 12): a linear spring whose modulus is the
// subgrade modulus k times the pile width, capped, when the layer gives a
// positive maximum stress transfer, at that stress times the width.
//
// The generator skeleton's course without the cap pass, the equivalent depth
// and the running integral (the layer adds nothing to the equivalent depth
// of the layers below).
#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/soil_lookups.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_skeleton.h"

namespace {

struct ElasticSubgrade {
    static constexpr int MODEL_ID = 6;  // id recorded for the curve file
    static constexpr bool EQUIV_DEPTH = false;
    static constexpr bool CAP_PASS = false;
    static constexpr bool DEPTH_BELOW_GROUND = true;

    // Soil values at the station.
    double smax = 0.0;  // maximum stress transfer; <= 0 means no cap
    double k = 0.0;     // subgrade modulus
    // The law at the station.
    double es0 = 0.0;   // D k, the modulus of the linear branch
    double pmax = 0.0;  // D smax
    double ylim = 0.0;  // smax / k, where the linear branch meets the cap
    double dy = 0.0;    // step of the default deflections

    bool lookup(const PyStation& st, int& STATUS) {
        smax = SOIL_STRENGTH_AT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        k = SOIL_K_AT(st.x);
        SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);  // checks the unit-weight profile reaches x
        return !STATUS_SET(STATUS);
    }

    // Printing mode: the header of a station's curve on the echo file.
    void print_parameters(const PyStation& st, double D, double) const {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'ST',11X,'ES',/,16X,A2,12X,A2,6X,A3,A1,"
                     "A2,A2,A1,5X,A3,A1,A2,A2,A1,1X,/,10X,F10.2,5X,F10.3,E11.2,3X,E11.2,/,/,38X,"
                     "'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)",
                     U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_POW,
                     U.UL_TWO, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_POW, U.UL_THREE,
                     CONV_DIV12(st.z), CONV_MUL1E3(D), FORCE_TO_OUTPUT(smax), FORCE_TO_OUTPUT(k),
                     U.UL_LEN2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
    }
    void print_column_header() const {}

    void prepare(const PyStation&, double D, double) {
        es0 = D * k;
        pmax = D * smax;
        ylim = k != 0.0 ? smax / k : HUGE_VAL;
        // Default deflections of the output modes: 17 equal steps from 0, up
        // to 1.6 ylim with a cap, to 0.05 D without one.
        dy = smax > 0.0 && std::isfinite(ylim) ? ylim / 10.0 : sp(0.003125f) * D;
    }

    // The layer adds nothing to the running integral.
    void advance_integral(int, int, int, double&) const {}

    double p_at(double y) const {
        if (smax <= 0.0) return es0 * y;
        return y < ylim ? es0 * y : pmax;
    }
    // The secant modulus, the linear branch's at a deflection of 0.
    PyPointValue point(const PyStation& st, double y, double pmult, double ymult) const {
        const double pr = p_at(y);
        const double pf = pmult * pr;
        return {pr, pf,
                y != 0.0 ? PY_SECANT_MODULUS(st, pf, y, ymult) : PY_WITH_SET(st, es0 / ymult)};
    }
    double default_y(int j) const { return (j - 1) * dy; }
    void output_point(int kpt, double yo, double po) const {
        PY_OUTPUT_POINT(kpt, yo, po, PyPlotLayout::SPACED, false, es0);
    }
};

}  // namespace

void PY_ELASTIC_SUBGRADE(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                         const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                         const PyStationVector& MOVE1, const PyStationVector&,
                         PyStationVector& ESMOVE, PyStationVector& P) {
    ElasticSubgrade model;
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
