#include "soil/lateral/py_station_cache.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "base/storage_reset.h"

#include "model/input_control_record.h"
#include "model/py_mode_words.h"
#include "model/station_arrays.h"

namespace {

// A station can be visited by the cap pass and by the station pass, and the
// tip by two layers; the rest is margin.
constexpr int SLOT_ENTRIES = MAX_STATIONS + 8;
// Piles a thread keeps at once, slot p mod SLOTS for pile p: with the piles
// of a loop divided statically among the threads, every pile of a thread's
// share of a model of up to SLOTS times the thread count comes back to its
// kept curves.
constexpr int SLOTS = 64;

// The loading the kept curves belong to: a new loading prepares them again.
std::atomic<unsigned long long> GENERATION{1};

struct Slot {
    int pile = 0;                      // the pile kept, 0 none
    unsigned long long generation = 0;  // the loading it was kept in
    unsigned long long epoch = 0;       // the entries' mark, new when the slot changes hands
    PyCachedStation entries[SLOT_ENTRIES];
};

}  // namespace

struct PyThreadStationCache {
    unsigned long long epochs = 0;  // marks handed out on this thread
    int scope_pile = 0;             // the pile of the live scope, 0 none
    Slot* slot = nullptr;           // its slot
    bool in_use = false;            // an evaluation uses the cache now
    int itype = 0;
    int next = 0;  // entries handed out in this evaluation
    Slot slots[SLOTS];
};

namespace {

using ThreadCache = PyThreadStationCache;

// Allocated on a thread's first scope, so threads that never analyse a pile
// carry none of it, and freed when the thread ends. It is obtained zeroed
// from the system (every word's starting value is 0, a null pointer or
// false) without being written, so that only the pages of the slots a thread
// uses are ever touched. When it cannot be obtained the thread prepares
// every curve anew. The variables take the compiler's model for a shared
// library (the dynamic loader's lookup), so that the library loads with
// dlopen; the generators fetch the pointer once per call.
static_assert(std::is_aggregate_v<ThreadCache> && std::is_trivially_destructible_v<ThreadCache>,
              "the cache is made from zeroed storage");
struct FreeCache {
    void operator()(ThreadCache* c) const { std::free(c); }
};
thread_local std::unique_ptr<ThreadCache, FreeCache> OWNED_CACHE;
thread_local ThreadCache* CACHE = nullptr;

ThreadCache* thread_cache() {
    if (!CACHE) {
        OWNED_CACHE.reset(static_cast<ThreadCache*>(std::calloc(1, sizeof(ThreadCache))));
        CACHE = OWNED_CACHE.get();
    }
    return CACHE;
}

// The storage of a new run holds other piles and soils.
const bool registered = REGISTER_STORAGE_RESET([] { PY_STATION_CACHE_NEW_LOADING(); });

}  // namespace

void PY_STATION_CACHE_NEW_LOADING() { GENERATION.fetch_add(1, std::memory_order_relaxed); }

PyStationCacheScope::PyStationCacheScope(int PILE) {
    ThreadCache* cache = thread_cache();
    continues_ = true;  // without a cache the scope does nothing
    if (!cache) return;
    ThreadCache& c = *cache;
    previous_pile_ = c.scope_pile;
    previous_slot_ = c.slot;
    continues_ = c.scope_pile == PILE;
    if (continues_) return;
    Slot& s = c.slots[PILE % SLOTS];
    const unsigned long long generation = GENERATION.load(std::memory_order_relaxed);
    if (s.pile != PILE || s.generation != generation) {
        s.pile = PILE;
        s.generation = generation;
        s.epoch = ++c.epochs;
    }
    c.scope_pile = PILE;
    c.slot = &s;
}

PyStationCacheScope::~PyStationCacheScope() {
    if (continues_) return;
    ThreadCache& c = *CACHE;  // a scope that does not continue found the cache
    c.scope_pile = previous_pile_;
    c.slot = static_cast<Slot*>(previous_slot_);
    c.in_use = false;
}

PyThreadStationCache* PY_STATION_CACHE_OF_THREAD() { return CACHE; }

void PY_STATION_CACHE_START(int PILE, int ITYPE) {
    ThreadCache* const cache = CACHE;
    if (!cache) return;
    ThreadCache& c = *cache;
    c.in_use = c.scope_pile != 0 && c.scope_pile == PILE && PY_ANALYSIS_MODE() &&
               INPUT_CONTROL_RECORD.PY_PRINT_FLAG == 0 && CURVE_STORE_FLAG != 1;
    c.itype = ITYPE;
    c.next = 0;
}

void PY_STATION_CACHE_STOP() {
    if (ThreadCache* const cache = CACHE) cache->in_use = false;
}

PyCachedStation* PY_STATION_CACHE_NEXT(PyThreadStationCache* C) {
    if (!C || !C->in_use) return nullptr;
    ThreadCache& c = *C;
    if (c.next >= SLOT_ENTRIES) return nullptr;
    return &c.slot->entries[c.next++];
}

bool PY_STATION_CACHE_HOLDS(const PyThreadStationCache& c, const PyCachedStation& e, int LAYER,
                            int STATION, int PASS, const void* MODEL_TAG) {
    return e.epoch == c.slot->epoch && e.pile == c.scope_pile && e.itype == c.itype && e.layer == LAYER &&
           e.station == STATION && e.pass == PASS && e.model_tag == MODEL_TAG;
}

void PY_STATION_CACHE_KEPT(const PyThreadStationCache& c, PyCachedStation& e, int LAYER, int STATION,
                           int PASS, const void* MODEL_TAG, bool EVALUATED) {
    e.epoch = c.slot->epoch;
    e.pile = c.scope_pile;
    e.itype = c.itype;
    e.layer = LAYER;
    e.station = STATION;
    e.pass = PASS;
    e.model_tag = MODEL_TAG;
    e.evaluated = EVALUATED;
}
