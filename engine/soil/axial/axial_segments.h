// The segment method shared by the generated pile-head curves and the axial
// load distribution: the depth grid of t-z curves along a pile, the shaft
// resistance at a point between the grid points, the section table of an
// axial or torsional stiffness, the pile's tip position and soil, and the
// integration of force and movement segment by segment from the tip to the
// head.
//
// Everything here reads shared storage only and works in arrays that the
// caller owns, so the pile threads may use it at once.
// Reads: INPUT_CONTROL_RECORD, LAYER_BOTTOM_DEPTH, LAYER_TOP_DEPTH, NUM_SOIL_LAYERS, PILE_GEOM, PILE_SECTIONS, SOIL_MODEL_CODE; writes: none.
#pragma once

#include <cmath>

#include "base/farray.h"
#include "model/pile_sections.h"
#include "soil/axial/qw_curves.h"
#include "soil/axial/tz_curves.h"

// Grid of depth points: coordinate, maximum unit side resistance, friction
// angle (degrees) of each point, 92 slots.
using AXIAL_GRID_ARRAY = FArray<double, TZ_CURVE_COLUMNS>;
// Section table of a stiffness: the values at the top and at the bottom of
// each section (2s - 1 and 2s) against the distances from the pile head of
// the section ends, 50 slots.
constexpr int AXIAL_SECTION_SLOTS = 50;
using AXIAL_SECTION_ARRAY = FArray<double, AXIAL_SECTION_SLOTS>;

// A segment whose midpoint movement still moves after this many passes is
// given up (the generated curves and the distribution report it).
constexpr int MAX_SEGMENT_PASSES = 100;

// The t-z curves of a pile's depth grid, as the shaft-resistance lookup reads
// them: M points with their coordinates in GRID.
struct ShaftCurves {
    const AXIAL_GRID_ARRAY& GRID;
    const TZ_CURVE_ARRAY& T;
    const TZ_CURVE_ARRAY& Z;
    const TZ_COUNT_ARRAY& NPTS;
    int M;
};

// Number of points of the axial depth grid: two at the ground surface and
// three per soil layer.
int AXIAL_GRID_POINTS();

// The axial depth grid of pile P (coordinates measured like the layer
// depths) and the soil model code of each point: two points at the ground
// surface X0 = PILE_HEAD_X + PILE_GROUND, then per layer its top + H (X0 + H
// for layer 1), the middle and its bottom - H, H being 0.00254 m or 0.1 in.
// Returns the number of points.
int BUILD_AXIAL_GRID(int P, AXIAL_GRID_ARRAY& GRID, FArray<int, TZ_CURVE_COLUMNS>& CODE);

// t at the coordinate X for the shaft movement R: linear in the coordinate
// between the curves of the two grid points around X, each read at R; the
// curve of a point that X meets exactly; 0 above the first point; the last
// point's curve below the last point.
double SHAFT_RESISTANCE_AT(const ShaftCurves& S, double X, double R);

// Values at the top or the bottom of each section of each type.
using SectionValues = FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS>;

// Section table of type T: positions 0, TO(1), TO(1), TO(2), ... TO(n_s)
// into POS and the values TOP(s) and BOT(s) into VAL. Returns n_s.
int BUILD_SECTION_TABLE(int T, const SectionValues& TOP, const SectionValues& BOT,
                        AXIAL_SECTION_ARRAY& VAL, AXIAL_SECTION_ARRAY& POS);
// Axial stiffness E A of type T: E at the top of the section times its area
// at the top and at the bottom.
int BUILD_AXIAL_STIFFNESS_TABLE(int T, AXIAL_SECTION_ARRAY& EA, AXIAL_SECTION_ARRAY& POS);
// Value of a section table at the distance X from the pile head: linear
// within the first section whose bottom is at or below X; beyond the last
// section the bottom value of the last section.
double SECTION_TABLE_AT(const AXIAL_SECTION_ARRAY& VAL, const AXIAL_SECTION_ARRAY& POS, int NS, double X);

// Vertical length of pile P of type T: its length, or the length times the
// cosine of its batter angle when the depths follow the batter.
double PILE_VERTICAL_LENGTH(int P, int T);
// Soil model code at the coordinate X: the code of the first layer whose
// bottom lies below X, the last layer's code when X is at or below every
// bottom.
int SOIL_CODE_BELOW(double X);

// The tip curve of pile P (type T) with the tip area A: the tip at the
// vertical length below the head, its overburden depth the vertical length
// less the distance from the head to the ground, its soil code that of the
// layer holding it; the capacity by the generator's rule (VARIANT_B false)
// or by the rule along the pile (VARIANT_B true); the q-w curve with the
// diameters at the top of the first and of the last section and the friction
// angle PHILAST (degrees) of the last grid point. A lookup that fails, or a
// clay tip without e50 or capacity (status 32 or 33 with its warning), sets
// STATUS (the caller's own word) and leaves the curve unfinished.
void BUILD_TIP_CURVE(int P, int T, double A, bool VARIANT_B, double PHILAST, QW_CURVE_ARRAY& QC, QW_CURVE_ARRAY& WC,
                     int& STATUS);

// The segments of pile P (type T) from the tip up.
struct AxialSegments {
    double HEAD = 0.0;     // PILE_HEAD_X
    double LENGTH = 0.0;   // length along the pile
    double VLENGTH = 0.0;  // vertical length
    int N = 0;             // number of segments
    double DL = 0.0;       // segment length along the pile
    double DV = 0.0;       // vertical height of a segment
    double PS = 0.0;       // perimeter times segment length
    double D = 0.0;        // diameter at the top of the first section
};
AxialSegments AXIAL_SEGMENTS(int P, int T);

// One integration from the tip up for the tip movement W and tip load Q:
// per segment the shaft force from the t-z curves at the segment's midpoint,
// read at a midpoint movement that is iterated until two estimates agree
// within 1e-4, and the elastic shortening under the mean force. Each
// accepted segment j = 1 (at the tip) .. N calls
// ACCEPT(j, P_bottom, w_bottom, P_top, w_top). Returns false, after the
// accepted segments, when a segment does not settle within
// MAX_SEGMENT_PASSES passes.
template <class Accept>
bool INTEGRATE_AXIAL_SEGMENTS(const AxialSegments& G, const ShaftCurves& S, const AXIAL_SECTION_ARRAY& EA,
                              const AXIAL_SECTION_ARRAY& POS, int NS, double W, double Q, Accept&& ACCEPT) {
    double pb = Q;
    double wb = W;
    double r = W;
    double xmid = G.HEAD + G.VLENGTH - 0.5 * G.DV;
    for (int j = 1; j <= G.N; ++j) {
        const double ea = SECTION_TABLE_AT(EA, POS, NS, xmid - G.HEAD);
        double pt = pb;
        double wt = wb;
        bool settled = false;
        for (int pass = 1; pass <= MAX_SEGMENT_PASSES; ++pass) {
            const double t = SHAFT_RESISTANCE_AT(S, xmid, r);
            const double dp = t * G.PS;
            pt = pb + dp;
            wt = wb + (pb + 0.5 * dp) * G.DL / ea;
            const double rnew = wb + ((pb + pt) * 0.5 + pb) * 0.25 * G.DL / ea;
            // A movement that is not finite never settles.
            if (std::fabs(rnew - r) <= 1e-4) {
                settled = true;
                break;
            }
            r = rnew;
        }
        if (!settled) return false;
        ACCEPT(j, pb, wb, pt, wt);
        pb = pt;
        wb = wt;
        r = wt;
        xmid = xmid - G.DV;
    }
    return true;
}
