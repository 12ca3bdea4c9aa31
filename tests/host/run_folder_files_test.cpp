// The host reaches the files of its run folder through the folder it holds:
// the folder moved after the host took it, with another folder made at its
// old path, is the one whose old files are removed and into which the
// listing is copied; the other is never touched. No link is followed, and a
// folder standing where a file belongs is left alone.
#include "run_folder_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "host/host_files.h"
#include "support/test_root.h"

namespace fs = std::filesystem;
using host_test::read_file;
using host_test::write_file;

using namespace zorva_host;

namespace {

mode_t permissions_of(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(HostRunFolderFiles, TheHeldFolderIsTheOneChanged) {
  const fs::path root = MAKE_TEST_ROOT("zorva_folder_files_");
  write_file(root / "run" / "pier.out", "an earlier run's\n");
  write_file(root / "run" / "pier.sum", "an earlier run's\n");
  write_file(root / "keep.txt", "the caller's\n");
  fs::create_symlink("../keep.txt", root / "run" / "pier.log");
  fs::create_directories(root / "run" / "pier.stat");
  write_file(root / "pier.mphi", "MOMENT CURVATURE\n");
  ASSERT_EQ(::chmod((root / "pier.mphi").c_str(), 06640), 0);
  const int folder = ::open((root / "run").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  // Moved after it was taken; another folder at its old path.
  fs::rename(root / "run", root / "moved");
  write_file(root / "run" / "pier.out", "another folder's\n");

  std::string error;
  int why = 0;
  for (const char* name : {"pier.out", "pier.sum", "pier.log", "pier.stat", "pier.plot"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(remove_old_file(folder, name, root / "run" / name, error, why)) << error;
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "moved" / "pier.out")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "moved" / "pier.sum")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "moved" / "pier.log")));  // the link, not its file
  EXPECT_TRUE(fs::is_directory(root / "moved" / "pier.stat"));
  EXPECT_EQ(read_file(root / "keep.txt"), "the caller's\n");
  EXPECT_EQ(read_file(root / "run" / "pier.out"), "another folder's\n");

  // The copy: the listing's permission bits, without the set-ID bits.
  ASSERT_TRUE(copy_into_folder(root / "pier.mphi", folder, "pier.mphi", error, why)) << error;
  EXPECT_EQ(read_file(root / "moved" / "pier.mphi"), "MOMENT CURVATURE\n");
  EXPECT_EQ(permissions_of(root / "moved" / "pier.mphi"), mode_t(0640));
  EXPECT_FALSE(fs::exists(root / "run" / "pier.mphi"));
  // A link at the name is not written through; a folder there is named.
  fs::create_symlink("../keep.txt", root / "moved" / "link.mphi");
  EXPECT_FALSE(copy_into_folder(root / "pier.mphi", folder, "link.mphi", error, why));
  EXPECT_EQ(why, ELOOP);
  EXPECT_EQ(read_file(root / "keep.txt"), "the caller's\n");
  EXPECT_FALSE(copy_into_folder(root / "pier.mphi", folder, "pier.stat", error, why));
  EXPECT_EQ(error, "cannot copy '" + (root / "pier.mphi").string() + "' into the run folder: Is a directory");
  ::close(folder);
  REMOVE_TEST_ROOT(root);
}

}  // namespace
