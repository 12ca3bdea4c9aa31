// A file descriptor owned by one object and closed when it goes, so that no
// exception (a failed allocation among them) leaves it open.
#ifndef ZORVA_HOST_UNIQUE_FD_H
#define ZORVA_HOST_UNIQUE_FD_H

#include <unistd.h>

#include <cerrno>

namespace zorva_host {

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes the descriptor now; 0, or the system's error number of the close.
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return fd >= 0 && ::close(fd) != 0 ? errno : 0;
  }

 private:
  int fd_ = -1;
};

} // namespace zorva_host

#endif
