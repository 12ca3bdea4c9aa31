// The course of a p-y generator over the stations of one soil layer of one
// pile, shared by the soil models that follow it whole: the cap pass in
// front of an embedded pile cap, the station pass, the equivalent depth of
// the layer in layered soil, the running integral of the ultimate
// resistance, the multipliers of closely spaced piles and the modification
// factors, soil movement, and the points of the output modes. A model
// supplies only its own law through a policy object:
//
//   struct Model {
//       static constexpr int MODEL_ID;        // id recorded for the curve file
//       static constexpr bool EQUIV_DEPTH;    // prints the equivalent-depth line
//       static constexpr bool SMALL_WARNING;  // prints the small-deflection warning
//       // Soil values at st.x; false when a lookup set STATUS (the generator ends).
//       bool lookup(const PyStation& st, int& STATUS);
//       // The model's transition depth at the station lies above it (less than st.z).
//       bool transition_above(const PyStation& st, double D) const;
//       // The layer's equivalent depth, by one of two hooks: either the
//       // model hands its soil values to PY_EQUIVALENT_DEPTH, which the
//       // skeleton calls for the pile, layer and section type ...
//       void equivalent_depth_args(const PyStation& st, double D,
//                                  PyEquivDepthArgs& args) const;
//       // ... or the model computes and stores EQUIV_DEPTH(PILE, LAYER) itself.
//       void equivalent_depth(const PyStation& st, double D);
//       // Printing mode: the parameter header and the column header of a station.
//       void print_parameters(const PyStation& st, double D, double zq);
//       void print_column_header();
//       // Ultimate resistance and curve constants at the station.
//       void prepare(const PyStation& st, double D, double zq);
//       double es0() const;               // modulus below a deflection of 1e-14
//       double p_at(double y) const;      // the curve, y >= 1e-14
//       double p_small(double y) const;   // the reaction below 1e-14
//       bool cap_resistance_small() const;  // the cap pass stores p_small too
//       double pu() const;                // ultimate resistance (surface triangle)
//       double integrand_static() const;  // integrand of the running integral
//       double integrand_cyclic() const;
//       double default_y(int k) const;    // k-th of the 17 default deflections
//   };
//
// Optional hooks, for models whose course departs from the standard one
// (a model without them gets the standard step):
//       // Makes the lookups at every station of the layer, above the ground
//       // too, before the station's other steps.
//       static constexpr bool LOOKUP_EVERY_STATION = true;
//       // At the start of every station of the layer (after the layer's
//       // reset at its first station), with the layer's running integral.
//       void station_start(int PILE, int L, double running);
//       // Replaces the standard advance of the running integral (and its
//       // store into PU_INTEGRAL); f is the layer's first station.
//       void advance_integral(int PILE, int L, int f, double& running);
//       // Default deflection k from the output deflection of point k-1 (0
//       // before the first point); replaces default_y(k).
//       double default_y(int k, double yo_previous) const;
//       // Output modes: keeps or prints point k (yo, po) in the model's own
//       // layouts; replaces PY_OUTPUT_POINT.
//       void output_point(int k, double yo, double po) const;
//       // The points kept for the curve file are the curve's own (y, p),
//       // without the multipliers and the modification factors.
//       static constexpr bool CURVE_FILE_UNFACTORED = true;
//       // No cap pass: the layer's stations only, a printed curve within the
//       // cap's height included.
//       static constexpr bool CAP_PASS = false;
//       // The law takes the depth below the ground: zq is st.z, and the layer
//       // neither settles nor reads an equivalent depth (transition_above
//       // and the equivalent-depth hooks are then not needed).
//       static constexpr bool DEPTH_BELOW_GROUND = true;
//       // Evaluates point y of the station, replacing p_at, p_small and es0
//       // (the cap resistance is then not kept): the curve's own reaction,
//       // the factored one and the station's modulus ES(i).
//       PyPointValue point(const PyStation& st, double y, double pmult,
//                          double ymult) const;
//
// The template runs on the pile threads: no allocation, no lock; the pile's
// shared slots are written with relaxed atomic stores.
// Reads: CAP_DIMENSIONS, CURRENT_LOADING_CONTROL, CURVE_STORE_FLAG, GROUP_FACTOR_BLOCK, LAYER_STATIONS, LAYER_TOP_DEPTH, NUMERIC_CONSTANTS, PILE_GEOM, PY_CAP_RESISTANCE, PY_LAYER_INTEGRALS, SOIL_MODEL_CODE, STATION_DEPTH; writes: PY_CAP_RESISTANCE, PY_LAYER_INTEGRALS.
#pragma once

#include <cstring>
#include <type_traits>

#include "model/group_step_state.h"
#include "model/pile_section_lookups.h"
#include "model/py_cap_resistance.h"
#include "model/py_layer_integrals.h"
#include "model/soil_profile.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_station_cache.h"

// Advances the running integral of layer L at an evaluated station: from
// the triangle between the ground surface and an embedded pile head at the
// start of layer 1, by the station spacing h times the model's integrand of
// the loading (static 1, cyclic 0; any other loading adds nothing).
inline void PY_ADVANCE_INTEGRAL(int PILE, int L, double h, double pu, double r_static,
                                double r_cyclic, double& running) {
    const double ground = PILE_GEOM.PILE_GROUND(PILE);
    if (L == 1 && ground <= 0.0 && running <= 0.0) running = -0.5 * pu * ground;
    const int loading = CURRENT_LOADING_CONTROL.LOADING_STATIC;
    if (loading == 1) {
        running += h * r_static;
    } else if (loading == 0) {
        running += h * r_cyclic;
    }
    STORE_PU_INTEGRAL(PILE, L, running);
}

// A point of a curve as a model's own evaluation gives it: the curve's
// reaction pr, the reaction pf times the multiplier, the modulus es.
struct PyPointValue {
    double pr;
    double pf;
    double es;
};

// Depth zq of the station for the layered-soil terms: its depth below the
// ground in layer 1; below, measured from the equivalent depth of the
// layer's top, which the analysis mode settles at the layer's first station
// while it is unset: the true depth of the top when the layer above has the
// same model or the model's transition depth lies above the station, else
// the model's equivalent depth (ITYPE: the section type of the generator).
template <class Model>
concept PyModelWithEquivDepthArgs =
    requires(const Model& m, const PyStation& st, double D, PyEquivDepthArgs& a) {
        m.equivalent_depth_args(st, D, a);
    };

template <class Model>
inline double PY_LAYERED_DEPTH(Model& model, const PyStation& st, double D, int ITYPE, int PILE,
                               int L, bool first_station) {
    if (L == 1) return st.z;
    double& eq = PY_LAYER_INTEGRALS.EQUIV_DEPTH(PILE, L);
    if (PY_ANALYSIS_MODE() && first_station && PY_LOAD_SHARED(eq) < NUMERIC_CONSTANTS.EPS_1E6) {
        if (SOIL_MODEL_CODE(L - 1) == SOIL_MODEL_CODE(L) || model.transition_above(st, D)) {
            PY_STORE_SHARED(eq, LAYER_TOP_DEPTH(L) - PILE_GEOM.PILE_HEAD_X(PILE) -
                                    PILE_GEOM.PILE_GROUND(PILE));
        } else if constexpr (PyModelWithEquivDepthArgs<Model>) {
            PyEquivDepthArgs args;
            model.equivalent_depth_args(st, D, args);
            PY_EQUIVALENT_DEPTH(PILE, L, ITYPE, args);
        } else {
            model.equivalent_depth(st, D);
        }
    }
    return PY_LOAD_SHARED(eq) - LAYER_TOP_DEPTH(L) + st.x;
}

// The same for a generator of the pile's own section type.
template <class Model>
inline double PY_LAYERED_DEPTH(Model& model, const PyStation& st, double D, int PILE, int L,
                               bool first_station) {
    return PY_LAYERED_DEPTH(model, st, D, PILE_GEOM.PILE_PROPERTY(PILE), PILE, L, first_station);
}

template <class Model>
concept PyModelLooksUpEveryStation = requires { requires Model::LOOKUP_EVERY_STATION; };
template <class Model>
concept PyModelWithStationStart = requires(Model& m, int p, int L, double r) {
    m.station_start(p, L, r);
};
template <class Model>
concept PyModelWithOwnIntegral = requires(Model& m, int p, int L, int f, double& r) {
    m.advance_integral(p, L, f, r);
};
template <class Model>
concept PyModelWithOwnOutputPoint = requires(const Model& m, int k, double yo, double po) {
    m.output_point(k, yo, po);
};
template <class Model>
concept PyModelWithUnfactoredCurveFile = requires { requires Model::CURVE_FILE_UNFACTORED; };
template <class Model>
concept PyModelWithoutCapPass = requires { requires !Model::CAP_PASS; };
template <class Model>
concept PyModelOnDepthBelowGround = requires { requires Model::DEPTH_BELOW_GROUND; };
template <class Model>
concept PyModelWithOwnPoint = requires(const Model& m, const PyStation& st, double y) {
    m.point(st, y, y, y);
};
template <class Model>
concept PyModelWithChainedDefaultY = requires(const Model& m, int k, double yo) {
    m.default_y(k, yo);
};

template <class Model>
void PY_STANDARD_GENERATOR(Model& model, const int& ITYPE, const int& LAYER, int& STATUS,
                           const int& PILE, const int& MINDEX, const PyStationVector& Y,
                           PyStationVector& ES, const PyStationVector& MOVE1,
                           PyStationVector& ESMOVE, PyStationVector& P) {
    constexpr bool with_cap_pass = !PyModelWithoutCapPass<Model>;
    const int p = PILE;
    const int L = LAYER;
    const int f = LAYER_STATIONS.FIRST_STATION(p, L);
    const bool passive_cap = EMBEDDED_CAP_PASSIVE();
    const bool analysis = PY_ANALYSIS_MODE();
    const bool printing = PY_PRINTING_MODE();
    const int npoints = PY_POINT_COUNT();
    const double eps = NUMERIC_CONSTANTS.EPS_1E14;
    const double head = PILE_GEOM.PILE_HEAD_X(p);
    const double cap_top = head - CAP_DIMENSIONS(3);
    // Station spacing of the layer, for its running integral.
    const double h = PyModelWithOwnIntegral<Model>
                         ? 0.0
                         : STATION_DEPTH(p, f + 1) - STATION_DEPTH(p, f);
    double running = 0.0;

    static_assert(std::is_trivially_copyable_v<Model> && sizeof(Model) <= PY_CACHED_MODEL_BYTES,
                  "a generator's state is kept by copying its bytes");
    const void* tag = &PY_MODEL_TAG<Model>;
    PyThreadStationCache* const cache = PY_STATION_CACHE_OF_THREAD();

    PY_LAYER_PASSES(p, L, with_cap_pass, [&](int i, int pass, bool cap_pass) {
        PyStation st;
        PyCachedStation* kept = PY_STATION_CACHE_NEXT(cache);
        if (kept && PY_STATION_CACHE_HOLDS(*cache, *kept, L, i, pass, tag)) {
            // A later evaluation of the pile in this loading: the station
            // as the first one prepared it (the running integral and the
            // equivalent depth that one stored stand as they are).
            std::memcpy(static_cast<void*>(&model), kept->model, sizeof(Model));
            st = kept->st;
            running = kept->running;
            if (!kept->evaluated) {
                ES(i) = 0.0;
                return true;
            }
        } else {
            const auto keep = [&](bool evaluated) {
                if (!kept) return;
                kept->st = st;
                kept->running = running;
                std::memcpy(kept->model, static_cast<const void*>(&model), sizeof(Model));
                PY_STATION_CACHE_KEPT(*cache, *kept, L, i, pass, tag, evaluated);
            };
            if (i == f) {
                running = 0.0;
                STORE_PU_INTEGRAL(p, L, 0.0);
            }
            if constexpr (PyModelWithStationStart<Model>) model.station_start(p, L, running);
            const bool below_ground = PY_BEGIN_STATION(p, MINDEX, i, Model::MODEL_ID, ES, st);
            if constexpr (PyModelLooksUpEveryStation<Model>) {
                if (!model.lookup(st, STATUS)) return false;
            }
            if (!below_ground) {
                keep(false);
                return true;
            }

            // A printed curve within the cap's height is the cap pass's curve.
            if constexpr (with_cap_pass) {
                const bool within_cap = st.x >= cap_top && st.x <= head;
                if (pass == 1 && !analysis && !within_cap) return true;
                if (pass == 2 && passive_cap && !analysis && within_cap) return true;
            }

            // The soil in front of the cap, and the cap's pseudo-pile, take the
            // cap's width.
            const double D = cap_pass || IS_CAP_PSEUDO_PILE(p) ? CAP_DIMENSIONS(2)
                                                            : SECT_DIAMETER_AT(p, ITYPE, st.s);
            if constexpr (!PyModelLooksUpEveryStation<Model>) {
                if (!model.lookup(st, STATUS)) return false;
            }
            double zq;
            if constexpr (PyModelOnDepthBelowGround<Model>) {
                zq = st.z;
            } else {
                zq = PY_LAYERED_DEPTH(model, st, D, ITYPE, p, L, i == f);
            }

            if (printing) {
                model.print_parameters(st, D, zq);
                if (Model::EQUIV_DEPTH) PY_PRINT_EQUIV_DEPTH(zq);
                model.print_column_header();
                PY_PRINT_STATION_COORD(st.x);
            }

            model.prepare(st, D, zq);
            if (!(L >= 2 && i == f)) {
                if constexpr (PyModelWithOwnIntegral<Model>) {
                    model.advance_integral(p, L, f, running);
                } else {
                    PY_ADVANCE_INTEGRAL(p, L, h, model.pu(), model.integrand_static(),
                                        model.integrand_cyclic(), running);
                }
            }
            keep(true);
        }

        const double ys = PY_SOIL_MOVEMENT(MOVE1, i);
        const double pmult = GROUP_FACTOR_BLOCK.GROUP_P_MULT(st.m);
        const double ymult = GROUP_FACTOR_BLOCK.GROUP_Y_MULT(st.m);
        double yo_previous = 0.0;  // output deflection of the point before
        auto default_y = [&model, &yo_previous](int k) {
            if constexpr (PyModelWithChainedDefaultY<Model>) {
                return model.default_y(k, yo_previous);
            } else {
                return model.default_y(k);
            }
        };
        for (int k = 1; k <= npoints; ++k) {
            const double y = PY_POINT_DEFLECTION(k, Y(i), ys, default_y);
            double pr;
            double pf;
            if constexpr (PyModelWithOwnPoint<Model>) {
                const PyPointValue v = model.point(st, y, pmult, ymult);
                pr = v.pr;
                pf = v.pf;
                ES(i) = v.es;
            } else if (y >= eps) {
                pr = model.p_at(y);
                pf = pr * pmult;
                ES(i) = PY_SECANT_MODULUS(st, pf, y, ymult);
                if (cap_pass) PY_STORE_SHARED(PY_CAP_RESISTANCE(p), pr);
            } else {
                pr = model.p_small(y);
                ES(i) = model.es0();
                if (cap_pass && model.cap_resistance_small()) {
                    PY_STORE_SHARED(PY_CAP_RESISTANCE(p), pr);
                }
                pf = pmult * pr;
            }
            PY_STORE_REACTION(st, Y(i), ys, pf, ES, ESMOVE, P);
            if (analysis) break;

            double yo = y;
            double po = pr;
            const bool unfactored =
                cap_pass || (PyModelWithUnfactoredCurveFile<Model> && CURVE_STORE_FLAG == 1);
            if (!unfactored) {
                yo = y * ymult;
                po = pf;
                if (st.has_set) {
                    yo = yo * st.ym;
                    po = st.pm * pf;
                }
            }
            yo_previous = yo;
            if constexpr (PyModelWithOwnOutputPoint<Model>) {
                model.output_point(k, yo, po);
            } else {
                PY_OUTPUT_POINT(k, yo, po, PyPlotLayout::STANDARD, Model::SMALL_WARNING,
                                model.es0());
            }
        }
        return true;
    });
}
