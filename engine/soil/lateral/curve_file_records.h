// Records of the curve file (unit 28) shared by the writers of its pile
// blocks: in text form one line laid out by the record's layout, in binary
// form one framed record holding the same items (32-bit integers, doubles);
// and the node springs, which are written mirrored about the origin and are
// formed as the sum of the two half steps around the node.
//
// Everything here runs on the driver's thread, after the loadings.
// Reads: none; writes: none.
#pragma once

#include <string_view>

#include "base/farray.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/py_mode_words.h"

// The points of one curve: u (deflection, movement or twist) or v (force).
using CurvePoints = FArray<double, MAX_CURVE_POINTS>;

// One record of the curve file with the given items, laid out by LAYOUT in
// text form.
template <class... A>
void CURVE_FILE_RECORD(std::string_view layout, const A&... a) {
    if (UNIT_IS_BINARY(CURVE_FILE)) {
        WRITE_BINARY(CURVE_FILE, a...);
    } else {
        WRITE_LAYOUT(CURVE_FILE, layout, a...);
    }
}

// Block header: the pile, the count of the block's stations or nodes, the
// block kind (0 to 3).
inline void CURVE_FILE_BLOCK_HEADER(int p, int count, int kind) {
    CURVE_FILE_RECORD("(3I10)", p, count, kind);
}

// Position record of station or node j at the vertical coordinate x.
inline void CURVE_FILE_POSITION(int j, double x) { CURVE_FILE_RECORD("(I10,F10.4)", j, x); }

// A node curve of M points (U(k), V(k)) ascending from the origin, written as
// the 2M-1 points (k, u, v): the points M..2..1 negated, then the points
// 1..M. The points M..2M-1 take their force from VPOS instead of V (the
// compression side of the tip node, which adds the end bearing).
void CURVE_FILE_MIRRORED_POINTS(const CurvePoints& U, const CurvePoints& V, const CurvePoints& VPOS,
                                int M);
inline void CURVE_FILE_MIRRORED_POINTS(const CurvePoints& U, const CurvePoints& V, int M) {
    CURVE_FILE_MIRRORED_POINTS(U, V, V, M);
}

// The spring of a node from the half step above it (NU, NV, replaced by the
// result) and the half step below it (GU, GV), M points each: the curve whose
// last point reaches the smaller deflection is the base (the one below when
// both reach the same), and each of its points gets the other curve's force
// at its deflection added, read linearly between the other curve's points.
// SU and SV are scratch.
void CURVE_SUM_HALF_STEPS(CurvePoints& NU, CurvePoints& NV, const CurvePoints& GU,
                          const CurvePoints& GV, int M, CurvePoints& SU, CurvePoints& SV);
