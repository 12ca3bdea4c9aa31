// Framing of unformatted sequential records.
#include "fileio/binary_record.h"

#include <cstdint>
#include <cstring>

namespace {

// Shifting the value, not copying its memory, fixes the byte order on any host: 300 goes out as 2C
// 01 00 00.
void put_u32(std::string& out, std::uint32_t v) {
    const char b[4] = {char(v & 0xFFu), char((v >> 8) & 0xFFu), char((v >> 16) & 0xFFu),
                       char((v >> 24) & 0xFFu)};
    out.append(b, 4);
}

void put_u64(std::string& out, std::uint64_t v) {
    char b[8];
    for (int k = 0; k < 8; ++k) b[k] = char((v >> (8 * k)) & 0xFFu);
    out.append(b, 8);
}

}  // namespace

void FRAME_BINARY_RECORD(std::string& out, const FmtArg* items, int nitems) {
    // The count precedes the items, so a first pass sums their sizes; these must match what the
    // second pass appends, or the framing breaks.
    std::uint32_t payload = 0;
    for (int k = 0; k < nitems; ++k) {
        switch (items[k].kind) {
            case FmtArg::INT:
                payload += 4;
                break;
            case FmtArg::REAL:
                payload += 8;
                break;
            case FmtArg::TEXT:
                // A text of zero or negative length counts as nothing, matching the guard before
                // its append, where a negative length would convert to a huge size.
                payload += items[k].len > 0 ? std::uint32_t(items[k].len) : 0u;
                break;
        }
    }
    // The 8 covers both counts: an integer, a real and a 3-byte text give payload 15 and 23 bytes
    // appended.
    out.reserve(out.size() + payload + 8);
    put_u32(out, payload);
    for (int k = 0; k < nitems; ++k) {
        const FmtArg& a = items[k];
        switch (a.kind) {
            case FmtArg::INT:
                // A default integer: the low 32 bits, two's complement.
                put_u32(out, std::uint32_t(a.i));
                break;
            case FmtArg::REAL: {
                std::uint64_t bits;
                // Copying the bits keeps the double exact, without a pointer cast that would break
                // aliasing rules.
                std::memcpy(&bits, &a.r, sizeof bits);
                put_u64(out, bits);
                break;
            }
            case FmtArg::TEXT:
                if (a.len > 0) out.append(a.s, std::size_t(a.len));
                break;
        }
    }
    put_u32(out, payload);
}
