#include "base/large_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

alignas(64) unsigned char large_block_detail::REFUSED_BLOCK_ANCHOR[64] = {};

namespace {

constexpr int MAX_LARGE_BLOCKS = 64;
LargeBlock g_blocks[MAX_LARGE_BLOCKS];
int g_count = 0;
// A block beyond the table's room: refused, so that a run says so.
LargeBlock g_beyond_table;

bool g_any_refused = false;

std::size_t page_bytes() {
    const long p = sysconf(_SC_PAGESIZE);
    return p > 0 ? std::size_t(p) : 4096;
}

// A block refused: no run can be made, so the blocks obtained before it are
// given back too (the host's threads and the run's message need the address
// space more), and none is asked for after it.
void refuse(LargeBlock& b, int ERR) {
    b.REFUSED = true;
    b.ERROR = ERR;
    g_any_refused = true;
    for (int i = 0; i < g_count; ++i) {
        LargeBlock& o = g_blocks[i];
        if (o.PAGES != nullptr) munmap(o.PAGES, o.MAPPED);
        o.PAGES = nullptr;
    }
}

}  // namespace

LargeBlock& OBTAIN_LARGE_BLOCK(const char* NAME, std::size_t BYTES, std::size_t ALIGN) {
    // Blocks are obtained during static initialisation, single-threaded.
    LargeBlock& b = g_count < MAX_LARGE_BLOCKS ? g_blocks[g_count++] : g_beyond_table;
    const std::size_t page = page_bytes();
    b.NAME = NAME;
    b.BYTES = BYTES;
    b.MAPPED = (BYTES + page - 1) / page * page;
    if (g_any_refused) return b;
    if (&b == &g_beyond_table || ALIGN > page) {
        refuse(b, EINVAL);
        return b;
    }
    void* const p = mmap(nullptr, b.MAPPED, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        refuse(b, errno != 0 ? errno : ENOMEM);
        return b;
    }
    // Small pages only: where the system backs anonymous memory with huge
    // pages, one value touched would cost 2 MB of zeros written.
    madvise(p, b.MAPPED, MADV_NOHUGEPAGE);
    b.PAGES = p;
    return b;
}

void RESET_LARGE_BLOCKS() {
    for (int i = 0; i < g_count; ++i) {
        LargeBlock& b = g_blocks[i];
        if (b.PAGES == nullptr || b.REFUSED) continue;
        // The pages go back to the system and return as zero pages when next
        // touched; should the system decline, the block is cleared by hand.
        if (madvise(b.PAGES, b.MAPPED, MADV_DONTNEED) != 0) std::memset(b.PAGES, 0, b.BYTES);
        if (b.WRITE_DEFAULTS != nullptr) b.WRITE_DEFAULTS(b);
    }
}

const LargeBlock* FIRST_REFUSED_LARGE_BLOCK() {
    for (int i = 0; i < g_count; ++i) {
        if (g_blocks[i].REFUSED) return &g_blocks[i];
    }
    return g_beyond_table.REFUSED ? &g_beyond_table : nullptr;
}

int LARGE_BLOCK_COUNT() { return g_count; }

const LargeBlock& LARGE_BLOCK_AT(int I) { return g_blocks[I - 1]; }

#ifdef ZORVA_TEST_SEAMS
bool LARGE_BLOCK_TEST_SEAM_REFUSE(const char* NAME, bool REFUSE) {
    for (int i = 0; i < g_count; ++i) {
        LargeBlock& b = g_blocks[i];
        if (b.PAGES == nullptr || std::strcmp(b.NAME, NAME) != 0) continue;
        if (mprotect(b.PAGES, b.MAPPED, REFUSE ? PROT_NONE : PROT_READ | PROT_WRITE) != 0) return false;
        b.REFUSED = REFUSE;
        b.ERROR = REFUSE ? ENOMEM : 0;
        return true;
    }
    return false;
}
#endif
