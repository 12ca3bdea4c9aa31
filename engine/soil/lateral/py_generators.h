// The p-y generators: one per soil model, called by EVAL_PY_CURVES for the
// stations of one soil layer LAYER of one pile, with the arguments of
// EVAL_PY_CURVES. Each sets ES, P and, with soil movement, ESMOVE at the
// layer's stations that lie below the ground surface.
// Reads: CURRENT_LOADING_CONTROL, CURVE_STORE_FLAG, GROUP_FACTOR_BLOCK, INPUT_CONTROL_RECORD, LAYER_BOTTOM_DEPTH, LAYER_STATIONS, LAYER_TOP_DEPTH, NUMERIC_CONSTANTS, PILE_GEOM, PILE_SECTIONS, PY_CAP_RESISTANCE, STATION_DEPTH, UNIT_LABELS; writes: PLOT_CURVE_BUFFER, PY_CAP_RESISTANCE.
#pragma once

#include "soil/lateral/eval_py_curves.h"

// Soft clays (code 1 and every code outside 1..14, code 13, code 14).
void PY_SOFT_CLAY(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                  const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                  const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
void PY_SOFT_CLAY_USER_J(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                         const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                         const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
void PY_MOD_SOFT_CLAY_K(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                        const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                        const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
// Stiff clays (codes 2, 3, 10).
void PY_STIFF_CLAY_FREE_WATER(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                              const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                              const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
void PY_STIFF_CLAY_NO_WATER(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                            const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                            const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
void PY_STIFF_CLAY_NO_WATER_K(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                              const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                              const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
// Sands (codes 4, 8, 11).
void PY_SAND(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
             const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
             const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
void PY_API_SAND(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                 const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                 const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
void PY_LIQUEFIED_SAND(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                       const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                       const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
// Rocks (codes 6, 9).
void PY_VUGGY_LIMESTONE(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                        const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                        const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
void PY_WEAK_ROCK(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                  const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                  const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
// Silt (code 7).
void PY_SILT(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
             const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
             const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
// Elastic subgrade (code 12).
void PY_ELASTIC_SUBGRADE(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
                         const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                         const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
// Interpolation between the user's p-y curves (code 5); it cannot fail and
// takes no status.
void PY_USER_CURVES(const int& ITYPE, const int& LAYER, const int& PILE, const int& MINDEX,
                    const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                    const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);
