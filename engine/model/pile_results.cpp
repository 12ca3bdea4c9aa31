#include "model/pile_results.h"

#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>

#include "base/storage_reset.h"

const PileResultTable PILE_RESULTS{0};
ResultEnvelope RESULT_ENVELOPE_MIN{{}, PileResultTable{1}};
ResultEnvelope RESULT_ENVELOPE_MAX{{}, PileResultTable{2}};

namespace {

constexpr std::size_t TABLE_DOUBLES = std::size_t(PILE_ARRAY_DIM) * PILE_RESULT_ROWS;
constexpr std::size_t MAPPING_BYTES = 3 * TABLE_DOUBLES * sizeof(double);

// The mapping, once obtained kept for the life of the process; a failure
// to obtain it is not kept: the next attempt asks the system again.
std::atomic<double*> g_tables{nullptr};
std::mutex g_lock;

#ifdef ZORVA_TEST_SEAMS
std::atomic<int> g_seam_failures{0};
#endif

int map_tables() {
    std::lock_guard<std::mutex> g(g_lock);
#ifdef ZORVA_TEST_SEAMS
    if (g_seam_failures.load() > 0) {
        g_seam_failures.fetch_sub(1);
        return ENOMEM;
    }
#endif
    if (g_tables.load() != nullptr) return 0;
    void* p = mmap(nullptr, MAPPING_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return errno != 0 ? errno : ENOMEM;
    g_tables.store(static_cast<double*>(p));
    return 0;
}

void clear_tables() {
    double* const base = g_tables.load();
    if (base != nullptr && madvise(base, MAPPING_BYTES, MADV_DONTNEED) != 0) std::memset(base, 0, MAPPING_BYTES);
}

const bool registered = REGISTER_STORAGE_RESET([] {
    clear_tables();
    RESET_BLOCK(RESULT_ENVELOPE_MIN.CAP_ENVELOPE);
    RESET_BLOCK(RESULT_ENVELOPE_MAX.CAP_ENVELOPE);
});

// The tables reached before a run obtained them (a routine called on its
// own): obtained now; without them there is no entry to hand out.
[[gnu::noinline]] double* tables_outside_a_run() {
    if (map_tables() != 0) throw std::bad_alloc();
    return g_tables.load();
}

}  // namespace

int OBTAIN_PILE_RESULT_TABLES() { return map_tables(); }

std::size_t PILE_RESULT_TABLES_BYTES() { return MAPPING_BYTES; }

#ifdef ZORVA_TEST_SEAMS
void PILE_RESULT_TABLES_TEST_SEAM_FAIL(int TIMES) { g_seam_failures.store(TIMES); }
#endif

double& PILE_RESULT_ENTRY(int WHICH, int p, int r) {
    double* base = g_tables.load(std::memory_order_acquire);
    if (base == nullptr) [[unlikely]]
        base = tables_outside_a_run();
    return base[std::size_t(WHICH) * TABLE_DOUBLES + std::size_t(p - 1) * PILE_RESULT_ROWS + std::size_t(r)];
}
