// Arrays sized at run time: column-major and 1-based like the fixed storage,
// cleared when obtained, and a request that cannot be met refused without a
// throw or a partial array.
#include <gtest/gtest.h>

#include "base/darray.h"

namespace {

TEST(DArray, ColumnMajorFromOneAndClearedWhenObtained) {
    DArray<double, 3> a;
    ASSERT_TRUE(a.allocate(2, 3, 4));
    EXPECT_EQ(a.size(), 24u);
    EXPECT_EQ(a.extent(1), 2);
    EXPECT_EQ(a.extent(3), 4);
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a.data()[k], 0.0);
    a(2, 1, 1) = 1.0;
    a(1, 2, 1) = 2.0;
    a(1, 1, 2) = 3.0;
    a(2, 3, 4) = 4.0;
    EXPECT_EQ(a.data()[1], 1.0);
    EXPECT_EQ(a.data()[2], 2.0);
    EXPECT_EQ(a.data()[6], 3.0);
    EXPECT_EQ(a.data()[23], 4.0);
    // Obtained again: new extents, every value cleared.
    ASSERT_TRUE(a.allocate(1, 1, 2));
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a(1, 1, 2), 0.0);
    a.release();
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(a.data(), nullptr);
}

TEST(DArray, EmptyExtentsAndRequestsThatCannotBeMet) {
    DArray<int, 2> a;
    ASSERT_TRUE(a.allocate(6, 0));  // a section with no entries
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(a.extent(1), 6);

    struct Case {
        const char* what;
        long long n1, n2;
    };
    const Case refused[] = {
        {"negative extent", -1, 5},
        {"extent beyond a 32-bit index", 1LL << 32, 1},
        {"size beyond any request the program makes", 1 << 30, 1 << 30},
    };
    for (const Case& c : refused) {
        ASSERT_TRUE(a.allocate(2, 2));
        EXPECT_FALSE(a.allocate(c.n1, c.n2)) << c.what;
        EXPECT_EQ(a.size(), 0u) << c.what;  // nothing held after a refusal
        EXPECT_EQ(a.data(), nullptr) << c.what;
    }
}

}  // namespace
