// Results of every pile for the last converged loading, and their smallest
// and largest values over the loadings of the current envelope series.
//
// Entry (p, r) of a table: pile p (1 .. 2501), row r (0 .. 2700). Rows 0 .. 25
// are the pile-top values, rows 26 .. 2700 the 25 along-pile quantities of
// 107 rows each: quantity q, row j (1 .. 107) at 26 + 107 (q - 1) + j - 1,
// station s in row j = s + 3. Each pile's rows are contiguous, so that the
// threads of the output pass never share a cache line.
//
// The three tables (54 MB each) live in one mapping that every run obtains
// at its start (OBTAIN_PILE_RESULT_TABLES) and that, once obtained, is kept
// for the life of the process; clearing them hands the pages back, so a
// model touches only the pages of its own piles.
#pragma once

#include <cstddef>

#include "base/farray.h"
#include "model/pile_group_input.h"

constexpr int PILE_RESULT_LAST_ROW = 2700;
constexpr int PILE_TOP_ROWS = 26;  // rows 0 .. 25
constexpr int PROFILE_QUANTITIES = 25;
constexpr int PROFILE_ROWS = 107;
constexpr std::size_t PILE_RESULT_ROWS = PILE_RESULT_LAST_ROW + 1;

// Row of quantity q (1 .. 25) at its row j (1 .. 107).
constexpr int PROFILE_ROW(int q, int j) { return PILE_TOP_ROWS + PROFILE_ROWS * (q - 1) + j - 1; }

// Obtains the tables' mapping if the process does not hold it yet: 0, or
// the system's error number (nothing of a failure is kept: the next call
// asks again).
int OBTAIN_PILE_RESULT_TABLES();
// The size of the mapping, for the message of a failure.
std::size_t PILE_RESULT_TABLES_BYTES();
#ifdef ZORVA_TEST_SEAMS
// Test seam, set by tests only: the next TIMES attempts to obtain the
// mapping fail as without memory (ENOMEM).
void PILE_RESULT_TABLES_TEST_SEAM_FAIL(int TIMES);
#endif

// Entry (p, r) of table WHICH (0 results, 1 minima, 2 maxima). A run has
// obtained the tables at its start; a routine called outside a run obtains
// them at the first entry and throws std::bad_alloc when it cannot.
double& PILE_RESULT_ENTRY(int WHICH, int p, int r);

class PileResultTable {
public:
    explicit constexpr PileResultTable(int which) : which_(which) {}
    double& operator()(int p, int r) const {
#ifdef ZORVA_BOUNDS_CHECK
        if (p < 1 || p > PILE_ARRAY_DIM) farray_detail::bounds_fail(1, p, 1, PILE_ARRAY_DIM);
        if (r < 0 || r > PILE_RESULT_LAST_ROW) farray_detail::bounds_fail(2, r, 0, PILE_RESULT_LAST_ROW);
#endif
        return PILE_RESULT_ENTRY(which_, p, r);
    }

private:
    int which_;
};

extern const PileResultTable PILE_RESULTS;

// An envelope: the cap rows, then a table of the shape of PILE_RESULTS whose
// entry (p, r) belongs to entry (p, r) of PILE_RESULTS.
struct ResultEnvelope {
    FArray<double, 12> CAP_ENVELOPE;
    PileResultTable PILES;
};

extern ResultEnvelope RESULT_ENVELOPE_MIN;
extern ResultEnvelope RESULT_ENVELOPE_MAX;
