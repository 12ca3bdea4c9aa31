// The files of a held run folder, through the folder's descriptor.
#include "run_folder_files.h"

#include "unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorva_host {

namespace {

// Built by appending: GCC 12 at -O3 takes "'" + a string for an overlapping
// copy and warns (-Wrestrict).
std::string in_quotes(const std::filesystem::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// Copies what FROM holds into TO; 0, or the system's error number of the
// read or write that failed.
int copy_content(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return w < 0 ? errno : EIO;
      done += w;
    }
  }
}

} // namespace

bool remove_old_file(int folder, const std::string& name, const std::filesystem::path& shown, std::string& error,
                     int& why) {
  struct stat st {};
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    why = errno;
    if (why == ENOENT) return true;
  } else if (S_ISDIR(st.st_mode) || ::unlinkat(folder, name.c_str(), 0) == 0) {
    return true;
  } else {
    why = errno;
    if (why == ENOENT) return true;  // gone meanwhile
  }
  error = "cannot remove the old file " + in_quotes(shown) + ": " + std::strerror(why);
  return false;
}

bool copy_into_folder(const std::filesystem::path& source, int folder, const std::string& name, std::string& error,
                      int& why) {
  const UniqueFd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  why = !from.valid() || ::fstat(from.get(), &st) != 0 ? errno : 0;
  UniqueFd to;
  bool created = false;
  if (why == 0) {
    // No link at NAME is followed, and no opening waits on what stands there.
    to.reset(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                      0600));
    created = to.valid();
    why = !created ? errno : ::fchmod(to.get(), st.st_mode & 0777) != 0 ? errno : copy_content(from.get(), to.get());
  }
  if (why == 0) why = to.close();
  if (why == 0) return true;
  if (created) ::unlinkat(folder, name.c_str(), 0);
  error = "cannot copy " + in_quotes(source) + " into the run folder: " + std::strerror(why);
  return false;
}

} // namespace zorva_host
