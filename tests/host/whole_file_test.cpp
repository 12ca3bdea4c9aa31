// The host's read of a whole run file: in a folder held by its descriptor,
// and never waiting on an object that is not a file.
#include <gtest/gtest.h>

#include "host/host_files.h"
#include "support/run_folder.h"
#include "unique_fd.h"
#include "whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using zorva_host::read_whole_file;
using zorva_host::UniqueFd;

namespace {

// A FIFO without a writer where the file belongs reads as empty at once; an
// opening that waited for a writer would wait forever, so the read runs in
// a child that an alarm ends.
TEST(HostWholeFile, AFifoIsReadWithoutWaiting) {
  RunFolder folder;
  const std::string fifo = folder.path("run.stat");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(10);
    std::string text = "not read";
    int error = -1;
    const bool read = read_whole_file(fifo, text, error);
    ::_exit(read && text.empty() && error == 0 ? 0 : 1);
  }
  int raw = 0;
  ASSERT_EQ(::waitpid(child, &raw, 0), child);
  EXPECT_TRUE(WIFEXITED(raw)) << "the read waited on the FIFO";
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
}

// A name is read in the folder the descriptor holds, wherever the folder
// has been moved; a folder where the file belongs cannot be read.
TEST(HostWholeFile, ANameIsReadInTheHeldFolderWhereverItWasMoved) {
  RunFolder folder;
  fs::create_directories(folder.path("A"));
  host_test::write_file(folder.path("A/run.stat"), "    1 ANALYSIS COMPLETED\n");
  fs::create_directories(folder.path("A/run.log"));
  const UniqueFd held(::open(folder.path("A").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(held.valid());
  fs::rename(folder.path("A"), folder.path("A2"));
  fs::create_directories(folder.path("A"));
  host_test::write_file(folder.path("A/run.stat"), "another folder's file\n");

  std::string text;
  int error = 0;
  EXPECT_TRUE(read_whole_file("run.stat", text, error, held.get()));
  EXPECT_EQ(text, "    1 ANALYSIS COMPLETED\n");
  EXPECT_FALSE(read_whole_file("run.log", text, error, held.get()));
  EXPECT_EQ(error, EISDIR);
  EXPECT_FALSE(read_whole_file("gone.txt", text, error, held.get()));
  EXPECT_EQ(error, ENOENT);
}

// A descriptor is closed however its owner's scope ends, an exception (a
// failed allocation among them) included.
TEST(HostUniqueFd, TheDescriptorIsClosedWhenAnExceptionLeavesItsScope) {
  int fd = -1;
  try {
    const UniqueFd owned(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    fd = owned.get();
    ASSERT_GE(fd, 0);
    throw std::runtime_error("out of memory, say");
  } catch (const std::runtime_error&) {
  }
  errno = 0;
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);
}

}  // namespace
