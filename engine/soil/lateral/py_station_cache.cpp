#include "soil/lateral/py_station_cache.h"

#include <atomic>
#include <cstdlib>
#include <type_traits>

#include "base/storage_reset.h"

#include "model/input_control_record.h"
#include "model/py_mode_words.h"
#include "model/station_arrays.h"

namespace {

// A station can be visited by the cap pass and by the station pass, and the
// tip by two layers; the rest is margin.
constexpr int SLOT_ENTRIES = MAX_STATIONS + 8;

// The loading the kept curves belong to: a new loading prepares them again.
// It starts at 1, so that a zeroed entry belongs to none.
std::atomic<unsigned long long> GENERATION{1};

// The entries of piles 1 to STATION_PILE_SLOTS, SLOT_ENTRIES a pile, in one
// block obtained zeroed from the system on the first scope (every word's
// starting value is 0, a null pointer or false) without being written, so
// that only the pages of the stations analysed are ever touched: about 40 kB
// a pile of 100 stations. When it cannot be obtained every curve is
// prepared anew. The reset of the run's storage frees it, as does the end
// of the process (or the unloading of the library).
static_assert(std::is_aggregate_v<PyCachedStation> && std::is_trivially_destructible_v<PyCachedStation>,
              "the entries are made from zeroed storage");
struct EntryTable {
    std::atomic<PyCachedStation*> entries{nullptr};
    ~EntryTable() { release(); }
    void release() { std::free(entries.exchange(nullptr)); }
    // The first entry of PILE's slot, the table obtained on first use (two
    // threads that ask at once keep the one that came first); nullptr when
    // the pile has no slot or the table cannot be obtained.
    PyCachedStation* of_pile(int PILE) {
        if (PILE < 1 || PILE > STATION_PILE_SLOTS) return nullptr;
        PyCachedStation* t = entries.load(std::memory_order_acquire);
        if (!t) {
            auto* const fresh = static_cast<PyCachedStation*>(
                std::calloc(std::size_t(STATION_PILE_SLOTS) * SLOT_ENTRIES, sizeof(PyCachedStation)));
            if (!fresh) return nullptr;
            if (entries.compare_exchange_strong(t, fresh, std::memory_order_acq_rel)) {
                t = fresh;
            } else {
                std::free(fresh);
            }
        }
        return t + std::size_t(PILE - 1) * SLOT_ENTRIES;
    }
};
EntryTable TABLE;

// The storage of a new run holds other piles and soils.
const bool registered = REGISTER_STORAGE_RESET([] {
    PY_STATION_CACHE_NEW_LOADING();
    TABLE.release();
});

}  // namespace

// What a thread is doing with the cache: plain words, zero at the thread's
// start, so the thread local needs no construction.
struct PyThreadStationCache {
    int scope_pile = 0;                  // the pile of the live scope, 0 none
    PyCachedStation* entries = nullptr;  // its slot, null when there is none
    unsigned long long generation = 0;   // the loading at the scope's start
    bool in_use = false;                 // an evaluation uses the cache now
    int itype = 0;
    int next = 0;  // entries handed out in this evaluation
};

namespace {

using ThreadCache = PyThreadStationCache;
constinit thread_local ThreadCache CACHE;

}  // namespace

void PY_STATION_CACHE_NEW_LOADING() { GENERATION.fetch_add(1, std::memory_order_relaxed); }

PyStationCacheScope::PyStationCacheScope(int PILE) {
    ThreadCache& c = CACHE;
    previous_pile_ = c.scope_pile;
    previous_entries_ = c.entries;
    continues_ = c.scope_pile == PILE;
    if (continues_) return;
    c.scope_pile = PILE;
    c.entries = TABLE.of_pile(PILE);
    // Entries kept in an earlier loading are stale: their mark differs.
    c.generation = GENERATION.load(std::memory_order_relaxed);
}

PyStationCacheScope::~PyStationCacheScope() {
    if (continues_) return;
    ThreadCache& c = CACHE;
    c.scope_pile = previous_pile_;
    c.entries = previous_entries_;
    c.in_use = false;
}

PyThreadStationCache* PY_STATION_CACHE_OF_THREAD() { return &CACHE; }

void PY_STATION_CACHE_START(int PILE, int ITYPE) {
    ThreadCache& c = CACHE;
    c.in_use = c.entries != nullptr && c.scope_pile == PILE && PY_ANALYSIS_MODE() &&
               INPUT_CONTROL_RECORD.PY_PRINT_FLAG == 0 && CURVE_STORE_FLAG != 1;
    c.itype = ITYPE;
    c.next = 0;
}

void PY_STATION_CACHE_STOP() { CACHE.in_use = false; }

PyCachedStation* PY_STATION_CACHE_NEXT(PyThreadStationCache* C) {
    ThreadCache& c = *C;
    if (!c.in_use || c.next >= SLOT_ENTRIES) return nullptr;
    return &c.entries[c.next++];
}

bool PY_STATION_CACHE_HOLDS(const PyThreadStationCache& c, const PyCachedStation& e, int LAYER,
                            int STATION, int PASS, const void* MODEL_TAG) {
    // The slot is the pile's own: the pile needs no check.
    return e.generation == c.generation && e.itype == c.itype && e.layer == LAYER && e.station == STATION &&
           e.pass == PASS && e.model_tag == MODEL_TAG;
}

void PY_STATION_CACHE_KEPT(const PyThreadStationCache& c, PyCachedStation& e, int LAYER, int STATION,
                           int PASS, const void* MODEL_TAG, bool EVALUATED) {
    e.generation = c.generation;
    e.itype = c.itype;
    e.layer = LAYER;
    e.station = STATION;
    e.pass = PASS;
    e.model_tag = MODEL_TAG;
    e.evaluated = EVALUATED;
}
