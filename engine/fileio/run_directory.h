// The folder of a run: the directory that is current when a call starts,
// held open for the whole call, so that every relative path of the run
// (the file list among them) is resolved against it, whatever the process's
// current directory becomes while the run goes on. Absolute paths are used
// as they are.
// Reads: none; writes: none.
#pragma once

// Takes the current directory as the run's folder. Returns 0 or the system
// error number (the folder is then unknown and nothing may be opened).
int RUN_DIRECTORY_TAKE();
// Lets the folder go; called at the end of every call that took it.
void RUN_DIRECTORY_RELEASE();
// The descriptor that relative paths are resolved against: the run's folder
// while a call holds it, else the current directory (AT_FDCWD).
int RUN_DIRECTORY_FD();
