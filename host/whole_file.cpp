#include "whole_file.h"

#include <cerrno>
#include <cstdio>

namespace zorva_host {

bool read_whole_file(const std::filesystem::path& path, std::string& text, int& error) {
  text.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = errno;
    return false;
  }
  char buffer[8192];  // small: the main thread may have a stack of 64 kB (ulimit -s 64)
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  error = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(f);
  return error == 0;
}

} // namespace zorva_host
