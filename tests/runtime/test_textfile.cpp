#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "runtime/clock.h"
#include "runtime/textfile.h"
#include "support/tempdir.h"

namespace {

// Binary mode keeps CR LF as it is on disk. A file that can't be opened also gives "", so an empty
// result alone doesn't prove that the file exists.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = qdtest::MakeTempDir("qd500-txt-");
    // With an empty dir_ the path below would become "/f.txt" in the root directory, so the test
    // stops here.
    ASSERT_FALSE(dir_.empty());
    path_ = dir_ + "/f.txt";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::vector<std::string> Lines(const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before f
    // opens the file. Each call replaces the whole content, which lets one test call Lines
    // repeatedly.
    std::ofstream(path_, std::ios::binary) << bytes;
    runtime::TextFile f;
    EXPECT_TRUE(f.Open(path_, runtime::TextFile::Mode::Read));
    std::vector<std::string> lines;
    for (std::string line; f.ReadLine(line);) lines.push_back(line);
    return lines;
  }
  std::string dir_;
  std::string path_;
};

TEST_F(TextFileTest, ReadsCrLfAndLfLinesAndALastLineWithoutItsEnd) {
  EXPECT_EQ(Lines("a\r\nb\n\r\nlast"), (std::vector<std::string>{"a", "b", "", "last"}));
  EXPECT_EQ(Lines("in\rside\r\n"), (std::vector<std::string>{"in\rside"}));
  EXPECT_EQ(Lines(""), std::vector<std::string>{});
}

TEST_F(TextFileTest, KeepsTheFirst999CharactersAndResumesOnTheNextLine) {
  const std::string longLine = std::string(999, 'a') + std::string(500, 'b');
  const std::string exact = std::string(998, 'c') + "\r";  // CR is the 999th, then LF
  // The 500 b's beyond the limit are skipped up to their LF; returned as a line of their own, they
  // would make five lines instead of four.
  auto lines = Lines(longLine + "\r\n" + exact + "\n" + std::string(999, 'd') + "\r\nend\r\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(999, 'a'));
  EXPECT_EQ(lines[1], std::string(998, 'c'));
  EXPECT_EQ(lines[2], std::string(999, 'd')) << "the CR after 999 characters is dropped";
  EXPECT_EQ(lines[3], "end");
}

TEST_F(TextFileTest, WritesCrLfTruncatesAndAppends) {
  runtime::TextFile f;
  ASSERT_TRUE(f.Open(path_, runtime::TextFile::Mode::Truncate));
  f.WriteLine("one");
  EXPECT_TRUE(f.Close());
  ASSERT_TRUE(f.Open(path_, runtime::TextFile::Mode::Append));
  f.WriteLine("two");
  f.Write("x");
  EXPECT_TRUE(f.Close());
  // WriteLine adds CR LF on all platforms, Write adds nothing, so the file ends in a bare x.
  EXPECT_EQ(Slurp(path_), "one\r\ntwo\r\nx");
  ASSERT_TRUE(f.Open(path_, runtime::TextFile::Mode::Truncate));
  EXPECT_TRUE(f.Close());
  EXPECT_EQ(Slurp(path_), "");
}

TEST_F(TextFileTest, OpenFailsOnMissingFilesAndDirectories) {
  runtime::TextFile f;
  EXPECT_FALSE(f.Open(dir_ + "/missing", runtime::TextFile::Mode::Read));
  EXPECT_FALSE(f.Open(dir_, runtime::TextFile::Mode::Read));
  EXPECT_FALSE(f.Open(dir_ + "/no/such/dir/f", runtime::TextFile::Mode::Append));
  std::string line = "kept?";
  EXPECT_FALSE(f.ReadLine(line));
  EXPECT_FALSE(f.WriteLine("x"));
}

// What a save killed before its rename leaves (".NAME.tmpPID-N") goes with
// the next save into the folder once it is a minute old; nothing else does,
// whatever its name or age.
TEST_F(TextFileTest, AtomicWriteRemovesOnlyItsOwnOldLeftovers) {
  namespace fs = std::filesystem;
  struct Entry {
    const char* name;
    int minutesOld;
    bool removed;
  };
  const Entry entries[] = {
      {".config.qd5.tmp4242-0", 5, true},   {".qd500.ini.tmp17-3", 2, true},
      {".f.txt.tmp99-12", 90, true},        {".config.qd5.tmp4243-0", 0, false},
      {"config.qd5.tmp4242-0", 5, false},   {"..tmp4242-0", 5, false},
      {".config.qd5.tmp4242-", 5, false},   {".config.qd5.tmp-0", 5, false},
      {".config.qd5.tmp4242-0x", 5, false}, {".config.qd5.tmpa-0", 5, false},
      {".config.qd5.tmp4242_0", 5, false},  {"config.qd5", 5, false},
      {".config.qd5.bak", 5, false},
  };
  const auto now = fs::file_time_type::clock::now();
  for (const Entry& e : entries) {
    const std::string path = dir_ + "/" + e.name;
    std::ofstream(path) << "left";
    fs::last_write_time(path, now - std::chrono::minutes(e.minutesOld));
  }
  const std::string folder = dir_ + "/.old.qd5.tmp1-1";
  fs::create_directory(folder);
  std::error_code ec;  // a folder's time cannot be set everywhere (wine)
  fs::last_write_time(folder, now - std::chrono::minutes(5), ec);
  ASSERT_TRUE(runtime::WriteFileAtomic(path_, "new\r\n"));
  for (const Entry& e : entries) EXPECT_EQ(fs::exists(dir_ + "/" + e.name), !e.removed) << e.name;
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(Slurp(path_), "new\r\n");
}

// Modes, links and pipes as POSIX has them.
#ifndef _WIN32
TEST_F(TextFileTest, AtomicWriteKeepsPermissionsAndFollowsLinks) {
  std::ofstream(path_) << "old";
  ::chmod(path_.c_str(), 0640);
  const std::string link = dir_ + "/link";
  std::filesystem::create_symlink(path_, link);
  ASSERT_TRUE(runtime::WriteFileAtomic(link, "new\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Slurp(path_), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_FALSE(runtime::WriteFileAtomic(dir_ + "/no/such/dir/f", "x"));
}

// A save that dies in the middle of its write (here by the file size limit,
// as SIGKILL or a power cut would end it) leaves its new file beside the
// old one; the next save into the folder takes it away once it is a
// minute old, not before.
TEST_F(TextFileTest, ASaveKilledMidWriteLeavesWhatTheNextSaveRemoves) {
  namespace fs = std::filesystem;
  std::ofstream(path_) << "old";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit none{0, 0}, small{4096, 4096};
    ::setrlimit(RLIMIT_CORE, &none);
    ::setrlimit(RLIMIT_FSIZE, &small);
    runtime::WriteFileAtomic(path_, std::string(1 << 20, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was to die in its write";
  std::vector<fs::path> left;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path().filename().string().rfind(".f.txt.tmp" + std::to_string(pid) + "-", 0) == 0)
      left.push_back(e.path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(Slurp(path_), "old");
  const std::string other = dir_ + "/other.txt";
  ASSERT_TRUE(runtime::WriteFileAtomic(other, "1"));
  EXPECT_TRUE(fs::exists(left[0])) << "a fresh one may be a save in progress";
  fs::last_write_time(left[0], fs::file_time_type::clock::now() - std::chrono::minutes(2));
  ASSERT_TRUE(runtime::WriteFileAtomic(other, "2"));
  EXPECT_FALSE(fs::exists(left[0]));
  EXPECT_EQ(Slurp(path_), "old");
}

// A link named as a leftover, and a file it points to, stay.
TEST_F(TextFileTest, AtomicWriteLeavesLinksNamedAsLeftovers) {
  namespace fs = std::filesystem;
  const std::string target = dir_ + "/kept.qd5", link = dir_ + "/.kept.qd5.tmp7-7";
  std::ofstream(target) << "kept";
  fs::create_symlink(target, link);
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(10);
  fs::last_write_time(target, old);
  ASSERT_TRUE(runtime::WriteFileAtomic(path_, "x"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Slurp(target), "kept");
}

TEST_F(TextFileTest, AtomicWriteReplacesOnlyRegularFilesItMayWrite) {
  const std::string fifo = dir_ + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(runtime::WriteFileAtomic(fifo, "x"));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_FALSE(runtime::WriteFileAtomic(dir_, "x"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_));
  // Root may write despite mode 0444, so the refusal can only be tested as another user.
  if (::geteuid() != 0) {
    std::ofstream(path_) << "protected";
    ::chmod(path_.c_str(), 0444);
    EXPECT_FALSE(runtime::WriteFileAtomic(path_, "x"));
    EXPECT_EQ(Slurp(path_), "protected");
  }
  // The pipe and f.txt make 2; as root f.txt was never created, which leaves 1.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            geteuid() != 0 ? 2 : 1)
      << "no temporary file is left behind";
}

#else
TEST_F(TextFileTest, AtomicWriteRefusesAReadOnlyFileAndLeavesNothingBehind) {
  std::ofstream(path_) << "protected";
  std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_FALSE(runtime::WriteFileAtomic(path_, "x"));
  EXPECT_EQ(Slurp(path_), "protected");
  EXPECT_FALSE(runtime::WriteFileAtomic(dir_, "x"));
  // Write permission comes back so that the same call, refused above, now succeeds.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  ASSERT_TRUE(runtime::WriteFileAtomic(path_, "new\r\n"));
  EXPECT_EQ(Slurp(path_), "new\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left behind";
}
#endif

TEST(Clock, CanBeFixedAndReleased) {
  runtime::FixClock({2031, 12, 24, 23, 59, 58});
  runtime::DateTime d = runtime::Now();
  EXPECT_EQ(d.year, 2031u);
  EXPECT_EQ(d.month, 12u);
  EXPECT_EQ(d.day, 24u);
  EXPECT_EQ(d.second, 58u);
  runtime::ReleaseClock();
  d = runtime::Now();
  // Real time is unknown here, so only ranges can be checked.
  EXPECT_GE(d.year, 2024u);
  EXPECT_GE(d.month, 1u);
  EXPECT_LE(d.month, 12u);
}

}  // namespace
