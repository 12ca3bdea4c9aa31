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

#include "fileio/units.h"

// The file a descriptor is open on: its device and inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

// Opens the file at PATH for MODE as UNIT_OPEN describes it (only a regular
// file, no opening that waits, no link at the path followed but for the
// user's input, an output with another name given a file of its own, which
// replaces the old name in one step). Returns the descriptor, IDENTITY set to
// the opened file, or -1 with errno set (a system error number or one of the
// reasons of units.h).
int OPEN_UNIT_FILE(const std::string& path, UnitMode mode, FileIdentity& IDENTITY);

// The reason for refusing what lies at PATH now (a link at the path not
// followed unless FOLLOW): 0 for a regular file and when nothing can be
// looked at there, ELOOP for a link at the path, UNIT_LINK_IN_PATH_CODE for
// a link in a folder part of a relative path, else what the object is.
int UNIT_PATH_REFUSAL(const std::string& path, bool follow);

// Whether PATH still names the file IDENTITY: 0 when it does, else why not
// (a system error number such as ENOENT, ELOOP for a link, a reason of
// units.h for an object that is not a regular file, for a link in a folder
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
// Test seam (kept by the unit table): in a child forked while streams of
// the unit table were open, the number of streams the child's handler
// dropped. Read without a lock: the child holds none of the parent's.
int UNIT_TEST_SEAM_STREAMS_DROPPED_IN_CHILD();
#endif
