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
// It starts at 1, so that a zeroed entry or slot belongs to none.
std::atomic<unsigned long long> GENERATION{1};

struct Slot {
    unsigned long long generation = 0;  // the loading the entries were kept in
    PyCachedStation entries[SLOT_ENTRIES];
};

// The slots of piles 1 to STATION_PILE_SLOTS, in one block obtained zeroed
// from the system on the first scope (every word's starting value is 0, a
// null pointer or false) without being written, so that only the pages of
// the stations analysed are ever touched: about 40 kB a pile of 100
// stations. When it cannot be obtained every curve is prepared anew. The
// reset of the run's storage frees it, as does the end of the process (or
// the unloading of the library).
static_assert(std::is_aggregate_v<Slot> && std::is_trivially_destructible_v<Slot>,
              "the slots are made from zeroed storage");
struct SlotTable {
    std::atomic<Slot*> slots{nullptr};
    ~SlotTable() { release(); }
    void release() { std::free(slots.exchange(nullptr)); }
    // The table, obtained on first use; two threads that ask at once keep
    // the one that came first.
    Slot* get() {
        Slot* t = slots.load(std::memory_order_acquire);
        if (t) return t;
        Slot* const fresh = static_cast<Slot*>(std::calloc(STATION_PILE_SLOTS, sizeof(Slot)));
        if (!fresh) return nullptr;
        if (slots.compare_exchange_strong(t, fresh, std::memory_order_acq_rel)) return fresh;
        std::free(fresh);
        return t;
    }
};
SlotTable TABLE;

// The storage of a new run holds other piles and soils.
const bool registered = REGISTER_STORAGE_RESET([] {
    PY_STATION_CACHE_NEW_LOADING();
    TABLE.release();
});

}  // namespace

// What a thread is doing with the cache: plain words, zero at the thread's
// start, so the thread local needs no construction.
struct PyThreadStationCache {
    int scope_pile = 0;     // the pile of the live scope, 0 none
    Slot* slot = nullptr;   // its slot, null when there is none
    bool in_use = false;    // an evaluation uses the cache now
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
    previous_slot_ = c.slot;
    continues_ = c.scope_pile == PILE;
    if (continues_) return;
    Slot* s = nullptr;
    if (PILE >= 1 && PILE <= STATION_PILE_SLOTS) {
        if (Slot* const table = TABLE.get()) s = &table[PILE - 1];
    }
    // The entries of an earlier loading are stale: their mark differs.
    if (s) s->generation = GENERATION.load(std::memory_order_relaxed);
    c.scope_pile = PILE;
    c.slot = s;
}

PyStationCacheScope::~PyStationCacheScope() {
    if (continues_) return;
    ThreadCache& c = CACHE;
    c.scope_pile = previous_pile_;
    c.slot = static_cast<Slot*>(previous_slot_);
    c.in_use = false;
}

PyThreadStationCache* PY_STATION_CACHE_OF_THREAD() { return &CACHE; }

void PY_STATION_CACHE_START(int PILE, int ITYPE) {
    ThreadCache& c = CACHE;
    c.in_use = c.slot != nullptr && c.scope_pile == PILE && PY_ANALYSIS_MODE() &&
               INPUT_CONTROL_RECORD.PY_PRINT_FLAG == 0 && CURVE_STORE_FLAG != 1;
    c.itype = ITYPE;
    c.next = 0;
}

void PY_STATION_CACHE_STOP() { CACHE.in_use = false; }

PyCachedStation* PY_STATION_CACHE_NEXT(PyThreadStationCache* C) {
    if (!C || !C->in_use) return nullptr;
    ThreadCache& c = *C;
    if (c.next >= SLOT_ENTRIES) return nullptr;
    return &c.slot->entries[c.next++];
}

bool PY_STATION_CACHE_HOLDS(const PyThreadStationCache& c, const PyCachedStation& e, int LAYER,
                            int STATION, int PASS, const void* MODEL_TAG) {
    return e.generation == c.slot->generation && e.pile == c.scope_pile && e.itype == c.itype && e.layer == LAYER &&
           e.station == STATION && e.pass == PASS && e.model_tag == MODEL_TAG;
}

void PY_STATION_CACHE_KEPT(const PyThreadStationCache& c, PyCachedStation& e, int LAYER, int STATION,
                           int PASS, const void* MODEL_TAG, bool EVALUATED) {
    e.generation = c.slot->generation;
    e.pile = c.scope_pile;
    e.itype = c.itype;
    e.layer = LAYER;
    e.station = STATION;
    e.pass = PASS;
    e.model_tag = MODEL_TAG;
    e.evaluated = EVALUATED;
}
