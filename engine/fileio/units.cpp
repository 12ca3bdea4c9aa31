#include "fileio/units.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/storage_reset.h"
#include "fileio/binary_record.h"

namespace {

// Lines of an open text unit, read through the record readers.
class FileLineSource : public LineSource {
public:
    std::FILE* f = nullptr;
    bool next_line(std::string& line) override {
        line.clear();
        if (!f) return false;
        // One thread reads a unit at a time: the line is taken whole, not a
        // locked read per character.
        const ssize_t n = getline(&buffer_, &capacity_, f);
        if (n <= 0) return false;
        line.assign(buffer_, std::size_t(n));
        if (line.back() == '\n') line.pop_back();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
    ~FileLineSource() override { std::free(buffer_); }

private:
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
};

struct Unit {
    std::FILE* f = nullptr;
    std::string path;
    std::string open_line;  // text of the current record not yet ended
    UnitMode mode = UnitMode::WRITE_NEW;
    bool buffered = false;
    int flush_holds = 0;  // live UnitFlushHold objects of the unit
    std::recursive_mutex lock;
    FileLineSource source;
};

Unit g_units[LAST_UNIT - FIRST_UNIT + 1];

// The path without its trailing blanks and nulls.
std::string trim_path(std::string_view p) {
    while (!p.empty() && (p.back() == ' ' || p.back() == '\0')) p.remove_suffix(1);
    return std::string(p);
}

// The first failure of each unit in this run, in the order they happened.
struct KeptFault {
    unsigned long long order = 0;  // 0 none
    int error = 0;
    std::string path;
};
std::mutex g_faults_lock;
KeptFault g_faults[LAST_UNIT - FIRST_UNIT + 1];
unsigned long long g_fault_count = 0;

void keep_fault(int unit, std::string_view path, int error) {
    std::lock_guard<std::mutex> g(g_faults_lock);
    KeptFault& f = g_faults[unit - FIRST_UNIT];
    if (f.order != 0) return;
    f.order = ++g_fault_count;
    f.error = error != 0 ? error : EIO;
    f.path = trim_path(path);
}

const bool faults_registered = REGISTER_STORAGE_RESET([] { UNIT_FAULTS_CLEAR(); });

#ifdef ZORVA_TEST_SEAMS
std::atomic<int> g_seam_unit{0};
std::atomic<int> g_seam_left{0};
// True when this write of the unit is the one the seam makes fail.
bool seam_fails(int unit) {
    if (g_seam_unit.load(std::memory_order_relaxed) != unit) return false;
    if (g_seam_left.fetch_sub(1) != 1) return false;
    g_seam_unit.store(0);
    errno = ENOSPC;
    return true;
}
#else
constexpr bool seam_fails(int) { return false; }
#endif

int unit_number(const Unit& u) { return int(&u - g_units) + FIRST_UNIT; }

// A failed write, flush or close of u: the unit's first failure is kept
// with the system's reason.
void fail(Unit& u) { keep_fault(unit_number(u), u.path, errno); }

// Writes the bytes; false when they did not all reach the stream.
bool put_bytes(Unit& u, const char* data, std::size_t n) {
    if (seam_fails(unit_number(u))) return false;
    return std::fwrite(data, 1, n, u.f) == n;
}

Unit* unit_of(int unit) {
    if (unit < FIRST_UNIT || unit > LAST_UNIT) return nullptr;
    return &g_units[unit - FIRST_UNIT];
}

bool is_output(UnitMode m) {
    return m == UnitMode::WRITE_NEW || m == UnitMode::WRITE_NEW_BINARY || m == UnitMode::APPEND;
}

// Writes the text of u up to and including its last end of record; keeps the
// rest as the open line.
bool put_text(Unit& u, std::string_view text) {
    const std::size_t end = text.rfind('\n');
    if (end == std::string_view::npos) {
        u.open_line.append(text.data(), text.size());
        return true;
    }
    // The open line and the records up to the text's last end of record go
    // out; the rest stays open.
    bool ok = true;
    if (!u.open_line.empty()) {
        ok = put_bytes(u, u.open_line.data(), u.open_line.size());
        u.open_line.clear();
    }
    const std::size_t n = end + 1;
    if (ok && !put_bytes(u, text.data(), n)) ok = false;
    u.open_line.assign(text.data() + n, text.size() - n);
    if (ok && !u.buffered && u.flush_holds == 0 && std::fflush(u.f) != 0) ok = false;
    if (!ok) fail(u);
    return ok;
}

bool text_output(const Unit& u) { return u.f && (u.mode == UnitMode::WRITE_NEW || u.mode == UnitMode::APPEND); }
bool binary_output(const Unit& u) { return u.f && u.mode == UnitMode::WRITE_NEW_BINARY; }

bool put_binary(Unit& u, std::string_view rec) {
    bool ok = put_bytes(u, rec.data(), rec.size());
    if (ok && !u.buffered && u.flush_holds == 0 && std::fflush(u.f) != 0) ok = false;
    if (!ok) fail(u);
    return ok;
}

// The capture of this thread's writes, null when they go to the units.
thread_local UnitCapture* CAPTURE = nullptr;

void close_unit(Unit& u) {
    if (!u.f) return;
    const bool output = is_output(u.mode);
    if (output && !u.open_line.empty()) {
        // A line left open is ended when its file is closed.
        u.open_line.push_back('\n');
        if (!put_bytes(u, u.open_line.data(), u.open_line.size())) fail(u);
    }
    u.open_line.clear();
    // The close writes what the stream still holds.
    if (std::fclose(u.f) != 0 && output) fail(u);
    u.f = nullptr;
    u.source.f = nullptr;
    u.path.clear();
}

}  // namespace

int UNIT_OPEN(int unit, std::string_view path, UnitMode mode, bool buffered) {
    Unit* u = unit_of(unit);
    if (!u) return EINVAL;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    close_unit(*u);
    const std::string p = trim_path(path);
    if (p.empty()) {
        if (is_output(mode)) keep_fault(unit, p, ENOENT);
        return ENOENT;
    }
    std::FILE* f = nullptr;
    errno = 0;
    switch (mode) {
        case UnitMode::WRITE_NEW:
        case UnitMode::WRITE_NEW_BINARY:
            f = std::fopen(p.c_str(), "w+b");
            break;
        case UnitMode::READ_EXISTING:
            f = std::fopen(p.c_str(), "rb");
            break;
        case UnitMode::APPEND:
            f = std::fopen(p.c_str(), "ab");
            break;
        case UnitMode::READ_EXISTING_OR_NEW:
            f = std::fopen(p.c_str(), "rb");
            if (!f && errno == ENOENT) {
                // A missing file is created empty, then read.
                if (std::FILE* c = std::fopen(p.c_str(), "ab")) {
                    std::fclose(c);
                    f = std::fopen(p.c_str(), "rb");
                }
            }
            break;
    }
    if (!f) {
        const int error = errno ? errno : EIO;
        if (is_output(mode)) keep_fault(unit, p, error);
        return error;
    }
    if (buffered) std::setvbuf(f, nullptr, _IOFBF, 16 * 4096);
    u->f = f;
    u->path = p;
    u->mode = mode;
    u->buffered = buffered;
    u->open_line.clear();
    u->source.f = f;
    return 0;
}

void UNIT_CLOSE(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    close_unit(*u);
}

void UNIT_CLOSE_ALL() {
    for (int unit = FIRST_UNIT; unit <= LAST_UNIT; ++unit) UNIT_CLOSE(unit);
}

bool UNIT_IS_OPEN(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    return u->f != nullptr;
}

bool UNIT_IS_BINARY(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    return u->f != nullptr && u->mode == UnitMode::WRITE_NEW_BINARY;
}

void UNIT_FLUSH(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    if (u->f && is_output(u->mode) && std::fflush(u->f) != 0) fail(*u);
}

void UNIT_FLUSH_ALL() {
    for (int unit = FIRST_UNIT; unit <= LAST_UNIT; ++unit) UNIT_FLUSH(unit);
}

UnitFault UNIT_FIRST_FAULT(std::initializer_list<int> except) {
    std::lock_guard<std::mutex> g(g_faults_lock);
    UnitFault first;
    unsigned long long order = 0;
    for (int unit = FIRST_UNIT; unit <= LAST_UNIT; ++unit) {
        const KeptFault& f = g_faults[unit - FIRST_UNIT];
        if (f.order == 0 || (order != 0 && f.order > order)) continue;
        bool excepted = false;
        for (int e : except) excepted = excepted || e == unit;
        if (excepted) continue;
        order = f.order;
        first = UnitFault{unit, f.error, f.path};
    }
    return first;
}

UnitFault UNIT_FAULT(int unit) {
    if (!unit_of(unit)) return {};
    std::lock_guard<std::mutex> g(g_faults_lock);
    const KeptFault& f = g_faults[unit - FIRST_UNIT];
    if (f.order == 0) return {};
    return UnitFault{unit, f.error, f.path};
}

void UNIT_KEEP_FAULT(int unit, std::string_view path, int error) {
    if (unit_of(unit)) keep_fault(unit, path, error);
}

void UNIT_FAULTS_CLEAR() {
    std::lock_guard<std::mutex> g(g_faults_lock);
    for (KeptFault& f : g_faults) f = KeptFault{};
    g_fault_count = 0;
}

#ifdef ZORVA_TEST_SEAMS
void UNIT_TEST_SEAM_FAIL_WRITE(int unit, int nth) {
    g_seam_left.store(nth);
    g_seam_unit.store(nth > 0 ? unit : 0);
}
#endif

bool UNIT_WRITE_TEXT(int unit, std::string_view text) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    if (CAPTURE) {
        // The units are opened and closed only outside captured blocks, so
        // their state is read without the lock.
        if (!text_output(*u)) return false;
        CAPTURE->keep(unit, false, text);
        return true;
    }
    std::lock_guard<std::recursive_mutex> g(u->lock);
    if (!text_output(*u)) return false;
    return put_text(*u, text);
}

bool UNIT_WRITE_BINARY(int unit, const FmtArg* items, int nitems) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    std::string rec;
    if (CAPTURE) {
        if (!binary_output(*u)) return false;
        FRAME_BINARY_RECORD(rec, items, nitems);
        CAPTURE->keep(unit, true, rec);
        return true;
    }
    std::lock_guard<std::recursive_mutex> g(u->lock);
    if (!binary_output(*u)) return false;
    FRAME_BINARY_RECORD(rec, items, nitems);
    return put_binary(*u, rec);
}

void UnitCapture::keep(int unit, bool binary, std::string_view bytes) {
    if (used_ > 0 && pieces_[used_ - 1].unit == unit && pieces_[used_ - 1].binary == binary) {
        pieces_[used_ - 1].bytes.append(bytes.data(), bytes.size());
        return;
    }
    if (used_ == pieces_.size()) pieces_.emplace_back();
    Piece& piece = pieces_[used_++];
    piece.unit = unit;
    piece.binary = binary;
    piece.bytes.assign(bytes.data(), bytes.size());
}

void UnitCapture::replay() {
    UnitCapture* const active = CAPTURE;
    CAPTURE = nullptr;
    for (std::size_t k = 0; k < used_; ++k) {
        Piece& piece = pieces_[k];
        Unit* u = unit_of(piece.unit);
        {
            std::lock_guard<std::recursive_mutex> g(u->lock);
            if (piece.binary) {
                if (binary_output(*u)) put_binary(*u, piece.bytes);
            } else if (text_output(*u)) {
                put_text(*u, piece.bytes);
            }
        }
        piece.bytes.clear();
    }
    used_ = 0;
    CAPTURE = active;
}

UnitCaptureScope::UnitCaptureScope(UnitCapture& capture) : previous_(CAPTURE) { CAPTURE = &capture; }

UnitCaptureScope::~UnitCaptureScope() { CAPTURE = previous_; }

UnitFlushHold::UnitFlushHold(int unit) : unit_(unit) {
    if (Unit* u = unit_of(unit)) {
        std::lock_guard<std::recursive_mutex> g(u->lock);
        ++u->flush_holds;
    }
}

UnitFlushHold::~UnitFlushHold() {
    if (Unit* u = unit_of(unit_)) {
        std::lock_guard<std::recursive_mutex> g(u->lock);
        --u->flush_holds;
        if (u->flush_holds == 0 && u->f && !u->buffered && is_output(u->mode) && std::fflush(u->f) != 0)
            fail(*u);
    }
}

std::recursive_mutex& UNIT_LOCK(int unit) {
    static std::recursive_mutex none;
    Unit* u = unit_of(unit);
    return u ? u->lock : none;
}

LineSource* UNIT_LINE_SOURCE(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return nullptr;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    if (!u->f || is_output(u->mode)) return nullptr;
    return &u->source;
}
