// FORMAT_LAYOUT: runs a parsed layout over a list of items, and the cache of
// parsed layouts.
//
// The cache maps the layout text to its parsed form. Parsed layouts are never
// freed, so every thread also keeps a small table of pointers to the layouts
// it used last and finds them again without taking the shared lock.
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "fileio/layout.h"
#include "fileio/layout_impl.h"

using namespace layout_detail;

namespace {

// Beyond this many distinct layouts, new ones are parsed for each call
// instead of being kept (layouts built at run time cannot fill memory).
constexpr std::size_t MAX_CACHED_LAYOUTS = 4096;
constexpr std::size_t FRONT_SLOTS = 64;

struct LayoutCache {
    std::shared_mutex mutex;
    // Keys view the text held by their own ParsedLayout.
    std::unordered_map<std::string_view, std::unique_ptr<ParsedLayout>> map;
};

LayoutCache& layout_cache() {
    static LayoutCache cache;
    return cache;
}

const ParsedLayout& parsed_layout(std::string_view text) {
    const std::size_t h = std::hash<std::string_view>{}(text);
    thread_local const ParsedLayout* front[FRONT_SLOTS] = {};
    const ParsedLayout*& slot = front[h % FRONT_SLOTS];
    if (slot != nullptr && slot->key == text) return *slot;

    LayoutCache& cache = layout_cache();
    {
        std::shared_lock lock(cache.mutex);
        const auto it = cache.map.find(text);
        if (it != cache.map.end()) {
            slot = it->second.get();
            return *slot;
        }
    }
    auto parsed = std::make_unique<ParsedLayout>();
    parsed->key.assign(text);
    PARSE_LAYOUT(text, *parsed);
    std::unique_lock lock(cache.mutex);
    if (cache.map.size() >= MAX_CACHED_LAYOUTS) {
        const auto it = cache.map.find(text);
        if (it != cache.map.end()) return *it->second;
        thread_local ParsedLayout uncached;
        uncached = std::move(*parsed);
        return uncached;
    }
    const std::string_view key = parsed->key;
    // Another thread may have put it there first: then that one is used.
    slot = cache.map.try_emplace(key, std::move(parsed)).first->second.get();
    return *slot;
}

// One item under one data descriptor. An item of another kind than the
// descriptor expects is converted: an integer under F or E as a real, under G
// as Iw; a real under I truncated toward zero (asterisks when out of range);
// a text under a numeric descriptor as Aw; a number under A as its digits.
void put_item(std::string& out, const LayoutOp& op, const FmtArg& a, int k) {
    if (a.kind == FmtArg::TEXT || op.code == OpCode::TEXT) {
        if (a.kind == FmtArg::TEXT) {
            PUT_TEXT(out, a.s, a.len, op.w);
            return;
        }
        char buf[40];
        const int n = a.kind == FmtArg::INT ? std::snprintf(buf, sizeof buf, "%lld", a.i)
                                            : std::snprintf(buf, sizeof buf, "%.17g", a.r);
        PUT_TEXT(out, buf, n, op.w);
        return;
    }
    if (op.code == OpCode::INT || (op.code == OpCode::GENERAL && a.kind == FmtArg::INT)) {
        if (a.kind == FmtArg::INT) {
            PUT_INT(out, a.i, op.w, op.code == OpCode::INT ? op.d : -1);
            return;
        }
        const double t = std::trunc(a.r);
        if (std::isfinite(t) && std::fabs(t) < 9223372036854775808.0) {
            PUT_INT(out, static_cast<long long>(t), op.w, op.d);
        } else {
            PUT_STARS(out, op.w);
        }
        return;
    }
    const double x = a.kind == FmtArg::INT ? double(a.i) : a.r;
    switch (op.code) {
    case OpCode::FIXED:
        PUT_FIXED(out, x, op.w, op.d, k);
        break;
    case OpCode::EXP:
        PUT_EXP(out, x, op.w, op.d, op.e, k);
        break;
    default:
        PUT_GENERAL(out, x, op.w, op.d, op.e, k);
        break;
    }
}

struct GroupFrame {
    int open;  // index of the GROUP op
    int left;  // passes still to run, this one included
};

// Runs the layout. Records end with '\n'. nX only moves the position: its
// blanks are written when text follows in the same record or the line is left
// open by $, and dropped at the end of a record. When the items run out,
// literals, X, / and P are still processed up to the next data descriptor.
void run_layout(std::string& out, const ParsedLayout& layout, const FmtArg* args, int nargs) {
    const LayoutOp* ops = layout.ops.data();
    const int nops = int(layout.ops.size());
    GroupFrame stack[MAX_GROUP_DEPTH + 1];
    int depth = 0;
    int pc = 0;
    int next = 0;      // next item
    int scale = 0;     // kP in force; kept across reversion
    int pending = 0;   // blanks of X not yet written
    bool open = false; // the last thing processed was $: the line stays open
    // Guards against layouts whose nested repeat counts would run for ever:
    // a limit on steps that neither use an item nor write text, and on the
    // text one call may write.
    constexpr long long IDLE_STEP_LIMIT = 1LL << 22;
    constexpr std::size_t OUTPUT_LIMIT = std::size_t(64) << 20;
    constexpr int MAX_PENDING = 1 << 24;
    const std::size_t start_size = out.size();
    long long idle = 0;
    auto flush_pending = [&]() {
        if (pending > 0) out.append(std::size_t(pending), ' ');
        pending = 0;
    };
    bool items_used_up = false;
    while (!items_used_up && ++idle < IDLE_STEP_LIMIT && out.size() - start_size < OUTPUT_LIMIT) {
        if (pc == nops) {
            // Format reversion: the record ends (unless the layout ended
            // with $) and the layout restarts at its last top-level group.
            if (next >= nargs || !layout.revert_has_data) break;
            if (!open) out.push_back('\n');
            pending = 0;
            depth = 0;
            pc = layout.revert;
            continue;
        }
        const LayoutOp& op = ops[pc];
        switch (op.code) {
        case OpCode::GROUP:
            stack[depth++] = GroupFrame{pc, op.repeat};
            ++pc;
            break;
        case OpCode::GROUP_END:
            if (--stack[depth - 1].left > 0) {
                pc = stack[depth - 1].open + 1;
            } else {
                --depth;
                ++pc;
            }
            break;
        case OpCode::LITERAL:
            flush_pending();
            for (int r = 0; r < op.repeat; ++r) out.append(layout.literals, std::size_t(op.w), std::size_t(op.d));
            if (op.d > 0) idle = 0;
            open = false;
            ++pc;
            break;
        case OpCode::SKIP:
            pending = pending + op.repeat < MAX_PENDING ? pending + op.repeat : MAX_PENDING;
            open = false;
            ++pc;
            break;
        case OpCode::SLASH:
            out.append(std::size_t(op.repeat), '\n');
            pending = 0;
            idle = 0;
            open = false;
            ++pc;
            break;
        case OpCode::OPEN_LINE:
            flush_pending();
            open = true;
            ++pc;
            break;
        case OpCode::SCALE:
            scale = op.repeat;
            ++pc;
            break;
        default:
            for (int r = 0; r < op.repeat; ++r) {
                if (next >= nargs) {
                    items_used_up = true;  // stop at this descriptor
                    break;
                }
                flush_pending();
                put_item(out, op, args[next++], scale);
                open = false;
                idle = 0;
            }
            ++pc;
            break;
        }
    }
    if (!open) out.push_back('\n');
}

}  // namespace

void FORMAT_LAYOUT(std::string& out, std::string_view layout, const FmtArg* args, int nargs) {
    if (args == nullptr || nargs < 0) nargs = 0;
    const ParsedLayout& parsed = parsed_layout(layout);
    if (!parsed.ok) {
        out.append("LAYOUT ERROR: ");
        out.append(layout);
        out.push_back('\n');
        return;
    }
    run_layout(out, parsed, args, nargs);
}
