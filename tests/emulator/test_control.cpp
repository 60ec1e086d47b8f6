// The memory file and the command lines of qd517-emu, without the tool.
#include <gtest/gtest.h>

#include <algorithm>

#include "emulator/control.h"
#include "emulator/frames.h"

namespace {

using namespace emutest;
using emulator::Control;
using emulator::FormatMemory;
using emulator::MemoryImage;
using emulator::ParseMemory;

TEST(EmuMemoryFile, LinesAndRoundTrip) {
  const MemoryImage m = emulator::DefaultMemory({});
  const std::string text = FormatMemory(m);
  // Each line is 11 characters: the word number padded to three, a space, six for the hex value
  // and the line end. Two lines make the 22 compared here, and 128 lines make 1408 in all.
  EXPECT_EQ(text.substr(0, 22), "  0 0x0000\n  1 0x0000\n");
  EXPECT_NE(text.find("\n 24 0x4FFF\n 25 0x3999\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 11), "127 0x0000\n");
  EXPECT_EQ(text.size(), 128u * 11u);

  MemoryImage back{};
  std::string error;
  ASSERT_TRUE(ParseMemory(text, back, error)) << error;
  EXPECT_EQ(back, m);
  // Line ends from another system are read as well.
  std::string crlf;
  // Every line feed becomes a carriage return and line feed; all other characters are copied as
  // they are.
  for (char c : text) crlf += (c == '\n') ? std::string("\r\n") : std::string(1, c);
  back = {};
  EXPECT_TRUE(ParseMemory(crlf, back, error));
  EXPECT_EQ(back, m);
}

// Changes the first match only. The text searched for must be present: otherwise find gives npos
// and replace throws std::out_of_range.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(EmuMemoryFile, DamagedFilesAreRefusedWhole) {
  const std::string good = FormatMemory(emulator::DefaultMemory({}));
  const std::string lastLine = "127 0x0000\n";
  // Each entry spoils one thing in an otherwise good file: the number of lines, a repeated index,
  // the hex digits, the prefix, trailing text, the order or the sign.
  const std::string damaged[] = {
      "",
      good.substr(0, good.size() - lastLine.size()),  // 127 words
      good + "128 0x0000\n",                          // 129
      good + "127 0x0000\n",
      Replace(good, " 24 0x4FFF", " 24 0x4FFG"),
      Replace(good, " 24 0x4FFF", " 24 0x14FFF"),  // beyond 16 bits
      Replace(good, " 24 0x4FFF", " 24 4FFF"),
      Replace(good, " 24 0x4FFF", " 24 0x4FFF junk"),
      Replace(good, " 24 0x4FFF\n 25 0x3999", " 25 0x3999\n 24 0x4FFF"),  // out of order
      Replace(good, " 24 0x4FFF", "-24 0x4FFF"),
  };
  for (const std::string& text : damaged) {
    MemoryImage out{};
    // A mark that differs from the 0x4FFF a good file holds for word 24. Entries that go wrong
    // only at the end, such as the one with 127 words, would overwrite it if words were stored
    // while parsing.
    out[24] = 0x1111;
    std::string error;
    EXPECT_FALSE(ParseMemory(text, out, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(out[24], 0x1111);  // nothing taken over
    EXPECT_EQ(out[0], 0);
  }
}

TEST(EmuControl, AnswerOkOrError) {
  // An answer of just "error:" stands for any one-line error; every other answer is compared in
  // full, including the one for the unknown command. The pairs around a limit fix it: 4096 stray
  // bytes pass and 4097 don't, and word 128 is one past the last word, 127.
  const struct {
    const char* line;
    const char* answer;
  } cases[] = {
      {"input 0.004", "ok\n"},
      {"input -1e-3", "ok\n"},
      {"input", "error:"},
      {"input nan", "error:"},
      {"input 4mA", "error:"},
      {"drop 3", "ok\n"},
      {"drop -1", "error:"},
      {"drop 1 2", "error:"},
      {"badcrc 0", "ok\n"},
      {"badecho 2", "ok\n"},
      {"badecho x", "error:"},
      {"partial 1 3", "ok\n"},
      {"partial 1 5", "error:"},
      {"partial 1", "error:"},
      {"noise 1 4", "ok\n"},
      {"noise 1 0", "error:"},
      {"stray 3 150", "ok\n"},
      {"stray 1 4096", "ok\n"},
      {"stray 1 4097", "error:"},
      {"stray 1 0", "error:"},
      {"stray 1", "error:"},
      {"silent on", "ok\n"},
      {"silent off", "ok\n"},
      {"silent yes", "error:"},
      {"delay 250", "ok\n"},
      {"delay 60001", "error:"},
      {"ignorewrite 30", "ok\n"},
      {"ignorewrite 128", "error:"},
      {"ignorewrite", "error:"},
      {"word 24", " 24 0x4FFF\nok\n"},
      {"word 128", "error:"},
      {"  word   25  ", " 25 0x3999\nok\n"},
      {"frobnicate", "error: unknown command \"frobnicate\"\n"},
      {"quit now", "error:"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // A new device for each line, so a fault set by one case can't reach the next.
    emulator::QD517 device;
    std::string answer;
    // Refused lines return true as well, even "quit now". The return value tells whether to go on,
    // not whether the command worked.
    EXPECT_TRUE(Control(device, c.line, answer));
    if (std::string(c.answer) == "error:") {
      // One line that says what is wrong.
      EXPECT_EQ(answer.rfind("error: ", 0), 0u) << answer;
      EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 1);
    } else {
      EXPECT_EQ(answer, c.answer);
    }
  }
}

// One device takes all the commands in turn, with times that only move forward. Exchange reads 1 s
// after it writes, so requests one second apart don't mix their replies.
TEST(EmuControl, ActOnTheDevice) {
  emulator::Options options;
  options.demo = true;
  emulator::QD517 device(options);
  std::string answer;
  Control(device, "input 0.020", answer);  // also ends the demo
  // 20 mA on the 25 mA range gives 24576 × 20 / 25 = 19660.8, rounded to 19661.
  EXPECT_EQ(device.InputCode(kT0 + 17s), 19661);
  // The count is used up by one request: the first gets no reply, the next gets all 5 bytes again.
  Control(device, "drop 1", answer);
  EXPECT_TRUE(Exchange(device, 'R', 0x30, 0, 0, kT0 + 18s).empty());
  EXPECT_EQ(Exchange(device, 'R', 0x30, 0, 0, kT0 + 19s).size(), 5u);
  Control(device, "partial 1 2", answer);
  EXPECT_EQ(Exchange(device, 'R', 0x30, 0, 0, kT0 + 20s).size(), 2u);
  // Silence has no count and lasts until it is switched off, so it must end before the delay is
  // tried.
  Control(device, "silent on", answer);
  EXPECT_TRUE(Exchange(device, 'R', 0x30, 0, 0, kT0 + 21s).empty());
  Control(device, "silent off", answer);
  Control(device, "delay 500", answer);
  // Written directly instead of through Exchange, which would read the reply and leave no pending
  // byte to ask the time of.
  device.HostWrite(Request('R', 0x30, 0, 0).data(), 5, kT0 + 22s);
  EXPECT_EQ(device.NextByteTime(), kT0 + 22s + 500ms);

  // Emptied because the next check compares the whole string, which must be the memory file's text
  // followed by "ok".
  answer.clear();
  EXPECT_TRUE(Control(device, "dump", answer));
  EXPECT_EQ(answer, FormatMemory(device.Memory()) + "ok\n");
  answer.clear();
  // Only here does Control return false, which tells the caller to stop; the answer is still "ok".
  EXPECT_FALSE(Control(device, "quit", answer));
  EXPECT_EQ(answer, "ok\n");
}

// The lost write is answered like a stored one; only reading it back tells.
TEST(EmuControl, IgnoredWriteIsAnsweredButNotStored) {
  emulator::QD517 device;
  std::string answer;
  const uint16_t before = device.Word(30);
  Control(device, "ignorewrite 30", answer);
  // The address is twice the word number: 0x3c is 60, word 30, and 0x3e below is word 31. The
  // ignored write uses up the command, so the same request two seconds later is stored.
  const Bytes lost = Exchange(device, 'W', 0x3c, 0x12, 0x34, kT0 + 1s);
  EXPECT_EQ(device.Word(30), before);
  const Bytes stored = Exchange(device, 'W', 0x3c, 0x12, 0x34, kT0 + 3s);
  EXPECT_EQ(lost, stored);  // the same reply for the lost write and the stored one
  EXPECT_EQ(device.Word(30), 0x1234);
  Control(device, "ignorewrite 31", answer);
  const Bytes reply = Exchange(device, 'W', 0x3e, 0xAB, 0xCD, kT0 + 5s);
  ASSERT_EQ(reply.size(), 5u);
  // Bytes 2 and 3 of the reply repeat the value sent, although word 31 hasn't taken it.
  EXPECT_EQ(reply[2], 0xAB);
  EXPECT_EQ(reply[3], 0xCD);
  EXPECT_NE(device.Word(31), 0xABCD);
  // If word 30 had held 0x1234 from the start, a stored write would have looked the same as a lost
  // one.
  EXPECT_NE(before, 0x1234);
  // Other words and later writes go in as always.
  Exchange(device, 'W', 0x3e, 0xAB, 0xCD, kT0 + 7s);
  EXPECT_EQ(device.Word(31), 0xABCD);
}

// The help names every command the tool takes, each on its own line.
TEST(EmuControl, HelpListsEveryCommand) {
  std::string help = "\n";
  help += emulator::CommandHelp();  // joined by +=: GCC 12 -O3 warns falsely on "\n" + s
  for (const char* name :
       {"input", "drop", "badcrc", "badecho", "partial", "noise", "stray", "silent", "delay",
        "random", "busy", "hold", "ignorewrite", "dump", "word", "quit"}) {
    EXPECT_NE(help.find(std::string("\n  ") + name + " "), std::string::npos) << name;
    emulator::QD517 device;
    std::string answer;
    Control(device, name, answer);
    EXPECT_EQ(answer.find("unknown command"), std::string::npos) << name;
  }
  EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 17);
}

TEST(EmuControl, ErrorLineShowsNoControlCharacters) {
  emulator::QD517 device;
  std::string answer;
  // The name starts with the escape sequence that clears a terminal and is 105 characters long. An
  // answer under 100 characters, with its own wording included, shows that the name is cut as well
  // as cleaned.
  Control(device, std::string("\x1b[2Jx") + std::string(100, 'y'), answer);
  EXPECT_EQ(answer.find('\x1b'), std::string::npos);
  EXPECT_LT(answer.size(), 100u);
  EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 1);
}

}  // namespace
