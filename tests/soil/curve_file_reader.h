// A reader of the curve file for the tests, in both forms: text lines taken
// apart by the widths of their layouts (each line is also checked to be
// exactly what its layout makes of the values read from it), and framed
// binary records (4-byte little-endian length, 32-bit integers and doubles,
// the same length again). The reader walks the file by its own counts (block
// headers, node headers), so what it reads follows from the file itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fileio/layout.h"

// One record: its layout code (H (3I10), P (I10,F10.4), V (1P,10X,6(1X,G15.8)),
// K (1P,I10,2(1X,G15.8))) and its items.
struct CurveRecord {
    char layout = ' ';
    std::vector<long long> ints;
    std::vector<double> reals;
};

inline const char* CURVE_LAYOUT(char code) {
    switch (code) {
        case 'H': return "(3I10)";
        case 'P': return "(I10,F10.4)";
        case 'V': return "(1P,10X,6(1X,G15.8))";
        default: return "(1P,I10,2(1X,G15.8))";
    }
}

class CurveRecordSource {
public:
    virtual ~CurveRecordSource() = default;
    // The next record, expected to hold NI integers and NR reals laid out
    // by LAYOUT; false (with a test failure) when it does not.
    virtual bool next(char layout, int ni, int nr, CurveRecord& r) = 0;
    virtual bool at_end() const = 0;
};

class BinaryCurveSource : public CurveRecordSource {
public:
    explicit BinaryCurveSource(std::string bytes) : b_(std::move(bytes)) {}
    bool next(char layout, int ni, int nr, CurveRecord& r) override {
        if (pos_ + 4 > b_.size()) return fail("no record left");
        const std::uint32_t len = u32(pos_);
        if (pos_ + 8 + len > b_.size()) return fail("record runs past the end");
        if (u32(pos_ + 4 + len) != len) return fail("trailing length differs");
        if (len != std::uint32_t(4 * ni + 8 * nr)) return fail("payload of " + std::to_string(len) + " bytes");
        std::size_t at = pos_ + 4;
        r = CurveRecord{layout, {}, {}};
        for (int k = 0; k < ni; ++k, at += 4) r.ints.push_back(std::int32_t(u32(at)));
        for (int k = 0; k < nr; ++k, at += 8) {
            std::uint64_t bits = 0;
            for (int i = 7; i >= 0; --i) bits = (bits << 8) | std::uint8_t(b_[at + i]);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            r.reals.push_back(v);
        }
        pos_ += 8 + len;
        ++count_;
        return true;
    }
    bool at_end() const override { return pos_ == b_.size(); }

private:
    std::uint32_t u32(std::size_t at) const {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(b_[at + i]);
        return v;
    }
    bool fail(const std::string& why) {
        ADD_FAILURE() << "binary record " << count_ + 1 << ": " << why;
        return false;
    }
    std::string b_;
    std::size_t pos_ = 0;
    int count_ = 0;
};

class TextCurveSource : public CurveRecordSource {
public:
    explicit TextCurveSource(const std::string& text) {
        std::size_t a = 0;
        while (a < text.size()) {
            std::size_t e = text.find('\n', a);
            if (e == std::string::npos) e = text.size();
            lines_.push_back(text.substr(a, e - a));
            a = e + 1;
        }
    }
    bool next(char layout, int ni, int nr, CurveRecord& r) override {
        if (line_ >= lines_.size()) {
            ADD_FAILURE() << "no line left";
            return false;
        }
        const std::string& s = lines_[line_++];
        r = CurveRecord{layout, {}, {}};
        std::size_t at = 0;
        auto field = [&](std::size_t w) {
            std::string f = at < s.size() ? s.substr(at, w) : std::string();
            at += w;
            return f;
        };
        if (layout == 'V') field(10);
        for (int k = 0; k < ni; ++k) r.ints.push_back(std::atoll(field(10).c_str()));
        for (int k = 0; k < nr; ++k) {
            r.reals.push_back(std::strtod(field(layout == 'P' ? 10 : 16).c_str(), nullptr));
        }
        // The line is exactly what its layout makes of the values it holds.
        std::vector<FmtArg> args;
        for (long long v : r.ints) args.push_back(fmt_arg(v));
        for (double v : r.reals) args.push_back(fmt_arg(v));
        std::string again;
        FORMAT_LAYOUT(again, CURVE_LAYOUT(layout), args.data(), int(args.size()));
        if (!again.empty() && again.back() == '\n') again.pop_back();
        if (again != s) {
            ADD_FAILURE() << "line " << line_ << " is not laid out by " << CURVE_LAYOUT(layout) << ":\n["
                          << s << "]\n[" << again << "]";
            return false;
        }
        return true;
    }
    bool at_end() const override { return line_ == lines_.size(); }

private:
    std::vector<std::string> lines_;
    std::size_t line_ = 0;
};

// One node of a block of kind 1, 2 or 3.
struct CurveNode {
    int j = 0;
    double x = 0.0;
    int flag = 0, count = 0, model = 0;
    std::vector<double> u, v;  // the written points in order
};

// Walks the file block by block; every record read is also kept in order.
class CurveFileWalker {
public:
    explicit CurveFileWalker(CurveRecordSource& src) : src_(src) {}

    std::vector<CurveRecord> records;
    bool ok = true;

    CurveRecord read(char layout, int ni, int nr) {
        CurveRecord r;
        if (ok && src_.next(layout, ni, nr, r)) {
            records.push_back(r);
            return r;
        }
        ok = false;
        r.ints.assign(ni, 0);
        r.reals.assign(nr, 0.0);
        return r;
    }

    // Header: NPILE, ANALYSIS_DIM, UNIT_SYSTEM.
    CurveRecord header() { return read('H', 3, 0); }

    // Block 0 of pile p in a run of dimension dim; returns its station count.
    int block0(int p, int dim) {
        const CurveRecord h = read('H', 3, 0);
        EXPECT_EQ(h.ints[0], p);
        EXPECT_EQ(h.ints[2], 0);
        const int n = int(h.ints[1]);
        const int nd = dim == 2 ? 2 : 3;
        read('V', 0, 1);
        read('V', 0, nd);
        for (int r = 0; r < nd; ++r) read('V', 0, nd);
        for (int i = 1; i <= n && ok; ++i) {
            EXPECT_EQ(read('P', 1, 1).ints[0], i);
            read('V', 0, dim == 2 ? 4 : 6);
        }
        return n;
    }

    // Block of kind 1, 2 or 3 of pile p: its nodes.
    std::vector<CurveNode> nodes(int p, int kind) {
        const CurveRecord h = read('H', 3, 0);
        EXPECT_EQ(h.ints[0], p);
        EXPECT_EQ(h.ints[2], kind);
        std::vector<CurveNode> out;
        for (int j = 1; j <= h.ints[1] && ok; ++j) {
            CurveNode nd;
            const CurveRecord pos = read('P', 1, 1);
            nd.j = int(pos.ints[0]);
            nd.x = pos.reals[0];
            EXPECT_EQ(nd.j, j);
            const CurveRecord nh = read('H', kind == 1 ? 3 : 2, 0);
            nd.flag = int(nh.ints[0]);
            nd.count = int(nh.ints[1]);
            if (kind == 1) nd.model = int(nh.ints[2]);
            for (int k = 1; k <= nd.count && ok; ++k) {
                const CurveRecord pt = read('K', 1, 2);
                EXPECT_EQ(pt.ints[0], k);
                nd.u.push_back(pt.reals[0]);
                nd.v.push_back(pt.reals[1]);
            }
            out.push_back(nd);
        }
        return out;
    }

    // The whole file: every block of every pile; then the end of the file.
    void whole_file() {
        const CurveRecord h = header();
        const int npile = int(h.ints[0]);
        const int dim = int(h.ints[1]);
        for (int p = 1; p <= npile && ok; ++p) {
            block0(p, dim);
            for (int kind = 1; kind <= (dim == 3 ? 3 : 2); ++kind) nodes(p, kind);
        }
        EXPECT_TRUE(ok && src_.at_end()) << "records after the last block";
    }

private:
    CurveRecordSource& src_;
};
