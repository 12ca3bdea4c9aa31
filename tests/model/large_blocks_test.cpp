// The large storage blocks live in mappings whose pages the storage reset
// hands back: after a reset every block holds what a value-initialised
// object of its type holds (its blank texts included), byte for byte,
// whatever a run wrote in it before; the reset leaves none of its pages in
// memory but those of its non-zero starting values; and the library itself
// asks the loader for little memory, so that it loads in a small address
// space.
#include <gtest/gtest.h>

#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/large_block.h"
#include "base/storage_reset.h"
#include "model/load_case_table.h"
#include "model/mphi_tables.h"
#include "model/pile_geom.h"

namespace {

std::size_t resident_pages(const LargeBlock& b) {
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in(b.MAPPED / page);
    if (mincore(b.PAGES, b.MAPPED, in.data()) != 0) return std::size_t(-1);
    std::size_t n = 0;
    for (unsigned char c : in) n += c & 1;
    return n;
}

std::set<std::string> block_names() {
    std::set<std::string> names;
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) names.insert(LARGE_BLOCK_AT(i).NAME);
    return names;
}

TEST(LargeBlocks, EveryBlockIsObtainedAndTheBlocksAreReachedThroughTheirMappings) {
    EXPECT_EQ(FIRST_REFUSED_LARGE_BLOCK(), nullptr);
    const std::set<std::string> names = block_names();
    EXPECT_EQ(int(names.size()), LARGE_BLOCK_COUNT()) << "a block registered twice";
    for (const char* name : {"MPHI_TABLES", "SECTION_MPHI_INPUT", "USER_MPHI_CURVES", "EQUIV_STIFFNESS_RESULTS",
                             "DIST_LOAD_TABLE", "PILE_GEOM", "LOAD_CASE_TABLE", "STATION_DEPTH", "AXIAL_LS_CURVE"})
        EXPECT_EQ(names.count(name), 1u) << name;
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) {
        const LargeBlock& b = LARGE_BLOCK_AT(i);
        if (std::strcmp(b.NAME, "MPHI_TABLES") == 0) {
            EXPECT_EQ(b.PAGES, static_cast<void*>(&MPHI_TABLES));
        }
        if (std::strcmp(b.NAME, "PILE_GEOM") == 0) {
            EXPECT_EQ(b.PAGES, static_cast<void*>(&PILE_GEOM));
        }
        EXPECT_GE(b.MAPPED, b.BYTES) << b.NAME;
        // Each at its own address, where it can be asked for again should
        // the system refuse it.
        EXPECT_TRUE(b.PLANNED) << b.NAME;
        EXPECT_EQ(b.ADDRESS, b.PAGES) << b.NAME;
    }
}

TEST(LargeBlocks, AResetBlockIsAValueInitialisedOneByteForByte) {
    // Every byte of every block written as a run might leave it.
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) {
        const LargeBlock& b = LARGE_BLOCK_AT(i);
        ASSERT_NE(b.PAGES, nullptr) << b.NAME;
        std::memset(b.PAGES, 0xA5, b.BYTES);
    }
    RESET_ALL_STORAGE();
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) {
        const LargeBlock& b = LARGE_BLOCK_AT(i);
        SCOPED_TRACE(b.NAME);
        ASSERT_NE(b.VALUE_INIT, nullptr);
        const std::size_t align = 4096;
        std::unique_ptr<void, decltype(&std::free)> fresh(std::aligned_alloc(align, b.MAPPED), &std::free);
        ASSERT_NE(fresh, nullptr);
        b.VALUE_INIT(fresh.get());
        const auto* have = static_cast<const unsigned char*>(b.PAGES);
        const auto* want = static_cast<const unsigned char*>(fresh.get());
        std::size_t differ = 0;
        while (differ < b.BYTES && have[differ] == want[differ]) ++differ;
        EXPECT_EQ(differ, b.BYTES) << "first differing byte at offset " << differ << ": "
                                   << int(have[differ < b.BYTES ? differ : 0]) << " for "
                                   << int(want[differ < b.BYTES ? differ : 0]);
    }
    // The blank texts are among the starting values a reset writes.
    EXPECT_EQ(LOAD_CASE_TABLE.CASE_NAME(1).view(), std::string(80, ' '));
}

TEST(LargeBlocks, AResetKeepsNoPageInMemoryButThoseOfTheStartingTexts) {
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) std::memset(LARGE_BLOCK_AT(i).PAGES, 1, LARGE_BLOCK_AT(i).BYTES);
    RESET_ALL_STORAGE();
    std::size_t resident = 0, mapped = 0;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) {
        const LargeBlock& b = LARGE_BLOCK_AT(i);
        const std::size_t n = resident_pages(b);
        ASSERT_NE(n, std::size_t(-1)) << b.NAME;
        resident += n;
        mapped += b.MAPPED / page;
    }
    // Some 90 MB mapped; the blank texts of the load cases, combinations and
    // cross sections take a few dozen pages.
    EXPECT_GT(mapped, 20000u);
    EXPECT_LE(resident, 64u) << "of " << mapped;
}

// The memory the loader maps for the library: the sum of its loadable
// segments (code, data and zero-filled storage).
std::size_t loaded_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    Elf64_Ehdr eh{};
    if (!f.read(reinterpret_cast<char*>(&eh), sizeof eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) return 0;
    std::size_t total = 0;
    for (int i = 0; i < eh.e_phnum; ++i) {
        Elf64_Phdr ph{};
        f.seekg(std::streamoff(eh.e_phoff + std::size_t(i) * eh.e_phentsize));
        if (!f.read(reinterpret_cast<char*>(&ph), sizeof ph)) return 0;
        if (ph.p_type == PT_LOAD) total += ph.p_memsz;
    }
    return total;
}

TEST(LargeBlocks, TheLibraryAsksTheLoaderForLittleMemory) {
    // The fixed storage once made the library 96 MB more, which a small
    // address space refused before any run could say why. What remains is
    // code, texts and storage of some kilobytes a block: about 3.5 MB, or
    // some 42 MB with the sanitizers' code and the guard zones they put
    // around each block.
#if defined(__SANITIZE_ADDRESS__)
    constexpr std::size_t MOST = std::size_t(64) << 20;
#else
    constexpr std::size_t MOST = std::size_t(24) << 20;
#endif
    const std::size_t bytes = loaded_bytes(ZORVA_LIBRARY_PATH);
    ASSERT_GT(bytes, 0u);
    EXPECT_LT(bytes, MOST) << bytes;
}

}  // namespace
