// Preparing the run folder: where it is, the file list "Names.dat", the
// moment-curvature listing and a cleared stop file.
#ifndef ZORVA_HOST_RUN_FOLDER_H
#define ZORVA_HOST_RUN_FOLDER_H

#include "unique_fd.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorva_host {

struct RunPlan {
  std::filesystem::path input;       // absolute path of the input data file
  std::filesystem::path run_folder;  // absolute path of the run folder
  std::string base;                  // input file name without its extension
  std::vector<std::string> records;  // the 27 records of Names.dat
  std::filesystem::path mphi_source; // <base>.mphi beside the input, or empty

  // Absolute path of the run file of a record 6..27.
  std::filesystem::path run_file(int record) const;
};

// Checks the input file and works out the run folder and the records,
// without changing anything on disk. On failure returns false with a message.
bool plan_run(const std::string& input, const std::optional<std::string>& out, RunPlan& plan,
              std::string& error);

// The hold of this process on a run folder: the folder itself, held open
// from its making on (it stays the same folder when it is moved or removed
// meanwhile), and an exclusive flock on the folder's Names.dat, both kept
// until the object goes (or the process ends in any way, killed included:
// the system drops the lock with the process, so no lock outlives a run).
class RunFolderLock {
 public:
  RunFolderLock() = default;
  RunFolderLock(const RunFolderLock&) = delete;
  RunFolderLock& operator=(const RunFolderLock&) = delete;
  // The descriptor of the run folder (-1 before it is made).
  int folder() const { return folder_.get(); }

 private:
  friend bool prepare_run_folder(const RunPlan& plan, RunFolderLock& lock, std::string& error, int& exit_code);
  UniqueFd folder_;
  UniqueFd names_;
};

// Creates the run folder and takes its lock (refused with a message naming
// the folder when another run holds it), then writes Names.dat, removes the
// output files an earlier run of this input left (the run files of records
// 6 to 27 but the stop file, the moment-curvature copy and the plate files of
// a flexible cap; another input's files stay), copies the moment-curvature
// listing beside the input (without one the engine lists the input's data),
// and writes an empty stop file. Names.dat and the stop file are
// opened without following a link and must be plain files of one name: a
// link (dangling or not) or another name of a file is refused, and nothing
// outside the folder is created or written. On failure returns false with a
// message and the exit code (2, or 48 when the reason is memory).
bool prepare_run_folder(const RunPlan& plan, RunFolderLock& lock, std::string& error, int& exit_code);

// After the run: when the folder held by LOCK is no longer at RUN_FOLDER
// (moved or removed during the run), the note that says so, and RUN_FOLDER
// becomes the folder's path now when it is known; "" when it is in place.
std::string run_folder_moved_note(const RunFolderLock& lock, std::filesystem::path& run_folder);

} // namespace zorva_host

#endif
