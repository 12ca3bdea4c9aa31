// Small pile models for the stiffness-estimation tests: piles of one uniform
// section whose states (node springs, head springs, axial force) are set
// directly, and the report files opened in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/pile_state_arrays.h"
#include "model/run_file_names.h"
#include "model/station_arrays.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace capstiff_test {

// A clean run of dimension DIM in English units (kips when KIPS is 1).
inline void RESET_RUN(int DIM, int KIPS = 0) {
    RESET_ALL_STORAGE();
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = DIM;
    INPUT_CONTROL_RECORD.KIPS_FLAG = KIPS;
    SET_UNIT_LABELS(1, KIPS);
}

// Property T: one section over LENGTH in N increments, rigidities EIZ and
// EIY at both ends.
inline void UNIFORM_PROPERTY(int T, int N, double LENGTH, double EIZ, double EIY) {
    PileSections& S = PILE_SECTIONS;
    S.SECT_COUNT(T) = 1;
    S.SECT_TYPE_INCREMENTS(T) = N;
    S.SECT_TYPE_LENGTH(T) = LENGTH;
    S.SECT_FROM(T, 1) = 0.0;
    S.SECT_TO(T, 1) = LENGTH;
    S.SECT_FROM(T, 2) = 1.2 * LENGTH;
    S.SECT_EIZ_TOP(T, 1) = S.SECT_EIZ_BOT(T, 1) = EIZ;
    S.SECT_EIY_TOP(T, 1) = S.SECT_EIY_BOT(T, 1) = EIY;
    INCREMENT_LENGTH(T) = LENGTH / N;
}

// Pile P of property T, head at X = 0, its stations along the axis, head
// connections CONN1 (and CONN2) with springs S1 (and S2); NPILE raised to P.
inline void CHAIN_PILE(int P, int T, int CONN1, double S1 = 0.0, int CONN2 = 2, double S2 = 0.0) {
    PileGeom& G = PILE_GEOM;
    G.NPILE = std::max(G.NPILE, P);
    G.PILE_PROPERTY(P) = T;
    G.PILE_HEAD_X(P) = 0.0;
    G.PILE_ROW_COUNT(P) = 1.0;
    G.PILE_BETA(P) = 1.5707963267948966;  // vertical in three dimensions
    G.PILE_SPRING_1(P) = S1;
    G.PILE_SPRING_2(P) = S2;
    PILE_CONNECTION.PILE_CONN_1(P) = CONN1;
    PILE_CONNECTION.PILE_CONN_2(P) = CONN2;
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(T);
    for (int i = 1; i <= n + 1; ++i) STATION_AXIAL_POS(P, i) = (i - 1) * INCREMENT_LENGTH(T);
}

// The state of pile P: soil modulus ES along the pile as node springs (half
// tributary length at the ends), head springs and axial force.
inline void CHAIN_STATE(int P, double ES, double KA, double KT = 0.0, double AXIAL = 0.0) {
    PileStateArrays& S = PILE_STATE_ARRAYS;
    const int t = PILE_GEOM.PILE_PROPERTY(P);
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
    const double h = INCREMENT_LENGTH(t);
    for (int j = 1; j <= n + 1; ++j) S.NODE_SPRING(P, j) = ES * h * (j == 1 || j == n + 1 ? 0.5 : 1.0);
    S.STATE_AXIAL_SPRING(P) = KA;
    S.STATE_TORSION_SPRING(P) = KT;
    S.STATE_AXIAL_FORCE(P) = AXIAL;
}

// A cap vector of six values.
inline FArray<double, 6> VEC6(double a, double b, double c, double d, double e, double f) {
    FArray<double, 6> v;
    const double x[6] = {a, b, c, d, e, f};
    for (int i = 1; i <= 6; ++i) v(i) = x[i - 1];
    return v;
}

// Opens the estimation's output units on files of FOLDER named after them.
inline void OPEN_ESTIMATION_FILES(RunFolder& folder) {
    for (int unit : {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE, RUNTIME_FILE, STIFFNESS_TRACE_FILE,
                     CAP_STIFFNESS_DATA_FILE})
        ASSERT_EQ(UNIT_OPEN(unit, folder.path("unit" + std::to_string(unit)), UnitMode::WRITE_NEW), 0);
}

// Closes the units and returns the text of one of them.
inline std::string UNIT_TEXT(RunFolder& folder, int unit) {
    UNIT_CLOSE(unit);
    return folder.read_file("unit" + std::to_string(unit));
}

}  // namespace capstiff_test
