// Preparing the run folder of one analysis.
#include "run_folder.h"

#include "exit_codes.h"
#include "names_records.h"
#include "run_folder_files.h"
#include "run_monitor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace zorva_host {

namespace {

std::string in_quotes(const fs::path& path) {
  std::string quoted(1, '\'');
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// The files a flexible cap writes beside the results report, named from its
// path without the extension: <base> plus one of these.
constexpr std::array<const char*, 6> kPlateFileExtensions = {".pdk", ".pkw", ".pech", ".pstp", ".plog", ".ptrc"};

// Why a file of the run folder that the host writes (Names.dat, the stop
// file) cannot be used, from the error of its open without following a link
// or of the check of what was opened.
std::string refusal(const fs::path& file, int why) {
  if (why == ELOOP)
    return in_quotes(file) + " is a symbolic link: the run does not write through it; remove the link";
  if (why == EPERM)
    return in_quotes(file) + " is not a plain file of its own (a folder, a device or a file with other names): "
                             "the run does not write it; remove it";
  return "cannot open " + in_quotes(file) + ": " + std::strerror(why);
}

// Takes the folder's lock on its Names.dat (created empty when missing; the
// file is written only once the lock is held) in the folder held open by
// DIR. Another run holding it is refused at once, never waited for. A link
// where Names.dat belongs is never followed, and a file that is not a plain
// file of one name is refused.
bool lock_run_folder(int dir, const fs::path& folder, UniqueFd& fd, std::string& error, int& why) {
  const fs::path names = folder / "Names.dat";
  fd.reset(::openat(dir, "Names.dat", O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
  if (!fd.valid()) {
    why = errno;
    error = refusal(names, why);
    return false;
  }
  struct stat info {};
  why = ::fstat(fd.get(), &info) != 0 ? errno : !S_ISREG(info.st_mode) || info.st_nlink != 1 ? EPERM : 0;
  if (why != 0) {
    error = refusal(names, why);
  } else if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
    return true;
  } else {
    why = errno;
    if (why == EWOULDBLOCK)
      error = "the run folder " + in_quotes(folder) + " is in use by another run; wait for it or give another "
              "folder with --out DIR";
    else
      error = "cannot lock the run folder " + in_quotes(folder) + ": " + std::strerror(why);
  }
  fd.reset();
  return false;
}

// Writes TEXT from the start of the file open on FD; 0, or the system's
// error number of the write that failed.
int write_from_start(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes the file list through the locked descriptor of Names.dat.
bool write_names_file(int fd, const fs::path& names, const std::string& text, std::string& error, int& why) {
  why = ::ftruncate(fd, 0) == 0 ? 0 : errno;
  if (why == 0) why = write_from_start(fd, text);
  if (why == 0) return true;
  error = "cannot write " + in_quotes(names) + ": " + std::strerror(why);
  return false;
}

// Memory the system lacks is the host's memory failure (its own exit code),
// never a fault of the input or of the run folder.
void throw_if_no_memory(int error) {
  if (error == ENOMEM) throw std::bad_alloc();
}

// The run folder is the input's folder: its listing is the one a user puts
// beside the input, read in place and never removed.
bool mphi_listing_beside_input(const RunPlan& plan) {
  const fs::path file = plan.run_file(kMphiRecord);
  return file == plan.input.parent_path() / file.filename();
}

// Why a path cannot be written into the file list, which holds one path per
// line: "" when it can. WHAT names the path ("the run folder").
std::string line_end_problem(const char* what, const fs::path& path) {
  if (path.native().find_first_of("\r\n") == std::string::npos) return {};
  return std::string(what) + " " + in_quotes(path) +
         " has a line end in its path: the file list Names.dat, one path per line, cannot hold it";
}

// The longest path the system opens, its terminating null aside.
constexpr std::size_t kLongestPath = PATH_MAX - 1;

// Why the files of the run folder cannot be opened by their paths: "" when
// they can. The longest of them is Names.dat or <base> and the longest
// extension of a run file or a plate file.
std::string path_limit_problem(const fs::path& folder, const std::string& base) {
  std::size_t longest_name = std::strlen("Names.dat");
  for (const std::string_view extension : kRunFileExtensions)
    longest_name = std::max(longest_name, base.size() + extension.size());
  for (const char* extension : kPlateFileExtensions)
    longest_name = std::max(longest_name, base.size() + std::strlen(extension));
  const std::size_t length = folder.native().size() + 1 + longest_name;
  if (length <= kLongestPath) return {};
  return "the run folder " + in_quotes(folder) + " is too deep: the paths of its files would be up to " +
         std::to_string(length) + " characters long, and the system opens paths of at most " +
         std::to_string(kLongestPath) + " (PATH_MAX " + std::to_string(PATH_MAX) +
         "); give a shorter run folder with --out DIR";
}

} // namespace

fs::path RunPlan::run_file(int record) const { return run_folder / run_file_name(base, record); }

bool plan_run(const std::string& input, const std::optional<std::string>& out, RunPlan& plan,
              std::string& error) {
  plan = RunPlan{};
  std::error_code ec;
  const fs::path given(input);
  const fs::file_status status = fs::status(given, ec);
  throw_if_no_memory(ec.value());
  if (!fs::exists(status)) {
    error = "input file " + in_quotes(given) + " does not exist";
    return false;
  }
  if (!fs::is_regular_file(status)) {
    error = "input " + in_quotes(given) + " is not a regular file";
    return false;
  }
  const int readable = ::open(given.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (readable < 0) {
    throw_if_no_memory(errno);
    error = "input file " + in_quotes(given) + " cannot be read: " + std::strerror(errno);
    return false;
  }
  ::close(readable);

  // The folder holding the input with its links resolved; the file keeps the
  // name it was given by.
  const fs::path absolute = fs::absolute(given, ec);
  const fs::path input_dir = ec ? fs::path() : fs::canonical(absolute.parent_path(), ec);
  throw_if_no_memory(ec.value());
  if (ec) {
    error = "cannot resolve the path of " + in_quotes(given) + ": " + ec.message();
    return false;
  }
  plan.input = input_dir / absolute.filename();
  plan.base = given.stem().string();
  if (error = line_end_problem("the input file", plan.input); !error.empty()) return false;

  if (out) {
    const fs::path folder = fs::absolute(fs::path(*out), ec);
    if (!ec) plan.run_folder = fs::weakly_canonical(folder, ec);
    throw_if_no_memory(ec.value());
    if (ec == std::errc::filename_too_long) {
      error = path_limit_problem(folder, plan.base);
      if (!error.empty()) return false;
    }
    if (ec) {
      error = "cannot resolve the run folder " + in_quotes(fs::path(*out)) + ": " + ec.message();
      return false;
    }
  } else {
    plan.run_folder = input_dir / plan.base;
  }
  // A trailing separator would leave the folder with an empty file name.
  if (!plan.run_folder.has_filename()) plan.run_folder = plan.run_folder.parent_path();
  if (error = line_end_problem("the run folder", plan.run_folder); !error.empty()) return false;
  if (error = path_limit_problem(plan.run_folder, plan.base); !error.empty()) return false;

  const fs::file_status folder_status = fs::status(plan.run_folder, ec);
  throw_if_no_memory(ec.value());
  if (fs::exists(folder_status) && !fs::is_directory(folder_status)) {
    error = "the run folder " + in_quotes(plan.run_folder) + " exists and is not a folder";
    if (plan.run_folder == plan.input) error += " (the input has no extension: give the run folder with --out DIR)";
    return false;
  }

  plan.records = build_names_records(plan.run_folder.string(), plan.input.string(), plan.base);
  if (std::string problem = names_records_problem(plan.records); !problem.empty()) {
    error = problem;
    return false;
  }
  for (int record = kFirstRunFileRecord; record <= kNamesRecordCount; ++record) {
    if (plan.run_file(record) == plan.input) {
      error = "the run file " + in_quotes(plan.run_file(record)) +
              " would be the input file itself: give another run folder with --out DIR";
      return false;
    }
  }

  const fs::path mphi = input_dir / run_file_name(plan.base, kMphiRecord);
  if (fs::is_regular_file(mphi, ec) && mphi != plan.run_file(kMphiRecord)) plan.mphi_source = mphi;
  return true;
}

bool prepare_run_folder(const RunPlan& plan, RunFolderLock& lock, std::string& error, int& exit_code) {
  exit_code = kHostError;
  int why = 0;
  // The exit code of a failure: memory has a code of its own.
  const auto failed = [&](int reason) {
    if (reason == ENOMEM) exit_code = kHostNoMemory;
    return false;
  };
  std::error_code ec;
  fs::create_directories(plan.run_folder, ec);
  if (ec || !fs::is_directory(plan.run_folder)) {
    error = "cannot create the run folder " + in_quotes(plan.run_folder) + (ec ? ": " + ec.message() : "");
    return failed(ec.value());
  }
  // The folder is held from here on: the host reads the run's files in this
  // folder, wherever it is moved during the run.
  lock.folder_.reset(::open(plan.run_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!lock.folder_.valid()) {
    why = errno;
    error = "cannot open the run folder " + in_quotes(plan.run_folder) + ": " + std::strerror(why);
    return failed(why);
  }
  // Nothing in the folder is touched before the lock is held: a run refused
  // here leaves the running one's files as they are.
  if (!lock_run_folder(lock.folder(), plan.run_folder, lock.names_, error, why)) return failed(why);
  if (!write_names_file(lock.names_.get(), plan.run_folder / "Names.dat", names_file_text(plan.records), error, why))
    return failed(why);

  // Every output file an earlier run left here is removed, so that after
  // this run the folder holds this run's output only, whatever point the run
  // stops at. A folder standing where a run file belongs is left alone: the
  // engine then reports that it cannot open that file.
  for (int record = kFirstRunFileRecord; record <= kNamesRecordCount; ++record) {
    if (record == kStopRecord) continue;
    const fs::path file = plan.run_file(record);
    // The listing beside the input is the run file itself when the run
    // folder is the input's folder: it is read in place, never removed.
    if (record == kMphiRecord && mphi_listing_beside_input(plan)) continue;
    if (!remove_old_file(lock.folder(), file.filename().string(), file, error, why)) return failed(why);
  }
  // The plate files of an earlier flexible-cap run; an input named like one
  // of them is never removed.
  for (const char* extension : kPlateFileExtensions) {
    const fs::path file = plan.run_folder / (plan.base + extension);
    if (file != plan.input && !remove_old_file(lock.folder(), file.filename().string(), file, error, why))
      return failed(why);
  }

  // The moment-curvature listing is this input's, or none: a copy left by an
  // earlier run whose listing has since been removed must not be read.
  // Without a listing of the user's own, the engine lists the input's data.
  if (!plan.mphi_source.empty() &&
      !copy_into_folder(plan.mphi_source, lock.folder(), plan.run_file(kMphiRecord).filename().string(), error, why))
    return failed(why);

  // A stop request left by an earlier run in this folder must not stop this
  // one. A link where the stop file belongs is refused, not followed: the
  // engine reads the stop file and the host writes it while the run goes on.
  const fs::path stop = plan.run_file(kStopRecord);
  if (!write_stop_text(lock.folder(), stop.filename().c_str(), "")) {
    why = errno;
    error = refusal(stop, why);
    return failed(why);
  }
  return true;
}

std::string run_folder_moved_note(const RunFolderLock& lock, fs::path& run_folder) {
  struct stat held {};
  if (lock.folder() < 0 || ::fstat(lock.folder(), &held) != 0) return {};
  const auto is_held = [&](const fs::path& path) {
    struct stat there {};
    return ::stat(path.c_str(), &there) == 0 && there.st_dev == held.st_dev && there.st_ino == held.st_ino;
  };
  if (held.st_nlink == 0)
    return "the run folder " + in_quotes(run_folder) + " was removed during the run: its reports are gone";
  if (is_held(run_folder)) return {};
  const std::string was = in_quotes(run_folder);
  // Where the folder is now, as the system names the descriptor.
  std::error_code ec;
  const fs::path now = fs::read_symlink("/proc/self/fd/" + std::to_string(lock.folder()), ec);
  if (ec || !now.is_absolute() || !is_held(now))
    return "the run folder " + was + " was moved during the run; where it is now is not known";
  run_folder = now;
  return "the run folder " + was + " was moved during the run to " + in_quotes(now);
}

} // namespace zorva_host
