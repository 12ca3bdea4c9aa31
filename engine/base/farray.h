// Fixed-size arrays indexed as the model storage is: column-major, 1-based by
// default, with explicit lower bounds where a dimension starts at 0.
//
//   FArray<double, 2501, 107>           (1:2501, 1:107)
//   FArrayX<double, Ext<1,50>, Ext<0,20>>  (1:50, 0:20)
//
// Index checks are compiled in when ZORVA_BOUNDS_CHECK is defined (test and
// sanitizer builds); release builds index without checks.
// Reads: none; writes: none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

template <int LO, int HI>
struct Ext {
    static_assert(HI >= LO, "empty extent");
    static constexpr int lo = LO;
    static constexpr int hi = HI;
    static constexpr int n = HI - LO + 1;
};

namespace farray_detail {
[[noreturn]] inline void bounds_fail(int dim, int idx, int lo, int hi) {
    std::fprintf(stderr, "FArray index %d out of bounds %d:%d in dimension %d\n", idx, lo, hi,
                 dim);
    std::abort();
}
}  // namespace farray_detail

// Index arithmetic and its checks carry no coverage hooks in the fuzzing
// build: every array access would otherwise call the fuzzer's comparison
// tracing a few times, which made an analysis 10 to 50 times slower there
// without telling the fuzzer anything about the program's own branches.
#if defined(__clang__)
#define FARRAY_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define FARRAY_NO_COVERAGE
#endif

template <class T, class... E>
class FArrayX {
public:
    static constexpr int rank = sizeof...(E);
    static constexpr std::size_t count = (std::size_t(1) * ... * std::size_t(E::n));

    template <class... I>
    FARRAY_NO_COVERAGE T& operator()(I... idx) {
        static_assert(sizeof...(I) == rank, "wrong number of indices");
        return data_[offset(int(idx)...)];
    }
    template <class... I>
    FARRAY_NO_COVERAGE const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == rank, "wrong number of indices");
        return data_[offset(int(idx)...)];
    }

    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    static constexpr std::size_t size() { return count; }
    void fill(const T& v) { data_.fill(v); }

    // Pointer to the first element of a column (all leading indices at their
    // lower bounds), for routines that take a contiguous slice.
    template <class... I>
    T* column_ptr(I... idx) {
        return &(*this)(idx...);
    }

private:
    std::array<T, count> data_{};

    template <class... I>
    FARRAY_NO_COVERAGE static std::size_t offset(I... idx) {
        constexpr int los[] = {E::lo...};
        constexpr int his[] = {E::hi...};
        const int ix[] = {idx...};
        std::size_t off = 0;
        std::size_t stride = 1;
        for (int d = 0; d < rank; ++d) {
#ifdef ZORVA_BOUNDS_CHECK
            if (ix[d] < los[d] || ix[d] > his[d]) farray_detail::bounds_fail(d + 1, ix[d], los[d], his[d]);
#endif
            off += std::size_t(ix[d] - los[d]) * stride;
            stride *= std::size_t(his[d] - los[d] + 1);
        }
        return off;
    }
};

template <class T, int... N>
using FArray = FArrayX<T, Ext<1, N>...>;
