// The opening of a unit's file by its path, and the look at what the path
// names later on: the part of the unit table that deals with the file
// system. A relative path is resolved from the run's folder
// (RUN_DIRECTORY_FD) without following a symbolic link in any of its folder
// parts ("..", which is no link, is allowed); an absolute path is the
// caller's own and its folders are resolved as the system resolves them.
// Reads: none; writes: none.
#pragma once

#include <sys/types.h>

#include <string>

// Every mode but READ_INPUT opens the file itself, never through a link: a
// link at the path is refused (ELOOP), so that nothing is read, written,
// emptied or created through a link planted among the run's files. A
// relative path of a file the run writes or creates is followed from the
// run's folder through no link in its folder parts (refused with
// UNIT_LINK_IN_PATH and the part; ".." is allowed); the folders of a file
// the run only reads, the user's input and a listing the caller gave
// (READ_INPUT, READ_LISTING), are resolved as the system resolves them, as
// are the folders of an absolute path in every mode.
enum class UnitMode {
    WRITE_NEW,            // text output; an existing file is emptied at the opening
    WRITE_NEW_BINARY,     // unformatted output; emptied at the opening
    READ_EXISTING,        // text input; the file must exist
    READ_EXISTING_OR_NEW, // text input; a missing file is created empty
    APPEND,               // text output after the file's content; a missing file is created
    READ_INPUT,           // text input the user named, wherever it lies: a link to it is followed
    READ_LISTING          // text input the caller gave, read where the folders of its path lead;
                          // a missing file is created empty, through no link
};

// Relative paths are resolved against the run's folder (RUN_DIRECTORY_FD).
// Only a regular file is opened, and no opening waits: a FIFO, a socket, a
// directory or a device at the path is refused with one of the reasons
// below, found before the opening or, for one put in place meanwhile, by the
// opening itself (opened without waiting, then looked at). An output file
// that has another name (a hard link) is not written through: a new file
// with the old one's permission bits is made under a temporary name in the
// same folder (an appended file takes over the content written so far, read
// from the old file: one that cannot be read is refused) and renamed over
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
// An output to append to has another name and cannot be read: its content
// cannot be taken over into a file of its own, and it is not written
// through the other name either.
constexpr int UNIT_LINKED_FILE_NOT_READABLE = 0x10008;
// A folder part of a relative path is a symbolic link: the reason is
// UNIT_LINK_IN_PATH plus the length of the path up to the end of that part,
// so that the reason's text can name the part (UNIT_ERROR_TEXT).
constexpr int UNIT_LINK_IN_PATH = 0x20000;
constexpr int UNIT_LINK_IN_PATH_LAST = 0x2FFFF;
constexpr bool UNIT_IS_LINK_IN_PATH(int error) { return error > UNIT_LINK_IN_PATH && error <= UNIT_LINK_IN_PATH_LAST; }

// The file a descriptor is open on: its device and inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

// Opens the file at PATH for MODE as described above (only a regular
// file, no opening that waits, no link at the path followed but for the
// user's input, an output with another name given a file of its own, which
// replaces the old name in one step). Returns the descriptor, IDENTITY set to
// the opened file, or -1 with errno set (a system error number or one of the
// reasons above).
int OPEN_UNIT_FILE(const std::string& path, UnitMode mode, FileIdentity& IDENTITY);

// The reason for refusing what lies at PATH now (a link at the path not
// followed unless FOLLOW): 0 for a regular file and when nothing can be
// looked at there, ELOOP for a link at the path, UNIT_LINK_IN_PATH and the part for
// a link in a folder part of a relative path, else what the object is.
int UNIT_PATH_REFUSAL(const std::string& path, bool follow);

// Whether PATH still names the file IDENTITY: 0 when it does, else why not
// (a system error number such as ENOENT, ELOOP for a link, a reason
// above for an object that is not a regular file, for a link in a folder
// part, or UNIT_NAMES_ANOTHER_FILE).
int UNIT_PATH_NAMES_FILE(const std::string& path, const FileIdentity& IDENTITY);

// Removes the file at PATH (found as OPEN_UNIT_FILE finds it) when it is a
// regular file with one name and some content; anything else is left as it
// is, for the opening to refuse or to replace.
void UNIT_REMOVE_FILLED_FILE(const std::string& path);

#ifdef ZORVA_TEST_SEAMS
// Test seam, set by tests only: while true, the folder parts of a relative
// path are opened one by one, as on a system that has no single call for
// opening a path without following links.
void UNIT_TEST_SEAM_WALK_FOLDERS(bool walk);
#endif
