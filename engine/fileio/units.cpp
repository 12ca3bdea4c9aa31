#include "fileio/units.h"

#include <cerrno>
#include <cstdio>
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
        int c;
        bool any = false;
        while ((c = std::getc(f)) != EOF) {
            any = true;
            if (c == '\n') break;
            line.push_back(char(c));
        }
        if (!any) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
};

struct Unit {
    std::FILE* f = nullptr;
    std::string path;
    std::string open_line;  // text of the current record not yet ended
    UnitMode mode = UnitMode::WRITE_NEW;
    bool buffered = false;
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
    u.open_line.append(text.data(), text.size());
    const std::size_t last = u.open_line.rfind('\n');
    if (last == std::string::npos) return true;
    const std::size_t n = last + 1;
    bool ok = std::fwrite(u.open_line.data(), 1, n, u.f) == n;
    u.open_line.erase(0, n);
    if (!u.buffered && std::fflush(u.f) != 0) ok = false;
    if (!ok) u.failed = true;
    return ok;
}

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
    std::lock_guard<std::recursive_mutex> g(u->lock);
    if (!u->f || (u->mode != UnitMode::WRITE_NEW && u->mode != UnitMode::APPEND)) return false;
    return put_text(*u, text);
}

bool UNIT_WRITE_BINARY(int unit, const FmtArg* items, int nitems) {
    Unit* u = unit_of(unit);
    if (!u) return false;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    if (!u->f || u->mode != UnitMode::WRITE_NEW_BINARY) return false;
    std::string rec;
    FRAME_BINARY_RECORD(rec, items, nitems);
    const bool ok = std::fwrite(rec.data(), 1, rec.size(), u->f) == rec.size();
    if (!u->buffered) std::fflush(u->f);
    return ok;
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
