#include "model/pile_results.h"

#include <sys/mman.h>

#include <cstring>

#include "base/storage_reset.h"

const PileResultTable PILE_RESULTS{0};
ResultEnvelope RESULT_ENVELOPE_MIN{{}, PileResultTable{1}};
ResultEnvelope RESULT_ENVELOPE_MAX{{}, PileResultTable{2}};

namespace {

constexpr std::size_t TABLE_DOUBLES = std::size_t(PILE_ARRAY_DIM) * PILE_RESULT_ROWS;
constexpr std::size_t MAPPING_BYTES = 3 * TABLE_DOUBLES * sizeof(double);

// One pile's rows of each table, the last resort when the system gives no
// memory for the tables: every pile then shares them, and nothing is written
// out of bounds.
double FALLBACK_ROWS[3][PILE_RESULT_ROWS];

double* map_tables() {
    void* p = mmap(nullptr, MAPPING_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<double*>(p);
}

double* tables() {
    static double* const base = map_tables();
    return base;
}

void clear_tables() {
    double* const base = tables();
    std::memset(FALLBACK_ROWS, 0, sizeof FALLBACK_ROWS);
    if (base != nullptr && madvise(base, MAPPING_BYTES, MADV_DONTNEED) != 0) std::memset(base, 0, MAPPING_BYTES);
}

const bool registered = REGISTER_STORAGE_RESET([] {
    clear_tables();
    RESET_BLOCK(RESULT_ENVELOPE_MIN.CAP_ENVELOPE);
    RESET_BLOCK(RESULT_ENVELOPE_MAX.CAP_ENVELOPE);
});

}  // namespace

double& PILE_RESULT_ENTRY(int WHICH, int p, int r) {
    double* const base = tables();
    if (base == nullptr) return FALLBACK_ROWS[WHICH][r];
    return base[std::size_t(WHICH) * TABLE_DOUBLES + std::size_t(p - 1) * PILE_RESULT_ROWS + std::size_t(r)];
}
