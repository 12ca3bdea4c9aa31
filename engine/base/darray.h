// Arrays sized at run time, indexed as the fixed storage is: column-major,
// every dimension from 1. The plate model of the flexible cap sizes its work
// arrays from the counts of its deck; an array is obtained once, before the
// loops that use it, and released when its owner is done.
//
//   DArray<double, 2> A;  if (!A.allocate(6, n)) ... (no memory)  A(i, j)
//
// allocate() never throws: it returns false when the storage cannot be
// obtained (a negative extent, a size that overflows or exceeds the largest
// request the program makes, or the system refusing it), leaving the array
// empty. An extent of 0 is allowed and gives an empty array.
// Index checks are compiled in when ZORVA_BOUNDS_CHECK is defined.
// Reads: none; writes: none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace darray_detail {
// Largest single request, in bytes: beyond it the request is refused
// without asking the system (1 TiB; no plate model comes near it).
constexpr std::size_t MAX_REQUEST_BYTES = std::size_t(1) << 40;

[[noreturn]] inline void bounds_fail(int dim, int idx, int hi) {
    std::fprintf(stderr, "DArray index %d out of bounds 1:%d in dimension %d\n", idx, hi, dim);
    std::abort();
}
}  // namespace darray_detail

template <class T, int RANK>
class DArray {
    static_assert(RANK >= 1 && RANK <= 3, "rank 1 to 3");

public:
    DArray() = default;
    DArray(const DArray&) = delete;
    DArray& operator=(const DArray&) = delete;

    // Obtains storage for the given extents, every value T(). Storage held
    // before is released first.
    template <class... I>
    bool allocate(I... extents) {
        static_assert(sizeof...(I) == RANK, "one extent per dimension");
        release();
        const long long ext[] = {static_cast<long long>(extents)...};
        std::size_t count = 1;
        for (int d = 0; d < RANK; ++d) {
            if (ext[d] < 0 || ext[d] > INT32_MAX) return false;
            const std::size_t e = std::size_t(ext[d]);
            if (e != 0 && count > darray_detail::MAX_REQUEST_BYTES / sizeof(T) / e) return false;
            count *= e;
        }
        if (count > 0) {
            data_.reset(new (std::nothrow) T[count]());
            if (!data_) return false;
        }
        for (int d = 0; d < RANK; ++d) n_[d] = int(ext[d]);
        count_ = count;
        return true;
    }

    void release() {
        data_.reset();
        for (int d = 0; d < RANK; ++d) n_[d] = 0;
        count_ = 0;
    }

    template <class... I>
    T& operator()(I... idx) {
        static_assert(sizeof...(I) == RANK, "wrong number of indices");
        return data_[offset(int(idx)...)];
    }
    template <class... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == RANK, "wrong number of indices");
        return data_[offset(int(idx)...)];
    }

    // Extent of dimension d (1-based).
    int extent(int d) const { return n_[d - 1]; }
    std::size_t size() const { return count_; }
    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    void fill(const T& v) {
        for (std::size_t k = 0; k < count_; ++k) data_[k] = v;
    }

private:
    std::unique_ptr<T[]> data_;
    int n_[RANK] = {};
    std::size_t count_ = 0;

    template <class... I>
    std::size_t offset(I... idx) const {
        const int ix[] = {idx...};
        std::size_t off = 0;
        std::size_t stride = 1;
        for (int d = 0; d < RANK; ++d) {
#ifdef ZORVA_BOUNDS_CHECK
            if (ix[d] < 1 || ix[d] > n_[d]) darray_detail::bounds_fail(d + 1, ix[d], n_[d]);
#endif
            off += std::size_t(ix[d] - 1) * stride;
            stride *= std::size_t(n_[d]);
        }
        return off;
    }
};
