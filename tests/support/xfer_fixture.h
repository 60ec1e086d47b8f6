#pragma once
// Fixture of the end-to-end transfer tests: the real program started
// offscreen in a fresh program directory, a virtual device on port 1 (in
// process, or qd517-emu on a pseudo-terminal), and the program's popups
// answered by clicking their real buttons from a script.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "emulator/qd517.h"
#include "model/konfig.h"
#include "support/emu_tool.h"
#include "support/net_servers.h"
#include "support/program_fixture.h"

namespace xfertest {

// Where the device is: in process, qd517-emu on a pseudo-terminal, or that
// behind Debian's ser2net on a loopback port, raw or with RFC 2217.
enum class Line { InProcess, Pty, Ser2net, Ser2netRfc2217 };
inline std::string LineName(Line line) {
  switch (line) {
    case Line::InProcess:
      return "InProcess";
    case Line::Pty:
      return "Pty";
    case Line::Ser2net:
      return "Ser2net";
    case Line::Ser2netRfc2217:
      return "Ser2netRfc2217";
  }
  return "";
}
inline void PrintTo(Line line, std::ostream* os) {
  *os << LineName(line);
}

// One answer to the next popup that waits for the user.
struct Answer {
  Answer(std::string p, int b, std::string f = {}, std::string s = {})
      : popup(std::move(p)), button(b), first(std::move(f)), second(std::move(s)) {}
  std::string popup;          // "ERRORBOX", "WARNINGBOX", "PASSWORD", "NEWPASSWORD"
  int button = 0;             // the control that is clicked, or kEnter
  std::string first, second;  // typed into the password entries
  // Instead of a click: Enter pressed in the last password entry typed.
  static constexpr int kEnter = -1;
  // Keys pressed where the popup's focus is, and its close box.
  static constexpr int kReturnKey = -2;
  static constexpr int kEscapeKey = -3;
  static constexpr int kCloseBox = -4;
  // The history window: the configuration to use (0 as left, 1 as found);
  // its settings: 0 the file, 1 a server (with first the server and second
  // the port typed); chosen before the button is clicked.
  int state = 0;
  // With the mouse into a focused entry, as a person does (the entry loses
  // its focus to the button before the click lands); else typed and clicked
  // directly.
  bool mouse = false;
};

// What a waiting popup showed.
struct Seen {
  std::string popup;
  int kind = -1;
  int message = -1;
  std::string text;                   // label of the selected message item
  std::vector<std::string> messages;  // labels of every message item
  bool masked = true;                 // password entries showed only '*'
  // The compare window: its title, summary, and the cells of its tables
  // with the head row first; the configuration list: its title and caption.
  std::string title, summary;
  std::vector<std::vector<std::string>> fields, words;
  bool fieldsShown = true;
  // The history window: where it is kept, and its three tables, heads first.
  std::string where;
  std::vector<std::vector<std::string>> devices, entries, detail;
};

// The words of an 8-character password as the device stores them in 61..63.
std::vector<uint16_t> PasswordWords(const char* text);

class XferTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts a device with this memory on port 1 over the given line; in
  // process, lineTimed makes every byte take its time at 1200 baud.
  void UseDevice(Line line, const emulator::MemoryImage& memory, bool lineTimed = false);
  static emulator::MemoryImage Factory(const std::string& variant);
  emulator::MemoryImage Memory();
  void ExpectMemory(const emulator::MemoryImage& expected);
  // What a send of cfg must leave in a device that holds `before`: the
  // configuration blocks calculated, the device's password words and flags
  // kept. The memory image of the program is left as it was.
  static emulator::MemoryImage ExpectedAfterSend(const model::Konfig& cfg,
                                                 const emulator::MemoryImage& before);
  // Request counts since UseDevice (in process only; -1 over the pty).
  long Count(char command) const;
  // Expects that count of requests, where the line lets us count them.
  void ExpectCount(char command, long expected) const;

  // Chooses the menu item as the user would; the popups are answered from
  // the script. Every answer must have been used.
  void Choose(int item, std::vector<Answer> script = {});
  // The main panel shows Save; Scramble first changes what it shows so
  // that only a fresh ShowAll passes.
  void Scramble();
  void ExpectPanelShowsSave();
  int Checked(int item);
  // Nothing left of the command: port closed, no popup left over, every
  // progress popup it opened closed again.
  void ExpectClosedDown();

  Line line_ = Line::InProcess;
  emulator::QD517* dev_ = nullptr;
  std::unique_ptr<linktest::EmuTool> tool_;
  std::unique_ptr<linktest::ServerProcess> server_;  // goes before the tool it serves
  long base_[128] = {};
  std::deque<Answer> script_;
  std::vector<Seen> seen_;
  int transfersOpened_ = 0;
  int answering_ = 0;  // popup whose answer is under way
};

}  // namespace xfertest
