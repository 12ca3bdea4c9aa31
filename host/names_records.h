// The 27 records of "Names.dat", the file list the engine reads from its
// working directory. Pure text building and checking, no file system access:
// the host writes the result, the tests check it directly.
#ifndef ZORVA_HOST_NAMES_RECORDS_H
#define ZORVA_HOST_NAMES_RECORDS_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorva_host {

inline constexpr int kNamesRecordCount = 27;
inline constexpr std::size_t kMaxVersionLength = 12;
inline constexpr std::size_t kMaxPathLength = 256;

inline constexpr std::string_view kVersionText = "1.0.0";
inline constexpr std::string_view kHostText = "zorva command-line host";

// Records that the host itself uses while a run goes on.
inline constexpr int kInputRecord = 5;
inline constexpr int kFirstRunFileRecord = 6;
inline constexpr int kRuntimeLogRecord = 10;
inline constexpr int kLoadingStatusRecord = 11;
inline constexpr int kProgressRecord = 13;
inline constexpr int kStopRecord = 18;
inline constexpr int kMphiRecord = 27;

// Extensions of the run files of records 6 to 27, in record order. Each run
// file is named <base><extension> inside the run folder.
inline constexpr std::array<std::string_view, 22> kRunFileExtensions = {
    ".echo", // 6  input echo
    ".out",  // 7  results
    ".sum",  // 8  summary
    ".plot", // 9  generated curves
    ".log",  // 10 runtime log
    ".stat", // 11 loading status
    ".pdat", // 12 plot data
    ".prog", // 13 progress
    ".tzqw", // 14 t-z, q-w and torsion curve listing
    ".fsc1", // 15 flexibility scratch
    ".fsc2", // 16 flexibility-curve scratch
    ".psc",  // 17 pile results scratch
    ".stop", // 18 stop file
    ".eqk",  // 19 equivalent stiffnesses
    ".ktr",  // 20 stiffness trace
    ".wsc",  // 21 pile warnings scratch
    ".str",  // 22 solver trace
    ".axd",  // 23 axial detail
    ".crv",  // 24 curve file
    ".capk", // 25 cap stiffness data
    ".stab", // 26 summary tables
    ".mphi", // 27 moment-curvature listing
};

// Name (relative to the run folder) of the run file of a record 6..27.
inline std::string run_file_name(std::string_view base, int record) {
  std::string name(base);
  name += kRunFileExtensions.at(static_cast<std::size_t>(record - kFirstRunFileRecord));
  return name;
}

// The 27 records, record 1 first. run_folder and input are absolute paths;
// base is the input's name without its extension.
inline std::vector<std::string> build_names_records(std::string_view run_folder, std::string_view input,
                                                    std::string_view base) {
  std::vector<std::string> records;
  records.reserve(kNamesRecordCount);
  records.emplace_back(kVersionText);
  records.emplace_back(run_folder);
  records.emplace_back(kHostText);
  records.emplace_back();
  records.emplace_back(input);
  for (int record = kFirstRunFileRecord; record <= kNamesRecordCount; ++record)
    records.push_back(run_file_name(base, record));
  return records;
}

// Why the records cannot be handed to the engine, or "" when they can. The
// engine reads fixed-width fields (12 characters for record 1, 256 for the
// paths), one line per record, and drops trailing blanks from a path, so a
// path must fit its field, hold no line end and not end in a blank.
inline std::string names_records_problem(const std::vector<std::string>& records) {
  if (records.size() != static_cast<std::size_t>(kNamesRecordCount))
    return "the file list needs " + std::to_string(kNamesRecordCount) + " records, not " +
           std::to_string(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& text = records[i];
    const int record = static_cast<int>(i) + 1;
    if (text.find_first_of("\r\n") != std::string::npos)
      return "record " + std::to_string(record) + " holds a line end: " + text;
    if (record == 1 && text.size() > kMaxVersionLength)
      return "the version text is longer than " + std::to_string(kMaxVersionLength) + " characters";
    if (record < kInputRecord) continue;
    if (text.empty()) return "record " + std::to_string(record) + " holds no path";
    if (text.size() > kMaxPathLength)
      return "path of " + std::to_string(text.size()) + " characters cannot be passed to the engine (at most " +
             std::to_string(kMaxPathLength) + "): " + text;
    if (text.back() == ' ') return "a path that ends in a blank cannot be passed to the engine: '" + text + "'";
  }
  return {};
}

// The contents of "Names.dat": one line per record, each ended by '\n'.
inline std::string names_file_text(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& record : records) {
    text += record;
    text += '\n';
  }
  return text;
}

} // namespace zorva_host

#endif
