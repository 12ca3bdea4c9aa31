#include "model/pile_results.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/storage_reset.h"

PileResultTable PILE_RESULTS;
ResultEnvelope RESULT_ENVELOPE_MIN;
ResultEnvelope RESULT_ENVELOPE_MAX;

namespace {

// Zeroes a block of plain doubles of tens of megabytes: the whole pages in it
// are handed back to the system, which gives them again as zero pages when
// they are next touched, so that a reset costs nothing for pages that no
// loading wrote (most of a small model's rows). The partial pages at either
// end are cleared by hand.
template <class T>
void zero_large_block(T& block) {
    static_assert(std::is_trivially_copyable_v<T>, "plain data only");
    auto* const begin = reinterpret_cast<unsigned char*>(&block);
    const std::size_t size = sizeof(T);
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t b = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t e = b + size;
    const std::uintptr_t ab = (b + page - 1) / page * page;
    const std::uintptr_t ae = e / page * page;
    if (page == 0 || ae <= ab) {
        std::memset(begin, 0, size);
        return;
    }
    std::memset(begin, 0, ab - b);
    std::memset(begin + (ae - b), 0, e - ae);
    if (madvise(reinterpret_cast<void*>(ab), ae - ab, MADV_DONTNEED) != 0) {
        std::memset(begin + (ab - b), 0, ae - ab);
    }
}

const bool registered = REGISTER_STORAGE_RESET([] {
    zero_large_block(PILE_RESULTS);
    zero_large_block(RESULT_ENVELOPE_MIN);
    zero_large_block(RESULT_ENVELOPE_MAX);
});

}  // namespace
