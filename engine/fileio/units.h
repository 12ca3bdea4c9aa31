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
#include "fileio/unit_open.h"

constexpr int FIRST_UNIT = 10;
constexpr int LAST_UNIT = 38;

// Reason of a refused opening: the file at the path is the file of another
// unit in this run (the unit's last opening, or the file it wrote, as long
// as that unit's own path still names it), the input's among them. The
// reason is UNIT_FILE_OF_UNIT plus that unit, so that its text names it.
// Every opening looks, before anything is emptied or made.
constexpr int UNIT_FILE_OF_UNIT = 0x30000;
constexpr bool UNIT_IS_FILE_OF_UNIT(int error) {
    return error >= UNIT_FILE_OF_UNIT + FIRST_UNIT && error <= UNIT_FILE_OF_UNIT + LAST_UNIT;
}

// Opens the unit on the path (trailing blanks removed), in the MODE and with
// the refusals fileio/unit_open.h describes. Returns 0 or the system error
// number (or a reason of fileio/unit_open.h); a failed opening is kept as the
// unit's failure (see UNIT_FIRST_FAULT), for reading as for writing. An
// open unit is closed first.
int UNIT_OPEN(int unit, std::string_view path, UnitMode mode, bool buffered = false);
// UNIT_OPEN for a file whose failures the run ignores (the host's display
// and its stop requests): a failure of the opening, or of a read, a write or
// the close of the unit, is never kept as the unit's failure, and its file
// is not looked at by UNIT_CHECK_NAMES. The opening's failure is returned;
// a read's is told by UNIT_READ_ERROR.
int UNIT_OPEN_FAULTS_IGNORED(int unit, std::string_view path, UnitMode mode);
// The reason of fileio/unit_open.h for the object at the path (a link not
// followed) when it is there and is not a regular file, else 0 (a regular
// file, a link, a path through a link, or nothing that can be looked at).
int UNIT_PATH_NOT_REGULAR(std::string_view path);
// UNIT_FILE_OF_UNIT plus the other unit when the file at the path is
// another unit's in this run (as an opening of UNIT would find it), else 0.
int UNIT_PATH_TAKEN(int unit, std::string_view path);
// UNIT_REMOVE_FILLED_FILE of fileio/unit_open.h for UNIT's path, unless the
// file there is another unit's in this run (which stays as it is).
void UNIT_REMOVE_FILLED_FILE_OF(int unit, std::string_view path);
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
    REPLACED,          // the path no longer names the file the unit wrote
    NOT_LOOKED_AT      // the path could not be looked at (UNIT_TAKE_LOOK_FAILURE)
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
// REPLACED failure whose reason says what the path names now. A closed
// unit's file is held open until the run's end, so that a file removed and
// made anew at its path, even on a file system that reuses inodes, is seen.
// A run file replaced during the run is so never taken for the report it
// wrote.
void UNIT_CHECK_NAMES();
// A written file whose path UNIT_CHECK_NAMES could not look at (no
// descriptor left, a folder not searchable, no memory): not a replacement,
// but the first such failure of each unit, with the system's reason, is
// given once per run, to be told. Unit 0 when there is none left.
UnitFault UNIT_TAKE_LOOK_FAILURE();
// Lets go the descriptors held of the closed units' written files (at the
// end of every call; UNIT_FAULTS_CLEAR lets them go too).
void UNIT_RELEASE_HELD_FILES();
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
// once a unit's slot no longer names its stream and before the stream is
// closed (the window in which a child forked by another thread holds the
// stream unseen by its handler). nullptr turns it off.
void UNIT_TEST_SEAM_SLOT_CLEARED(void (*seam)(int unit));
// Test seam: in a child forked while streams of the unit table were open,
// the number of streams the child's handler dropped. Read without a lock:
// the child holds none of the parent's.
int UNIT_TEST_SEAM_STREAMS_DROPPED_IN_CHILD();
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
