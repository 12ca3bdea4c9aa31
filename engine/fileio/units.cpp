#include "fileio/units.h"

#include <fcntl.h>
#include <pthread.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "base/storage_reset.h"
#include "fileio/binary_record.h"
#include "fileio/run_directory.h"
#include "fileio/unit_numbers.h"
#include "fileio/unit_open.h"

namespace {

void keep_fault(int unit, std::string_view path, int error, UnitFaultKind kind);

bool read_seam_fails(int unit);

// Lines of an open text unit, read through the record readers. A read that
// fails (not the end of the file) is kept as the unit's failure and ends the
// unit's lines for the rest of its opening: a reader never goes on past a
// line it could not take, whose rest would read as a line of its own.
class FileLineSource : public LineSource {
public:
    std::FILE* f = nullptr;
    int unit = 0;
    const std::string* path = nullptr;
    int error = 0;  // the system error of the read that failed in this opening, 0 none
    bool next_line(std::string& line) override {
        line.clear();
        if (!f || error != 0) return false;
        // One thread reads a unit at a time: the line is taken whole, not a
        // locked read per character.
        errno = 0;
        const ssize_t n = read_seam_fails(unit) ? -1 : getline(&buffer_, &capacity_, f);
        if (n <= 0) {
            // getline answers -1 both at the end of the file and when it
            // fails; only the end sets the stream's end-of-file flag alone.
            // A line it could not get memory for sets no flag at all.
            if (std::feof(f) && !std::ferror(f)) return false;
            failed(errno);
            return false;
        }
        try {
            line.assign(buffer_, std::size_t(n));
        } catch (const std::bad_alloc&) {
            failed(ENOMEM);
            return false;
        }
        if (line.back() == '\n') line.pop_back();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
    ~FileLineSource() override { std::free(buffer_); }

private:
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    void failed(int e) {
        error = e != 0 ? e : EIO;
        keep_fault(unit, *path, error, UnitFaultKind::READ);
    }
};

struct Unit {
    // The open stream. Set and cleared under the unit's lock, and read by
    // the handler of a forked child without it, hence atomically: cleared
    // before the stream is closed, so that a child never sees a freed one.
    std::FILE* f = nullptr;
    std::string path;
    std::string open_line;  // text of the current record not yet ended
    UnitMode mode = UnitMode::WRITE_NEW;
    bool buffered = false;
    int flush_holds = 0;  // live UnitFlushHold objects of the unit
    std::recursive_mutex lock;
    FileLineSource source;
    // False while the unit is opened by UNIT_OPEN_FAULTS_IGNORED: its
    // failures are never kept among the run's failures.
    bool keeps_faults = true;
    // The file the unit last wrote in this run and its path, kept after the
    // unit is closed for UNIT_CHECK_NAMES (empty path: none). Once the unit
    // is closed, a descriptor of the file is held until the run's end, so
    // that the file system cannot give its inode to a file made meanwhile:
    // a file removed and made anew at the path never passes for it.
    std::string written_path;
    FileIdentity written{};
    int held = -1;
    // The file of the unit's last opening in this run, any mode, and its
    // path (empty: none): another unit's opening refuses it. Guarded by
    // g_faults_lock, since openings of other units read it.
    std::string opened_path;
    FileIdentity opened{};
    // The first failure to look at the written file's path in this run
    // (0 none), and whether it has been taken for telling.
    int look_error = 0;
    bool look_taken = false;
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
    UnitFaultKind kind = UnitFaultKind::WRITE;
    std::string path;
};
std::mutex g_faults_lock;
KeptFault g_faults[LAST_UNIT - FIRST_UNIT + 1];
unsigned long long g_fault_count = 0;

void keep_fault(int unit, std::string_view path, int error, UnitFaultKind kind) {
    std::lock_guard<std::mutex> g(g_faults_lock);
    Unit& u = g_units[unit - FIRST_UNIT];
    if (!u.keeps_faults) return;
    KeptFault& f = g_faults[unit - FIRST_UNIT];
    if (f.order != 0) return;
    f.order = ++g_fault_count;
    f.error = error != 0 ? error : EIO;
    f.kind = kind;
    f.path = trim_path(path);
}

const bool faults_registered = REGISTER_STORAGE_RESET([] { UNIT_FAULTS_CLEAR(); });

#ifdef ZORVA_TEST_SEAMS
// A failure made by a test: the NTH event of UNIT from the setting on.
struct Seam {
    std::atomic<int> unit{0};
    std::atomic<int> left{0};
    std::atomic<int> error{0};
    std::atomic<bool> reading{false};
    void set(int u, int nth, int e) {
        left.store(nth);
        error.store(e);
        unit.store(nth > 0 ? u : 0);
    }
    // True (errno set) when this event of the unit is the one to fail.
    bool fails(int u) {
        if (unit.load(std::memory_order_relaxed) != u) return false;
        if (left.fetch_sub(1) != 1) return false;
        unit.store(0);
        errno = error.load();
        return true;
    }
};
Seam g_write_seam;
Seam g_open_seam;
Seam g_read_seam;
bool seam_fails(int unit) { return g_write_seam.fails(unit); }
bool read_seam_fails(int unit) { return g_read_seam.fails(unit); }
bool open_seam_fails(int unit, bool reading) {
    return g_open_seam.reading.load() == reading && g_open_seam.fails(unit);
}
#else
constexpr bool seam_fails(int) { return false; }
bool read_seam_fails(int) { return false; }
constexpr bool open_seam_fails(int, bool) { return false; }
#endif

int unit_number(const Unit& u) { return int(&u - g_units) + FIRST_UNIT; }

// Lets the held descriptor of u's written file go.
void release_held(Unit& u) {
    if (u.held >= 0) ::close(u.held);
    u.held = -1;
}

// The unit other than UNIT whose file in this run the path P names now (its
// last opening's, or the one it wrote), else 0. The other unit's file counts
// only while its own path still names it, so that a file made at P after
// the other's was removed, and given its freed inode, is not taken for it.
// Called with g_faults_lock held.
int unit_of_file_at(int unit, const std::string& p) {
    for (Unit& v : g_units) {
        const int other = unit_number(v);
        if (other == unit) continue;
        const std::pair<const std::string*, const FileIdentity*> files[] = {{&v.opened_path, &v.opened},
                                                                          {&v.written_path, &v.written}};
        for (const auto& [path, identity] : files) {
            if (path->empty()) continue;
            // A file the unit holds open (its stream, or the descriptor held
            // after its close) keeps its inode: a path that names it names
            // that unit's file, however the unit's own path reached it (an
            // input read through a linked folder). Otherwise the file only
            // counts while the unit's path still names it.
            const bool held = (path == &v.opened_path && v.f != nullptr) || (path == &v.written_path && v.held >= 0);
            if (UNIT_PATH_NAMES_FILE(p, *identity) == 0 && (held || UNIT_PATH_NAMES_FILE(*path, *identity) == 0))
                return other;
        }
    }
    return 0;
}

// A failed write, flush or close of u: the unit's first failure is kept
// with the system's reason.
void fail(Unit& u) { keep_fault(unit_number(u), u.path, errno, UnitFaultKind::WRITE); }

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

std::FILE* open_file(const std::string& p, UnitMode mode, FileIdentity& identity) {
    const char* stream_mode = "rb";
    if (mode == UnitMode::WRITE_NEW || mode == UnitMode::WRITE_NEW_BINARY) stream_mode = "w+b";
    if (mode == UnitMode::APPEND) stream_mode = "ab";
    const int fd = OPEN_UNIT_FILE(p, mode, identity);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, stream_mode);
    if (!f) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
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

void set_stream(Unit& u, std::FILE* f) { std::atomic_ref<std::FILE*>(u.f).store(f, std::memory_order_release); }

#ifdef ZORVA_TEST_SEAMS
std::atomic<void (*)(int)> g_slot_cleared_seam{nullptr};
int g_dropped_in_child = 0;
void count_dropped() { ++g_dropped_in_child; }
#else
void count_dropped() {}
#endif

void close_unit(Unit& u) {
    if (!u.f) return;
    const bool output = is_output(u.mode);
    if (output && !u.written_path.empty() && u.path == u.written_path) {
        // The written file is held past the close (see Unit::held); without
        // a descriptor to spare, its device, inode and birth time stand.
        release_held(u);
        u.held = ::fcntl(::fileno(u.f), F_DUPFD_CLOEXEC, 0);
    }
    if (output) {
        // A line left open is ended when its file is closed.
        if (!u.open_line.empty()) {
            u.open_line.push_back('\n');
            if (!put_bytes(u, u.open_line.data(), u.open_line.size())) fail(u);
        }
        // What the stream holds is written while its slot still names it: a
        // child forked from here on finds either the stream in the slot, to
        // drop, or a stream whose buffer is empty, never bytes to write a
        // second time. Bytes that could not be written are dropped with the
        // failure kept, so that the close does not write them late.
        if (std::fflush(u.f) != 0) {
            fail(u);
            __fpurge(u.f);
        }
    }
    u.open_line.clear();
    // The slot is cleared before the stream is freed: a child forked from
    // here on finds no stream of the unit to drop.
    std::FILE* const f = u.f;
    set_stream(u, nullptr);
    u.source.f = nullptr;
#ifdef ZORVA_TEST_SEAMS
    if (auto* seam = g_slot_cleared_seam.load()) seam(unit_number(u));
#endif
    const int close_error = std::fclose(f) == 0 ? 0 : errno;
    if (close_error != 0 && output) {
        errno = close_error;
        fail(u);
    }
    u.path.clear();
}

// In a child that the caller forked while a run was under way on another
// thread: the child holds copies of the run's open streams, with the bytes
// not yet written. It does not continue the run (its calls are refused as
// busy), and an exit() would flush those copies into the parent's files, a
// second time. They are dropped unwritten (no lock is taken: the thread that
// held one does not exist in the child).
void drop_stream_buffers_in_child() {
    for (Unit& u : g_units)
        if (std::FILE* f = std::atomic_ref<std::FILE*>(u.f).load(std::memory_order_acquire)) {
            __fpurge(f);
            count_dropped();
        }
}

// Registers the child handler above, once per process, before the first
// stream of a run is opened.
void guard_forked_children() {
    static const bool registered = pthread_atfork(nullptr, nullptr, drop_stream_buffers_in_child) == 0;
    (void)registered;
}

// UNIT_OPEN, the unit's failures kept for the run's checks when KEEP is true.
int open_unit(int unit, std::string_view path, UnitMode mode, bool buffered, bool keep) {
    Unit* u = unit_of(unit);
    if (!u) return EINVAL;
    guard_forked_children();
    std::lock_guard<std::recursive_mutex> g(u->lock);
    close_unit(*u);
    u->source.error = 0;
    {
        std::lock_guard<std::mutex> faults(g_faults_lock);
        u->keeps_faults = keep;
    }
    const std::string p = trim_path(path);
    const bool output = is_output(mode);
    const UnitFaultKind kind = output ? UnitFaultKind::WRITE : UnitFaultKind::OPEN_FOR_READING;
    std::FILE* f = nullptr;
    FileIdentity identity;
    errno = 0;
    int taken_by = 0;
    if (!p.empty()) {
        // A file that is another unit's in this run is refused before
        // anything is emptied or made: two records naming one file would
        // write one report over another, or over the input.
        std::lock_guard<std::mutex> faults(g_faults_lock);
        taken_by = unit_of_file_at(unit, p);
    }
    if (p.empty()) {
        errno = ENOENT;
    } else if (taken_by != 0) {
        errno = UNIT_FILE_OF_UNIT + taken_by;
    } else if (!open_seam_fails(unit, !output)) {
        f = open_file(p, mode, identity);
    }
    if (!f) {
        const int error = errno ? errno : EIO;
        keep_fault(unit, p, error, kind);
        return error;
    }
    if (buffered) std::setvbuf(f, nullptr, _IOFBF, 16 * 4096);
    {
        std::lock_guard<std::mutex> faults(g_faults_lock);
        if (output) {
            // A file whose failures do not count is not looked at either.
            release_held(*u);
            u->written_path = keep ? p : std::string();
            u->written = identity;
            u->look_error = 0;
            u->look_taken = false;
        }
        u->opened_path = p;
        u->opened = identity;
    }
    set_stream(*u, f);
    u->path = p;
    u->mode = mode;
    u->buffered = buffered;
    u->open_line.clear();
    u->source.f = f;
    u->source.unit = unit;
    u->source.path = &u->path;
    return 0;
}

}  // namespace

int UNIT_OPEN(int unit, std::string_view path, UnitMode mode, bool buffered) {
    return open_unit(unit, path, mode, buffered, true);
}

int UNIT_OPEN_FAULTS_IGNORED(int unit, std::string_view path, UnitMode mode) {
    return open_unit(unit, path, mode, false, false);
}

int UNIT_PATH_NOT_REGULAR(std::string_view path) {
    const std::string p = trim_path(path);
    if (p.empty()) return 0;
    const int refusal = UNIT_PATH_REFUSAL(p, false);
    return refusal == ELOOP || UNIT_IS_LINK_IN_PATH(refusal) ? 0 : refusal;
}

std::string UNIT_ERROR_TEXT(int error, std::string_view path) {
    if (UNIT_IS_FILE_OF_UNIT(error)) {
        const int other = error - UNIT_FILE_OF_UNIT;
        std::string words = std::string("IS ALSO THE ") + UNIT_ROLE(other) + " (UNIT " + std::to_string(other);
        if (UNIT_RECORD(other) > 0) words += ", RECORD " + std::to_string(UNIT_RECORD(other)) + " OF Names.dat";
        return words + ")";
    }
    if (UNIT_IS_LINK_IN_PATH(error)) {
        const std::size_t end = std::size_t(error - UNIT_LINK_IN_PATH);
        if (end == 0 || end > path.size()) return "A FOLDER OF THE PATH IS A SYMBOLIC LINK, NOT FOLLOWED";
        return "THE FOLDER " + std::string(path.substr(0, end)) + " IS A SYMBOLIC LINK, NOT FOLLOWED";
    }
    switch (error) {
        case ELOOP:  // the openings refuse a link at the path
            return "Is a link, not followed";
        case UNIT_NOT_REGULAR_FIFO:
            return "IS A FIFO, NOT A REGULAR FILE";
        case UNIT_NOT_REGULAR_SOCKET:
            return "IS A SOCKET, NOT A REGULAR FILE";
        case UNIT_NOT_REGULAR_DIRECTORY:
            return "IS A DIRECTORY, NOT A REGULAR FILE";
        case UNIT_NOT_REGULAR_CHARACTER_DEVICE:
            return "IS A CHARACTER DEVICE, NOT A REGULAR FILE";
        case UNIT_NOT_REGULAR_BLOCK_DEVICE:
            return "IS A BLOCK DEVICE, NOT A REGULAR FILE";
        case UNIT_NOT_REGULAR_OTHER:
            return "IS NOT A REGULAR FILE";
        case UNIT_NAMES_ANOTHER_FILE:
            return "THE PATH NAMES ANOTHER FILE NOW";
        case UNIT_LINKED_FILE_NOT_READABLE:
            return "HAS ANOTHER NAME AND CANNOT BE READ: NOT APPENDED TO, ITS CONTENT CANNOT BE TAKEN INTO A FILE OF ITS OWN";
        default:
            return std::strerror(error);
    }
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

UnitFault UNIT_FIRST_FAULT() {
    std::lock_guard<std::mutex> g(g_faults_lock);
    UnitFault first;
    unsigned long long order = 0;
    for (int unit = FIRST_UNIT; unit <= LAST_UNIT; ++unit) {
        const KeptFault& f = g_faults[unit - FIRST_UNIT];
        if (f.order == 0 || (order != 0 && f.order > order)) continue;
        order = f.order;
        first = UnitFault{unit, f.error, f.kind, f.path};
    }
    return first;
}

UnitFault UNIT_FAULT(int unit) {
    if (!unit_of(unit)) return {};
    std::lock_guard<std::mutex> g(g_faults_lock);
    const KeptFault& f = g_faults[unit - FIRST_UNIT];
    if (f.order == 0) return {};
    return UnitFault{unit, f.error, f.kind, f.path};
}

void UNIT_FAULTS_CLEAR() {
    {
        std::lock_guard<std::mutex> g(g_faults_lock);
        for (KeptFault& f : g_faults) f = KeptFault{};
        g_fault_count = 0;
    }
    for (Unit& u : g_units) {
        std::lock_guard<std::recursive_mutex> g(u.lock);
        release_held(u);
        u.look_error = 0;
        u.look_taken = false;
        std::lock_guard<std::mutex> faults(g_faults_lock);
        u.written_path.clear();
        u.opened_path.clear();
    }
}

void UNIT_RELEASE_HELD_FILES() {
    for (Unit& u : g_units) {
        std::lock_guard<std::recursive_mutex> g(u.lock);
        release_held(u);
    }
}

int UNIT_PATH_TAKEN(int unit, std::string_view path) {
    const std::string p = trim_path(path);
    if (p.empty()) return 0;
    std::lock_guard<std::mutex> faults(g_faults_lock);
    const int other = unit_of_file_at(unit, p);
    return other != 0 ? UNIT_FILE_OF_UNIT + other : 0;
}

void UNIT_REMOVE_FILLED_FILE_OF(int unit, std::string_view path) {
    const std::string p = trim_path(path);
    if (p.empty() || UNIT_PATH_TAKEN(unit, p) != 0) return;
    UNIT_REMOVE_FILLED_FILE(p);
}

UnitFault UNIT_TAKE_LOOK_FAILURE() {
    for (Unit& u : g_units) {
        std::lock_guard<std::recursive_mutex> g(u.lock);
        if (u.look_error == 0 || u.look_taken) continue;
        u.look_taken = true;
        return UnitFault{unit_number(u), u.look_error, UnitFaultKind::NOT_LOOKED_AT, u.written_path};
    }
    return {};
}

namespace {
// Whether WHY, a reason of UNIT_PATH_NAMES_FILE, says that the path names
// another object than the file, or nothing: not a failure to look.
bool names_other_or_none(int why) {
    return why == ENOENT || why == ENOTDIR || why == ELOOP || why == UNIT_NAMES_ANOTHER_FILE ||
           UNIT_IS_LINK_IN_PATH(why) || (why >= UNIT_NOT_REGULAR_FIFO && why <= UNIT_NOT_REGULAR_OTHER);
}
}  // namespace

void UNIT_CHECK_NAMES() {
    for (Unit& u : g_units) {
        std::lock_guard<std::recursive_mutex> g(u.lock);
        if (u.written_path.empty()) continue;
        const int why = UNIT_PATH_NAMES_FILE(u.written_path, u.written);
        if (why == 0) continue;
        // Only a path that names another object, or none, is a replacement;
        // a look that failed (no descriptor, a folder not searchable, no
        // memory) says nothing of the file, and is kept to be told.
        if (names_other_or_none(why)) {
            keep_fault(unit_number(u), u.written_path, why, UnitFaultKind::REPLACED);
        } else if (u.look_error == 0) {
            u.look_error = why;
        }
    }
}

#ifdef ZORVA_TEST_SEAMS
void UNIT_TEST_SEAM_FAIL_WRITE(int unit, int nth) { g_write_seam.set(unit, nth, ENOSPC); }

void UNIT_TEST_SEAM_FAIL_OPEN(int unit, int nth, int error, bool reading) {
    g_open_seam.reading.store(reading);
    g_open_seam.set(unit, nth, error);
}

void UNIT_TEST_SEAM_FAIL_READ(int unit, int nth, int error) { g_read_seam.set(unit, nth, error); }

void UNIT_TEST_SEAM_SLOT_CLEARED(void (*seam)(int unit)) { g_slot_cleared_seam.store(seam); }

int UNIT_TEST_SEAM_STREAMS_DROPPED_IN_CHILD() { return g_dropped_in_child; }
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

int UNIT_READ_ERROR(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return 0;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    return u->source.error;
}

LineSource* UNIT_LINE_SOURCE(int unit) {
    Unit* u = unit_of(unit);
    if (!u) return nullptr;
    std::lock_guard<std::recursive_mutex> g(u->lock);
    if (!u->f || is_output(u->mode)) return nullptr;
    return &u->source;
}
