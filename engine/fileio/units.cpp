#include "fileio/units.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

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
    bool failed = false;  // a write or flush failed since the opening
    std::recursive_mutex lock;
    FileLineSource source;
};

Unit g_units[LAST_UNIT - FIRST_UNIT + 1];

Unit* unit_of(int unit) {
    if (unit < FIRST_UNIT || unit > LAST_UNIT) return nullptr;
    return &g_units[unit - FIRST_UNIT];
}

bool is_output(UnitMode m) {
    return m == UnitMode::WRITE_NEW || m == UnitMode::WRITE_NEW_BINARY || m == UnitMode::APPEND;
}

std::string trim_path(std::string_view p) {
    while (!p.empty() && (p.back() == ' ' || p.back() == '\0')) p.remove_suffix(1);
    return std::string(p);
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
        ok = std::fwrite(u.open_line.data(), 1, u.open_line.size(), u.f) == u.open_line.size();
        u.open_line.clear();
    }
    const std::size_t n = end + 1;
    if (std::fwrite(text.data(), 1, n, u.f) != n) ok = false;
    u.open_line.assign(text.data() + n, text.size() - n);
    if (!u.buffered && u.flush_holds == 0 && std::fflush(u.f) != 0) ok = false;
    if (!ok) u.failed = true;
    return ok;
}

bool text_output(const Unit& u) { return u.f && (u.mode == UnitMode::WRITE_NEW || u.mode == UnitMode::APPEND); }
bool binary_output(const Unit& u) { return u.f && u.mode == UnitMode::WRITE_NEW_BINARY; }

bool put_binary(Unit& u, std::string_view rec) {
    const bool ok = std::fwrite(rec.data(), 1, rec.size(), u.f) == rec.size();
    if (!u.buffered && u.flush_holds == 0) std::fflush(u.f);
    return ok;
}

// The capture of this thread's writes, null when they go to the units.
thread_local UnitCapture* CAPTURE = nullptr;

void close_unit(Unit& u) {
    if (!u.f) return;
    if (is_output(u.mode) && !u.open_line.empty()) {
        // A line left open is ended when its file is closed.
        u.open_line.push_back('\n');
        std::fwrite(u.open_line.data(), 1, u.open_line.size(), u.f);
    }
    u.open_line.clear();
    std::fclose(u.f);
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
    if (p.empty()) return ENOENT;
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
    if (!f) return errno ? errno : EIO;
    if (buffered) std::setvbuf(f, nullptr, _IOFBF, 16 * 4096);
    u->f = f;
    u->path = p;
    u->mode = mode;
    u->buffered = buffered;
    u->open_line.clear();
    u->failed = false;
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
    if (u->f && std::fflush(u->f) != 0) u->failed = true;
}

bool UNIT_FAILED(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    return u->f && u->failed;
}

std::string UNIT_PATH(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return {};
    std::lock_guard<std::recursive_mutex> g(u->lock);
    return u->path;
}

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
    if (!pieces_.empty() && pieces_.back().unit == unit && pieces_.back().binary == binary) {
        pieces_.back().bytes.append(bytes.data(), bytes.size());
    } else {
        pieces_.push_back(Piece{unit, binary, std::string(bytes)});
    }
}

void UnitCapture::replay() {
    UnitCapture* const active = CAPTURE;
    CAPTURE = nullptr;
    for (const Piece& piece : pieces_) {
        Unit* u = unit_of(piece.unit);
        std::lock_guard<std::recursive_mutex> g(u->lock);
        if (piece.binary) {
            if (binary_output(*u)) put_binary(*u, piece.bytes);
        } else if (text_output(*u)) {
            put_text(*u, piece.bytes);
        }
    }
    pieces_.clear();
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
            u->failed = true;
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
