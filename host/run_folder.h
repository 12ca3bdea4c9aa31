// Preparing the run folder: where it is, the file list "Names.dat", the
// moment-curvature listing and a cleared stop file.
#ifndef ZORVA_HOST_RUN_FOLDER_H
#define ZORVA_HOST_RUN_FOLDER_H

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

// Creates the run folder, writes Names.dat, removes every output file of an
// earlier run (the moment-curvature copy too), copies the moment-curvature
// listing and writes an empty stop file. On failure returns false with a message.
bool prepare_run_folder(const RunPlan& plan, std::string& error);

} // namespace zorva_host

#endif
