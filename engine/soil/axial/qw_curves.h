// Q-w curve at a pile tip: the tip force q against the tip movement w.
//
// A curve has 10 points (w_k, q_k), k = 0..9, with w_0 = 0 and q_0 = 0,
// stored at rows 0..9 of two arrays of 50 (rows 10 to 49 are not written).
// Movements in the internal length unit, forces in pounds or kN.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

#include "base/farray.h"

constexpr int QW_CURVE_POINTS = 10;

// QC (tip loads) or WC (tip movements), rows 0..49.
using QW_CURVE_ARRAY = FArrayX<double, Ext<0, 49>>;

// Builds the q-w curve of a tip of capacity Q (force), diameter DTIP and
// strain E50, on a pile whose diameter D scales the movements; PHILAST is the
// friction angle for side friction (degrees) at the last depth point of the
// pile, B the soil model code at the tip (after the tip-capacity rule) and
// METHOD the pile method (1 driven pile; any other value a drilled shaft).
// Tip kinds: sand-like B = 4, 7, 8, 9, 11, 12; every other code clay-like.
//   sand-like, driven:      q = Q (w / 0.05 D)^n over fixed movements;
//   sand-like, drilled:     w and q fractions of D and Q;
//   clay-like code 5 driven: w and q fractions of D and Q;
//   clay-like other driven: q = 0.5 Q sqrt(w / (2 DTIP E50)) up to full Q;
//   clay-like, drilled:     w fractions of D, q fractions of Q.
// Only the clay-like driven law (code not 5) can fail, before it writes
// anything: |E50| below 1e-14 sets STATUS 32, else |Q| below 1e-14 sets
// STATUS 33, each with its two warning lines on the results file and then
// the runtime log. The law reads UNIT_SYSTEM.
void MAKE_QW_CURVE(const double& Q, const double& D, const double& DTIP, const double& E50, const double& PHILAST,
                   const int& B, const int& METHOD, QW_CURVE_ARRAY& QC, QW_CURVE_ARRAY& WC, int& STATUS);

// q at the tip movement W over the NQW points k = 0..NQW-1 of the curve:
// linear on the interval of the first w_k (k >= 1) that is at least W; beyond
// the last point the last interval is extended.
double READ_QW_CURVE(const double& W, const QW_CURVE_ARRAY& QC, const QW_CURVE_ARRAY& WC, const int& NQW);
