/*
 * Checks the settings store runtime::Ini first in memory and then on disk. The in-memory tests
 * fill an object with Put calls or Parse and compare the exact output of Text or what the getters
 * return. The IniFile tests work in a temporary directory made for the test, where a write must
 * either replace the whole file or leave what was there untouched.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "runtime/ini.h"
#include "support/tempdir.h"

namespace {

// Binary mode keeps CR LF pairs as they are on Windows, so the byte-for-byte comparisons hold. A
// file that cannot be opened yields an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Ini, WritesSortedSectionsAndKeysWithCrLfAndAnEmptyLineAfterEach) {
  runtime::Ini ini;
  ini.PutInt("Type", "Trip point", 1);
  ini.PutInt("Type", "EX version", 0);
  ini.PutInt("Type", "Input100mA", 1);
  ini.PutInt("Interface", "COM", 1);
  ini.PutInt("Options", "Lang", -12);
  EXPECT_EQ(ini.Text(),
            "[Interface]\r\nCOM = 1\r\n\r\n[Options]\r\nLang = -12\r\n\r\n"
            "[Type]\r\nEX version = 0\r\nInput100mA = 1\r\nTrip point = 1\r\n\r\n");
}

TEST(Ini, SortsWithoutRegardToCaseAndKeepsTheFirstSpelling) {
  runtime::Ini ini;
  ini.PutString("b", "Zeta", "1");
  ini.PutString("B", "alpha", "2");
  ini.PutString("a", "x", "3");
  // Matches the existing "Zeta" without regard to case, so the value goes from 1 to 4 while the
  // first spelling is kept.
  ini.PutString("b", "ZETA", "4");
  EXPECT_EQ(ini.Text(), "[a]\r\nx = 3\r\n\r\n[b]\r\nalpha = 2\r\nZeta = 4\r\n\r\n");
}

TEST(Ini, ParsesLfAndCrLfBlanksCommentsAndMatchesWithoutCase) {
  runtime::Ini ini;
  ini.Parse(
      "; settings\n[interface]\r\n  com=3  \r\n# other\n\n[ Options ]\nLang\t=\t2\n"
      "[Type]\nEX version =\n");
  int v = 0;
  EXPECT_TRUE(ini.GetInt("Interface", "COM", v));
  EXPECT_EQ(v, 3);
  EXPECT_TRUE(ini.GetInt("OPTIONS", "lang", v));
  EXPECT_EQ(v, 2);
  // A recognisable value: a failed GetInt must leave its output argument alone, so 7 has to
  // survive both calls below.
  v = 7;
  EXPECT_FALSE(ini.GetInt("Type", "EX version", v)) << "a blank value is no value";
  EXPECT_FALSE(ini.GetInt("Type", "Trip point", v));
  EXPECT_EQ(v, 7);
}

TEST(Ini, IntegersMustBeWholeDecimalNumbersAndSaturate) {
  struct Case {
    const char* value;
    bool ok;
    int expect;
  };
  const Case cases[] = {
      {"16", true, 16},
      {"-1", true, -1},
      {"+5", true, 5},
      {"007", true, 7},
      {"3 ; port", false, 0},
      {"0x10", false, 0},
      {"abc", false, 0},
      {"1.5", false, 0},
      {"99999999999", true, 2147483647},
      {"-99999999999999999999999", true, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    runtime::Ini ini;
    ini.Parse(std::string("[S]\nk = ") + c.value + "\n");
    int v = 0;
    EXPECT_EQ(ini.GetInt("S", "k", v), c.ok) << c.value;
    // Refused rows carry 0 in expect only to fill the field, so it is not compared.
    if (c.ok) {
      EXPECT_EQ(v, c.expect) << c.value;
    }
  }
}

TEST(Ini, SkipsLinesItCannotPlaceAndKeepsTheRest) {
  runtime::Ini ini;
  // "orphan" comes before any section. "[Broken" lacks its bracket, so "b = 2" must be dropped
  // instead of falling into the still open Good. The second [Good] continues the first, turning a
  // from 1 into 5 and adding c.
  ini.Parse("orphan = 1\n[Good]\nnot a key line\na = 1\n[Broken\nb = 2\n[Good]\na = 5\nc = 3\n");
  std::string s;
  EXPECT_FALSE(ini.GetString("", "orphan", s));
  EXPECT_FALSE(ini.HasSection("Broken"));
  EXPECT_FALSE(ini.GetString("Good", "b", s)) << "keys of a damaged section line stay out";
  EXPECT_EQ(ini.Keys("Good"), (std::vector<std::string>{"a", "c"}));
  ASSERT_TRUE(ini.GetString("Good", "a", s));
  EXPECT_EQ(s, "5") << "a key given twice keeps its last value";
}

TEST(Ini, LineBreaksInPutValuesCannotAddLines) {
  runtime::Ini ini;
  ini.PutString("Ports", "COM1", "/dev/x\r\n[Interface]\nCOM = 9");
  // Each CR and each LF becomes one space, hence two spaces before "[Interface]" and one before
  // "COM".
  EXPECT_EQ(ini.Text(), "[Ports]\r\nCOM1 = /dev/x  [Interface] COM = 9\r\n\r\n");
}

class IniFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = qdtest::MakeTempDir("qd500-ini-");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have taken away write permission, without which remove_all could not delete the
    // entries. The error_code overloads keep a failed cleanup from throwing.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  std::string dir_;
};

TEST_F(IniFile, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
  const std::string path = dir_ + "/qd500.ini";
  std::ofstream(path) << "old";
  runtime::Ini ini;
  ini.PutInt("Interface", "COM", 4);
  ASSERT_TRUE(ini.WriteFile(path));
  EXPECT_EQ(Slurp(path), "[Interface]\r\nCOM = 4\r\n\r\n");
  // One entry means only qd500.ini is left; a forgotten temporary file beside it would make it
  // two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            1);

  // A fresh object, so the value can only have come from the file.
  runtime::Ini back;
  ASSERT_TRUE(back.ReadFile(path));
  int v = 0;
  EXPECT_TRUE(back.GetInt("interface", "com", v));
  EXPECT_EQ(v, 4);
}

// A folder's permissions are POSIX's; Windows has its access lists.
#ifndef _WIN32
TEST_F(IniFile, AFailingWriteLeavesTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  const std::string path = dir_ + "/qd500.ini";
  std::ofstream(path) << "[Interface]\r\nCOM = 2\r\n\r\n";
  // Without write permission on the directory no entry can be created or renamed, yet the existing
  // file could still be overwritten in place. The test therefore also fails for a writer that
  // truncates the old file directly.
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  runtime::Ini ini;
  ini.PutInt("Interface", "COM", 5);
  EXPECT_FALSE(ini.WriteFile(path));
  EXPECT_EQ(Slurp(path), "[Interface]\r\nCOM = 2\r\n\r\n");
}
#endif

TEST_F(IniFile, AWriteOverADirectoryFailsAndLeavesNothingBehind) {
  const std::string path = dir_ + "/qd500.ini";
  std::filesystem::create_directory(path);
  // A directory that is not empty cannot be removed or replaced by a plain rename, so the write
  // has no way to succeed.
  std::ofstream(path + "/inside") << "x";
  runtime::Ini ini;
  ini.PutInt("Interface", "COM", 5);
  EXPECT_FALSE(ini.WriteFile(path));
  EXPECT_EQ(Slurp(path + "/inside"), "x");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(IniFile, AMissingFileCannotBeRead) {
  runtime::Ini ini;
  EXPECT_FALSE(ini.ReadFile(dir_ + "/none.ini"));
  EXPECT_FALSE(ini.ReadFile(dir_)) << "a directory is no settings file";
}

}  // namespace
