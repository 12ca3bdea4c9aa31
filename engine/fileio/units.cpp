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

#include "base/storage_reset.h"
#include "fileio/binary_record.h"
#include "fileio/run_directory.h"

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

// The reason for refusing the object of file type MODE: 0 for a regular
// file, ELOOP for a link (never followed), else what the object is.
int refusal_of(mode_t mode) {
    if (S_ISREG(mode)) return 0;
    if (S_ISLNK(mode)) return ELOOP;
    if (S_ISFIFO(mode)) return UNIT_NOT_REGULAR_FIFO;
    if (S_ISSOCK(mode)) return UNIT_NOT_REGULAR_SOCKET;
    if (S_ISDIR(mode)) return UNIT_NOT_REGULAR_DIRECTORY;
    if (S_ISCHR(mode)) return UNIT_NOT_REGULAR_CHARACTER_DEVICE;
    if (S_ISBLK(mode)) return UNIT_NOT_REGULAR_BLOCK_DEVICE;
    return UNIT_NOT_REGULAR_OTHER;
}

// The refusal of what lies at P in the folder DIR, a link followed only when
// FOLLOW is true; 0 when nothing can be looked at there.
int refusal_at(int dir, const char* p, bool follow) {
    struct stat st {};
    if (::fstatat(dir, p, &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return 0;
    return refusal_of(st.st_mode);
}

// Closes FD keeping errno: for the failure paths of the openings.
int close_failed(int fd) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// Copies the content of FROM into TO (both open); false with errno set when
// a read or write fails.
bool copy_content(int from, int to) {
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(from, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, std::size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return false;
            done += w;
        }
        at += n;
    }
}

// An output file OLD_FD that has another name: the name P is given a new
// file of its own, so that nothing is written through the other name and its
// content stays as it is. An appended file takes over the content written so
// far. Returns the new descriptor (OLD_FD closed) or -1 with errno set.
int replace_linked_file(int dir, const char* p, int old_fd, UnitMode mode, int flags) {
    if (::unlinkat(dir, p, 0) != 0) return close_failed(old_fd);
    const int fd = ::openat(dir, p, flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd < 0) return close_failed(old_fd);
    if (mode == UnitMode::APPEND && !copy_content(old_fd, fd)) {
        close_failed(fd);
        return close_failed(old_fd);
    }
    ::close(old_fd);
    return fd;
}

// Opens the file at P for MODE (errno set when it cannot), P resolved
// against the run's folder. The file itself is opened, never a link at P
// (O_NOFOLLOW), except for the user's input; the descriptor is not passed to
// programs the process starts. Only a regular file is opened: an object of
// another kind is refused without opening it when it is there beforehand
// (an opening can wait, or act on a device), and the opening itself never
// waits (O_NONBLOCK) for one put in place meanwhile.
int open_fd(const std::string& path, UnitMode mode) {
    const int dir = RUN_DIRECTORY_FD();
    const char* p = path.c_str();
    const bool follow = mode == UnitMode::READ_INPUT;
    if (const int refusal = refusal_at(dir, p, follow); refusal != 0) {
        errno = refusal;
        return -1;
    }
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (follow ? 0 : O_NOFOLLOW);
    switch (mode) {
        case UnitMode::WRITE_NEW:
        case UnitMode::WRITE_NEW_BINARY:
            // Emptied once the file is known to be a file of its own.
            flags |= O_RDWR | O_CREAT;
            break;
        case UnitMode::APPEND:
            // Readable, so that a file with another name can be taken over.
            flags |= O_RDWR | O_CREAT | O_APPEND;
            break;
        case UnitMode::READ_EXISTING:
        case UnitMode::READ_INPUT:
            flags |= O_RDONLY;
            break;
        case UnitMode::READ_EXISTING_OR_NEW:
            // A missing file is created empty, then read.
            flags |= O_RDONLY | O_CREAT;
            break;
    }
    int fd = ::openat(dir, p, flags, 0666);
    if (fd < 0) {
        // An object put in place since the look above (a FIFO without a
        // reader, a directory) is named as what it is.
        const int error = errno;
        const int refusal = refusal_at(dir, p, follow);
        errno = refusal != 0 ? refusal : error;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return close_failed(fd);
    if (const int refusal = refusal_of(st.st_mode); refusal != 0) {
        ::close(fd);
        errno = refusal;
        return -1;
    }
    if (is_output(mode) && st.st_nlink > 1) {
        fd = replace_linked_file(dir, p, fd, mode, flags);
        if (fd < 0) return -1;
    } else if ((mode == UnitMode::WRITE_NEW || mode == UnitMode::WRITE_NEW_BINARY) && ::ftruncate(fd, 0) != 0) {
        return close_failed(fd);
    }
    // A regular file is read and written as usual from here on.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return close_failed(fd);
    return fd;
}

std::FILE* open_file(const std::string& p, UnitMode mode) {
    const char* stream_mode = "rb";
    if (mode == UnitMode::WRITE_NEW || mode == UnitMode::WRITE_NEW_BINARY) stream_mode = "w+b";
    if (mode == UnitMode::APPEND) stream_mode = "ab";
    const int fd = open_fd(p, mode);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, stream_mode);
    if (!f) close_failed(fd);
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

// In a child that the caller forked while a run was under way on another
// thread: the child holds copies of the run's open streams, with the bytes
// not yet written. It does not continue the run (its calls are refused as
// busy), and an exit() would flush those copies into the parent's files, a
// second time. They are dropped unwritten (no lock is taken: the thread that
// held one does not exist in the child).
void drop_stream_buffers_in_child() {
    for (Unit& u : g_units)
        if (u.f) __fpurge(u.f);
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
    errno = 0;
    if (p.empty()) {
        errno = ENOENT;
    } else if (!open_seam_fails(unit, !output)) {
        f = open_file(p, mode);
    }
    if (!f) {
        const int error = errno ? errno : EIO;
        keep_fault(unit, p, error, kind);
        return error;
    }
    if (buffered) std::setvbuf(f, nullptr, _IOFBF, 16 * 4096);
    u->f = f;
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
    const int refusal = refusal_at(RUN_DIRECTORY_FD(), p.c_str(), false);
    return refusal == ELOOP ? 0 : refusal;
}

std::string UNIT_ERROR_TEXT(int error) {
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
    std::lock_guard<std::mutex> g(g_faults_lock);
    for (KeptFault& f : g_faults) f = KeptFault{};
    g_fault_count = 0;
}

#ifdef ZORVA_TEST_SEAMS
void UNIT_TEST_SEAM_FAIL_WRITE(int unit, int nth) { g_write_seam.set(unit, nth, ENOSPC); }

void UNIT_TEST_SEAM_FAIL_OPEN(int unit, int nth, int error, bool reading) {
    g_open_seam.reading.store(reading);
    g_open_seam.set(unit, nth, error);
}

void UNIT_TEST_SEAM_FAIL_READ(int unit, int nth, int error) { g_read_seam.set(unit, nth, error); }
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
