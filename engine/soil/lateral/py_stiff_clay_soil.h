// The soil values of the stiff-clay p-y generators at a station: the
// undrained strength c, its average ca, the average effective unit weight,
// e50 and, for the models with an initial modulus, k, with the stiff-clay
// defaults where the profile holds no positive e50 or k.
//
// The average strength ca is the average from the soil surface in layer 1.
// In a lower layer the analysis averages the strength over the layer's own
// stations evaluated so far in the generator call (trapezoids from the
// layer's first station); the output modes take the mean of the strength at
// the station and at the layer's top.
//
// One object per generator call; it runs on the pile's thread.
#pragma once

#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/soil_lookups.h"
#include "model/soil_profile.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_stiff_clay.h"

struct StiffClaySoil {
    int layer = 1;
    int first = 0;  // the layer's first station

    double c = 0.0;      // undrained strength at the station
    double ca = 0.0;     // average undrained strength
    double gamma = 0.0;  // average effective unit weight from the surface
    double e50 = 0.0;
    double k = 0.0;

    // Running average of the strength over a lower layer.
    bool started = false;
    double sum = 0.0;
    double x_first = 0.0;
    double x_prev = 0.0;
    double c_prev = 0.0;

    StiffClaySoil(int LAYER, int FIRST) : layer(LAYER), first(FIRST) {}

    // Lookups in the order c, ca, gamma, e50, k (k only WITH_K); false as
    // soon as STATUS is set, which ends the generator.
    bool lookup(const PyStation& st, int& STATUS, bool WITH_K) {
        const double x = st.x;
        c = SOIL_STRENGTH_AT(x, STATUS);
        if (PY_STATUS_SET(STATUS)) return false;
        if (!average_strength(st, STATUS)) return false;
        gamma = SOIL_AVG_UNIT_WEIGHT(x, STATUS);
        if (PY_STATUS_SET(STATUS)) return false;
        e50 = SOIL_E50_AT(x);
        const int unit = INPUT_CONTROL_RECORD.UNIT_SYSTEM;
        if (e50 <= 0.0) DEFAULT_E50_STIFF_CLAY(c, e50, unit);
        if (WITH_K) {
            k = SOIL_K_AT(x);
            if (k <= 0.0) DEFAULT_K_CLAY(c, k, unit, CURRENT_LOADING_CONTROL.LOADING_STATIC);
        }
        return true;
    }

private:
    bool average_strength(const PyStation& st, int& STATUS) {
        const double x = st.x;
        if (layer == 1) {
            ca = SOIL_AVG_STRENGTH(x, STATUS);
            if (PY_STATUS_SET(STATUS)) return false;
        } else if (!PY_ANALYSIS_MODE()) {
            double top = LAYER_TOP_DEPTH(layer);
            const double c_top = SOIL_STRENGTH_AT(top, STATUS);
            if (PY_STATUS_SET(STATUS)) return false;
            ca = (c + c_top) / 2.0;
        } else if (st.i == first || !started) {
            // The layer's first station (or the first one looked up when the
            // first lies where this model makes no lookup) opens the average.
            ca = c;
            sum = 0.0;
            x_first = x;
            started = true;
        } else {
            sum = sum + (c_prev + c) / 2.0 * (x - x_prev);
            ca = sum / (x - x_first);
        }
        c_prev = c;
        x_prev = x;
        return true;
    }
};

// What the stiff-clay generators share beside their curves: the soil values
// of the station (k only WITH_K), the test of the layer's transition depth
// and the arguments of the equivalent depth.
template <bool WITH_K>
struct StiffClayModel {
    StiffClaySoil soil;

    StiffClayModel(int LAYER, int FIRST) : soil(LAYER, FIRST) {}

    bool lookup(const PyStation& st, int& STATUS) { return soil.lookup(st, STATUS, WITH_K); }

    void equivalent_depth_args(const PyStation&, double D, PyEquivDepthArgs& a) const {
        a.D = D;
        a.CU = soil.c;
        a.CA = soil.ca;
        a.GAMMA = soil.gamma;
    }

protected:
    // The deep resistance DEEP c D is already below the resistance near the
    // surface, (gamma D + WEDGE_CA ca) z + SIDE_CA ca D, at the depth Z.
    bool deep_resistance_smaller(double z, double D, double DEEP, double WEDGE_CA, double SIDE_CA) const {
        return DEEP * soil.c * D < (soil.gamma * D + WEDGE_CA * soil.ca) * z + SIDE_CA * soil.ca * D;
    }
};
