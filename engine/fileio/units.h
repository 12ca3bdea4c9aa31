// The unit table: run files addressed by their unit numbers 10 to 38.
//
// Each unit is bound to a path when it is opened and keeps its open line: the
// text written since the last end of line. Any later write to the unit, by a
// layout, a free-form write or a field writer, continues that line. Writes to
// one unit are serialised by a per-unit lock, so a whole line or a block of
// lines written from a worker thread never interleaves with another thread's.
//
// Output units are written record by record (flushed after every write) except
// the buffered units, whose content may reach the disk only when they are
// flushed or closed.
// Reads: none; writes: none.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/fmt_arg.h"
#include "fileio/free_input.h"
#include "fileio/layout.h"
#include "fileio/list_output.h"

constexpr int FIRST_UNIT = 10;
constexpr int LAST_UNIT = 38;

// Every mode but READ_INPUT opens the file itself, never through a link: a
// link at the path is refused (ELOOP), so that nothing is read, written,
// emptied or created through a link planted among the run's files. In every
// mode a relative path is followed from the run's folder through no link in
// its folder parts (refused with UNIT_LINK_IN_PATH and the part; ".." is
// allowed); the folders of an absolute path are resolved as the system
// resolves them.
enum class UnitMode {
    WRITE_NEW,            // text output; an existing file is emptied at the opening
    WRITE_NEW_BINARY,     // unformatted output; emptied at the opening
    READ_EXISTING,        // text input; the file must exist
    READ_EXISTING_OR_NEW, // text input; a missing file is created empty
    APPEND,               // text output after the file's content; a missing file is created
    READ_INPUT            // text input the user named, wherever it lies: a link to it is followed
};

// Relative paths are resolved against the run's folder (RUN_DIRECTORY_FD).
// Only a regular file is opened, and no opening waits: a FIFO, a socket, a
// directory or a device at the path is refused with one of the reasons
// below, found before the opening or, for one put in place meanwhile, by the
// opening itself (opened without waiting, then looked at). An output file
// that has another name (a hard link) is not written through: a new file
// with the old one's mode is made under a temporary name in the same folder
// (an appended file takes over the content written so far) and renamed over
// the path in one step, so the other name keeps its content and the path
// never lacks a file. Input files are read whatever their number of names.
//
// Reasons of a refused opening that are not system error numbers: the
// object at the path is not a regular file. UNIT_ERROR_TEXT names them.
constexpr int UNIT_NOT_REGULAR_FIFO = 0x10001;
constexpr int UNIT_NOT_REGULAR_SOCKET = 0x10002;
constexpr int UNIT_NOT_REGULAR_DIRECTORY = 0x10003;
constexpr int UNIT_NOT_REGULAR_CHARACTER_DEVICE = 0x10004;
constexpr int UNIT_NOT_REGULAR_BLOCK_DEVICE = 0x10005;
constexpr int UNIT_NOT_REGULAR_OTHER = 0x10006;
// The path names another file than the one the unit wrote (UNIT_CHECK_NAMES).
constexpr int UNIT_NAMES_ANOTHER_FILE = 0x10007;
// A folder part of a relative path is a symbolic link: the reason is
// UNIT_LINK_IN_PATH plus the length of the path up to the end of that part,
// so that the reason's text can name the part (UNIT_ERROR_TEXT).
constexpr int UNIT_LINK_IN_PATH = 0x20000;
constexpr int UNIT_LINK_IN_PATH_LAST = 0x2FFFF;
constexpr bool UNIT_IS_LINK_IN_PATH(int error) { return error > UNIT_LINK_IN_PATH && error <= UNIT_LINK_IN_PATH_LAST; }

// Opens the unit on the path (trailing blanks removed). Returns 0 or the
// system error number (or a reason above); a failed opening is kept as the
// unit's failure (see UNIT_FIRST_FAULT), for reading as for writing. An
// open unit is closed first.
int UNIT_OPEN(int unit, std::string_view path, UnitMode mode, bool buffered = false);
// UNIT_OPEN for a file whose failures the run ignores (the host's display
// and its stop requests): a failure of the opening, or of a read, a write or
// the close of the unit, is never kept as the unit's failure, and its file
// is not looked at by UNIT_CHECK_NAMES. The opening's failure is returned;
// a read's is told by UNIT_READ_ERROR.
int UNIT_OPEN_FAULTS_IGNORED(int unit, std::string_view path, UnitMode mode);
// The reason above for the object at the path (a link not followed) when it
// is there and is not a regular file, else 0 (a regular file, a link, a
// path through a link, or nothing that can be looked at).
int UNIT_PATH_NOT_REGULAR(std::string_view path);
// The system's reason for ERROR, as a report names it: a link refused by
// the opening and an object that is not a regular file are named as such,
// a link in a folder part by that part of PATH (the path the reason was
// met on), any other reason as the system words it.
std::string UNIT_ERROR_TEXT(int error, std::string_view path = {});
// Ends a pending open line, flushes and closes; a failure is kept (see
// UNIT_FIRST_FAULT). Closing a unit that is not open does nothing.
void UNIT_CLOSE(int unit);
// Closes every unit (used when a run ends abnormally and by tests).
void UNIT_CLOSE_ALL();
bool UNIT_IS_OPEN(int unit);
bool UNIT_IS_BINARY(int unit);
void UNIT_FLUSH(int unit);

// The failures of the run's units. The first failed open, read, write,
// flush or close of each unit is kept with the path and the system's error
// number until UNIT_FAULTS_CLEAR (at the start of every run), also after the
// unit is closed, so that a run checks its files when it chooses (after each
// loading and at its end) and the writes themselves pay nothing for it.
enum class UnitFaultKind {
    WRITE,             // an output unit's open, write, flush or close
    OPEN_FOR_READING,  // the opening of an input unit (a scratch file read back among them)
    READ,              // a read of an open input unit (not its end)
    REPLACED           // the path no longer names the file the unit wrote
};
struct UnitFault {
    int unit = 0;  // 0 none
    int error = 0;
    UnitFaultKind kind = UnitFaultKind::WRITE;
    std::string path;
};
// The earliest kept failure of a unit (unit 0 when there is none).
UnitFault UNIT_FIRST_FAULT();
// The kept failure of the unit (unit 0 when there is none).
UnitFault UNIT_FAULT(int unit);
void UNIT_FAULTS_CLEAR();
// Looks whether the path of every file written in this run (each output
// unit whose failures count, open or closed since, as last opened) still
// names that file (its device and inode): a unit whose file was removed,
// or replaced by another file, a link or an object of another kind, gets a
// REPLACED failure whose reason says what the path names now. A run file
// replaced during the run is so never taken for the report it wrote.
void UNIT_CHECK_NAMES();
// Flushes every open output unit, so that what a buffered unit holds reaches
// its file and a failure shows now.
void UNIT_FLUSH_ALL();

#ifdef ZORVA_TEST_SEAMS
// Test seam, set by tests only: the NTH write of UNIT from now on (a record
// or records reaching the file, an unformatted record, the pending line of a
// close) fails as on a full disk (ENOSPC). 0 turns it off.
void UNIT_TEST_SEAM_FAIL_WRITE(int unit, int nth);
// Test seam, set by tests only: the NTH opening of UNIT from now on in a
// reading mode (READING) or in an output mode fails with the system error
// ERROR, the file untouched. 0 turns it off.
void UNIT_TEST_SEAM_FAIL_OPEN(int unit, int nth, int error, bool reading);
// Test seam, set by tests only: the NTH line read of UNIT from now on fails
// with the system error ERROR as the line reader's call does when it cannot
// get memory for the line (ENOMEM) or the device fails: no line, neither the
// end-of-file nor the error flag of the stream set. 0 turns it off.
void UNIT_TEST_SEAM_FAIL_READ(int unit, int nth, int error);
// Test seam, set by tests only: called with the unit on the closing thread
// right after a unit's stream has been closed (and freed), before the close
// returns. nullptr turns it off.
void UNIT_TEST_SEAM_STREAM_CLOSED(void (*seam)(int unit));
#endif
// Raw text to the unit: '\n' ends a record; text after the last '\n' stays
// as the unit's open line. Writing to a unit that is not open does nothing.
// Returns false when the unit is not open or the write failed.
bool UNIT_WRITE_TEXT(int unit, std::string_view text);
// Writes one framed unformatted record.
bool UNIT_WRITE_BINARY(int unit, const FmtArg* items, int nitems);

// Lock of a unit, for callers that write a block of lines as one piece. The
// lock is recursive: the writes inside the block take it again.
std::recursive_mutex& UNIT_LOCK(int unit);

// Reading a text unit through the record readers. The lines end at the end
// of the file or at a read that fails (no memory for the line, an error of
// the device); a failed read is kept as the unit's failure (see
// UNIT_FIRST_FAULT) and no line is given after it.
LineSource* UNIT_LINE_SOURCE(int unit);
// The system error of the read that ended the unit's lines in its last
// opening (also after the unit is closed), or 0 when they ended at the end
// of the file or have not ended: a reader that meets the end of its lines
// asks it before it calls the file short.
int UNIT_READ_ERROR(int unit);

// Writes kept aside: while a UnitCaptureScope is alive on a thread, what the
// thread writes to open output units (text and unformatted records) goes to
// its UnitCapture, in the order written, and reaches the units only when the
// capture is replayed. Blocks formatted on several threads at once are so
// written to their files in a fixed order (each block whole), without a
// lock per write. A write to a unit that is not open is dropped as without a
// capture.
class UnitCapture {
public:
    // Writes the captured pieces to their units in the order they were
    // captured, as the writes themselves would have, and empties the capture.
    // The capture keeps its storage for the next block it takes, so that a
    // capture reused block after block stops allocating.
    void replay();
    bool empty() const { return used_ == 0; }

private:
    friend bool UNIT_WRITE_TEXT(int unit, std::string_view text);
    friend bool UNIT_WRITE_BINARY(int unit, const FmtArg* items, int nitems);
    struct Piece {
        int unit;
        bool binary;
        std::string bytes;
    };
    void keep(int unit, bool binary, std::string_view bytes);
    std::vector<Piece> pieces_;  // the first used_ hold the captured writes
    std::size_t used_ = 0;
};

class UnitCaptureScope {
public:
    explicit UnitCaptureScope(UnitCapture& capture);
    ~UnitCaptureScope();
    UnitCaptureScope(const UnitCaptureScope&) = delete;
    UnitCaptureScope& operator=(const UnitCaptureScope&) = delete;

private:
    UnitCapture* previous_;
};

// While alive, the records written to an unbuffered output unit are not
// flushed one by one: the unit is flushed once when the hold ends. For a
// table written field by field, so that it reaches the disk as one piece.
class UnitFlushHold {
public:
    explicit UnitFlushHold(int unit);
    ~UnitFlushHold();
    UnitFlushHold(const UnitFlushHold&) = delete;
    UnitFlushHold& operator=(const UnitFlushHold&) = delete;

private:
    int unit_;
};

// Formatted write with a layout string, continuing the unit's open line.
template <class... A>
bool WRITE_LAYOUT(int unit, std::string_view layout, const A&... a) {
    std::string out;
    FORMAT_LAYOUT_ARGS(out, layout, a...);
    return UNIT_WRITE_TEXT(unit, out);
}

// Free-form (list-directed) record, continuing the unit's open line.
template <class... A>
bool WRITE_FREE(int unit, const A&... a) {
    std::string out;
    FORMAT_LIST_ARGS(out, a...);
    return UNIT_WRITE_TEXT(unit, out);
}

// One unformatted record of the given items.
template <class... A>
bool WRITE_BINARY(int unit, const A&... a) {
    const FmtArg items[] = {fmt_arg(a)...};
    return UNIT_WRITE_BINARY(unit, items, int(sizeof...(A)));
}
