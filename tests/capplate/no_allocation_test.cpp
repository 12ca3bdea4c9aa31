// The element pass obtains no storage, and the frontal solver obtains its
// storage once per call, whatever the number of elements: every allocation
// made while they run is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "capplate/plate_fixture.h"
#include "capplate/solve_frontal.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void count_one() {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define COUNT_THROUGH_SANITIZER_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define COUNT_THROUGH_SANITIZER_HOOK 1
#endif
#endif

#ifdef COUNT_THROUGH_SANITIZER_HOOK
// Under the address or thread sanitizer its allocator reports every
// allocation to a hook; the sanitizer keeps its own operator new.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
namespace {
void malloc_hook(const volatile void*, std::size_t) { count_one(); }
void free_hook(const volatile void*) {}
[[maybe_unused]] const int hooks_installed = __sanitizer_install_malloc_and_free_hooks(malloc_hook, free_hook);
}  // namespace
#else
// Elsewhere the global operator new counts. The deletes are kept out of line:
// inlined, the compiler would pair their free() with an operator new it
// cannot see is the malloc() above.
void* operator new(std::size_t n) {
    count_one();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    count_one();
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return operator new(n, std::nothrow); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

// A strip of n eight-node unit squares.
PlateModel strip(int n) {
    PlateModel m;
    m.nnode = 8;
    // Per column x = i: nodes bottom, middle, top; per element the mid-sides
    // of its bottom and top sides.
    auto column = [](int i) { return 1 + 5 * i; };  // bottom node of column i
    for (int i = 0; i <= n; ++i) {
        m.coords.push_back({double(i), 0.0});
        m.coords.push_back({double(i), 0.5});
        m.coords.push_back({double(i), 1.0});
        if (i < n) {
            m.coords.push_back({i + 0.5, 0.0});
            m.coords.push_back({i + 0.5, 1.0});
        }
    }
    for (int i = 0; i < n; ++i) {
        const int l = column(i), r = column(i + 1);
        m.elements.push_back({l, r, r + 2, l + 2, l + 3, r + 1, l + 4, l + 1});
    }
    return m;
}

long allocations_of_a_pass_and_a_solution(int elements, long& in_pass) {
    PlateFixture fx(strip(elements));
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PLATE_FE_CONTROL.FRONT_SIZE = 60;
    a.RESTRAINED_NODE.allocate(0);
    a.RESTRAINT_CODE.allocate(6, 0);
    a.RESTRAINT_VALUE.allocate(6, 0);
    for (int n = 1; n <= 6 * PLATE_FE_CONTROL.NPOIN; ++n) a.ASDIS(n) = 1e-3 * n;
    g_allocations = 0;
    g_counting = true;
    const int status = fx.form_stiffness();
    g_counting = false;
    in_pass = g_allocations;
    EXPECT_EQ(status, 0);

    // The free plate is singular: supports on every diagonal make it regular.
    for (int e = 1; e <= PLATE_FE_CONTROL.NELEM; ++e)
        for (int i = 1; i <= PLATE_FE_CONTROL.NEVAB; ++i) a.ELEMENT_STIFFNESS(i, i, e) += 1e9;
    g_allocations = 0;
    g_counting = true;
    int solve_status = 0;
    SOLVE_FRONTAL(a.RESTRAINT_VALUE, a.DSDIS, a.ELEMENT_VECTORS, a.RESTRAINED_NODE, a.NODAL_RHS, a.ELEMENT_STIFFNESS,
                  a.RESTRAINT_CODE, a.ELEMENT_NODES, solve_status);
    g_counting = false;
    EXPECT_EQ(solve_status, 0);
    return g_allocations;
}

TEST(PlateStorage, NothingIsObtainedPerElement) {
    long pass1 = -1, pass6 = -1;
    const long solve1 = allocations_of_a_pass_and_a_solution(1, pass1);
    const long solve6 = allocations_of_a_pass_and_a_solution(6, pass6);
    EXPECT_EQ(pass1, 0);
    EXPECT_EQ(pass6, 0);
    EXPECT_GT(solve1, 0);  // the counter sees the solver's storage
    EXPECT_EQ(solve6, solve1);
}

}  // namespace
