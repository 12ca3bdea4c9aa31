#include "whole_file.h"

#include "unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zorva_host {

bool read_whole_file(const std::filesystem::path& path, std::string& text, int& error, int folder) {
  text.clear();
  // Never waits: a FIFO standing where the file belongs reads as what it
  // holds now (nothing without a writer), not as a wait for one.
  const UniqueFd fd(::openat(folder, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    error = errno != 0 ? errno : EIO;
    return false;
  }
  char buffer[8192];  // small: the main thread may have a stack of 64 kB (ulimit -s 64)
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno != 0 ? errno : EIO;
      return false;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  error = 0;
  return true;
}

} // namespace zorva_host
