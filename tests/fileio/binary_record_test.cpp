// Framing of unformatted sequential records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "fileio/binary_record.h"

namespace {

// Narrowing each int with char(v) keeps its low eight bits, so 0xFE gives the same byte whether
// char is signed or not. Zero bytes are kept, as push_back knows no terminator.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(char(v));
    return s;
}

TEST(BinaryRecord, HeaderOfThreeIntegers) {
    const FmtArg items[] = {fmt_arg(33), fmt_arg(19), fmt_arg(-2)};
    std::string out;
    FRAME_BINARY_RECORD(out, items, 3);
    ASSERT_EQ(out.size(), 20u);
    EXPECT_EQ(out, bytes({12, 0, 0, 0,                  //
                          33, 0, 0, 0,                  //
                          19, 0, 0, 0,                  //
                          0xFE, 0xFF, 0xFF, 0xFF,       //
                          12, 0, 0, 0}));
}

TEST(BinaryRecord, MixedItemsAreLittleEndianWithoutPadding) {
    const FmtArg items[] = {fmt_arg(0x01020304), fmt_arg(1.0), fmt_arg(-2.5), fmt_arg("AB")};
    // The text already in out must survive, as the record is appended to it.
    std::string out = "prev";
    FRAME_BINARY_RECORD(out, items, 4);
    const std::string payload_len = bytes({22, 0, 0, 0});  // 4 + 8 + 8 + 2
    EXPECT_EQ(out, "prev" + payload_len +                                  //
                       bytes({0x04, 0x03, 0x02, 0x01}) +                   // int32
                       bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}) +             // 1.0
                       bytes({0, 0, 0, 0, 0, 0, 0x04, 0xC0}) + "AB" +      // -2.5, text
                       payload_len);
}

TEST(BinaryRecord, DoublesKeepEveryBitAndRecordsFollowEachOther) {
    const double x = 0.1;
    const FmtArg one[] = {fmt_arg(x)};
    std::string out;
    FRAME_BINARY_RECORD(out, one, 1);
    FRAME_BINARY_RECORD(out, nullptr, 0);
    // The first record takes 4 + 8 + 4 bytes; the empty one is just its two length words, both
    // zero.
    ASSERT_EQ(out.size(), 16u + 8u);
    std::uint64_t bits;
    std::memcpy(&bits, &x, 8);
    // Offset 4 skips the leading length word. Shifting by 8 * k picks byte k counted from the
    // lowest, so the check does not depend on the byte order of the host.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(std::uint8_t(out[4 + k]), std::uint8_t(bits >> (8 * k)));
    EXPECT_EQ(out.substr(16), bytes({0, 0, 0, 0, 0, 0, 0, 0}));  // an empty record
}

}  // namespace
