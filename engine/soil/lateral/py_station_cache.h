// The prepared curves of a pile's stations, kept over the lateral iterations
// of its analyses within one loading.
//
// Every lateral iteration evaluates the p-y springs of every station at new
// deflections, but what a station's curve is built from does not depend on
// the deflection, nor on anything else that changes within a loading: the
// soil values at its depth, the width, the depth used by the law (the
// equivalent depth of its layer, settled once), the ultimate resistance and
// the curve's constants of the loading's kind (static or cyclic). The group
// multipliers and the soil movement, which do change, act after the curve.
// While a PyStationCacheScope of the pile is alive on a thread, the first
// evaluation of the pile in the analysis mode keeps each station's prepared
// generator and the later ones take it back and evaluate the curve only.
// The kept state is the very bytes the first evaluation computed, so every
// spring is the same to the bit.
//
// The prepared curves belong to the pile, not to a thread: every pile has a
// slot of its own, so that a pile's analyses find its curves whichever
// thread runs them (the pile loops hand the piles out as threads come free),
// and one thread keeps the curves of every pile as eight do.
// PY_STATION_CACHE_NEW_LOADING, called as every loading's solution starts,
// makes every kept curve stale; the reset of the run's storage frees the
// slots. An entry is taken back only when it was kept in the same loading
// for the same pile, section type, layer, station, pass and soil model, so
// an evaluation that visits the stations otherwise recomputes them.
//
// A pile's slot is used by one thread at a time: a loop over the piles
// gives each pile to one thread, and the loops are apart.
// Reads: CURVE_STORE_FLAG, INPUT_CONTROL_RECORD; writes: none.
#pragma once

#include <cstddef>

#include "soil/lateral/py_frame_support.h"

// Bytes of a generator's state an entry can hold: the largest state is 272
// bytes (each generator checks its own size when it is compiled). An entry
// is so about 400 bytes, and a pile of 100 stations keeps about 40 kB.
constexpr std::size_t PY_CACHED_MODEL_BYTES = 288;

struct PyCachedStation;

// While alive, evaluations of PILE on this thread in the analysis mode use
// the kept curves of the pile; a scope of the pile opened within a live
// scope of the same pile continues it.
class PyStationCacheScope {
public:
    explicit PyStationCacheScope(int PILE);
    ~PyStationCacheScope();
    PyStationCacheScope(const PyStationCacheScope&) = delete;
    PyStationCacheScope& operator=(const PyStationCacheScope&) = delete;

private:
    int previous_pile_ = 0;
    PyCachedStation* previous_entries_ = nullptr;
    bool continues_ = true;
};

// One visited station of an evaluation: where it was kept, whether the
// station is evaluated (below the ground), and the station, the layer's
// running integral and the generator's state after its preparation.
struct PyCachedStation {
    unsigned long long generation = 0;  // the loading it was kept in, 0 none
    int itype = 0;
    int layer = 0;
    int station = 0;
    int pass = 0;
    const void* model_tag = nullptr;
    bool evaluated = false;
    PyStation st;
    double running = 0.0;  // the layer's running integral after the station
    alignas(std::max_align_t) unsigned char model[PY_CACHED_MODEL_BYTES];
};

// Makes every kept curve stale: a loading's solution starts.
void PY_STATION_CACHE_NEW_LOADING();

// The calling thread's state of the cache (the scope's pile and its slot,
// the entries handed out in the evaluation). A thread local is reached
// through the dynamic loader's lookup (the library is loaded by dlopen, so
// no variable may ask for the static model): a generator fetches the
// pointer once per call and hands it to the station functions below, never
// once per station.
struct PyThreadStationCache;
PyThreadStationCache* PY_STATION_CACHE_OF_THREAD();

// At the start of an evaluation of PILE with section type ITYPE: restarts
// the visit count; the evaluation uses the cache when a scope of PILE is
// alive on this thread, in the analysis mode, for the springs of the pile
// analyses.
void PY_STATION_CACHE_START(int PILE, int ITYPE);
// At the end of that evaluation.
void PY_STATION_CACHE_STOP();
// The entry of the next visited station of the evaluation, nullptr when the
// evaluation does not use the cache (no scope of the pile, another mode, or
// no slots: their storage could not be obtained) or visits more stations
// than a slot holds.
PyCachedStation* PY_STATION_CACHE_NEXT(PyThreadStationCache* C);
// The entry was kept for this station of this evaluation.
bool PY_STATION_CACHE_HOLDS(const PyThreadStationCache& C, const PyCachedStation& e, int LAYER,
                            int STATION, int PASS, const void* MODEL_TAG);
// Marks the entry as kept for this station of this evaluation (its st and
// model filled by the caller).
void PY_STATION_CACHE_KEPT(const PyThreadStationCache& C, PyCachedStation& e, int LAYER, int STATION,
                           int PASS, const void* MODEL_TAG, bool EVALUATED);

// A distinct address for each generator type, to tell their states apart.
template <class Model>
inline constexpr char PY_MODEL_TAG = 0;
