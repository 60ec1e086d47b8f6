// --json on show, read, words, measure-once and ports: one JSON document
// each, the field names of show, numbers as numbers; and the port listing
// with the settings' entries and a present port.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <string>

#include "link/port_table.h"
#include "runtime/ports.h"
#include "runtime/present_ports.h"
#include "support/emu_tool.h"

namespace linktest {
namespace {

constexpr const char* kDevice = " --device emu:QD517-1,fast";

QJsonObject Document(const CtlRun& r) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out;
  EXPECT_TRUE(doc.isObject()) << r.out;
  return doc.object();
}

TEST(CliJson, ConfigurationFieldsAsShowNamesThemWithNumbersAsNumbers) {
  TempDir dir;
  const std::string file = dir.path() + "/d.qd5";
  ASSERT_EQ(Ctl(dir, "read --out " + file + kDevice).exitCode, 0);
  const CtlRun shown = Ctl(dir, "show --json " + file);
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  const QJsonObject o = Document(shown);
  // Every field show prints, under its name, and nothing else.
  const CtlRun text = Ctl(dir, "show " + file);
  int fields = 0;
  for (std::size_t at = 0; at < text.out.size(); at = text.out.find('\n', at) + 1) {
    const std::string name = text.out.substr(at, text.out.find(" =", at) - at);
    EXPECT_TRUE(o.contains(QString::fromStdString(name))) << name;
    ++fields;
  }
  EXPECT_EQ(o.size(), fields);
  EXPECT_TRUE(o["MaxInp"].isDouble());
  EXPECT_EQ(o["MaxInp"].toDouble(), 20.0);
  EXPECT_EQ(o["EnergDel"].toDouble(), 0.2) << "the float's shortest decimal";
  EXPECT_EQ(o["TripType"].toInt(), 2);
  EXPECT_TRUE(o["Tag"].isString());
  ASSERT_TRUE(o["LinTable"].isArray());
  EXPECT_TRUE(o["LinTable"].toArray().first().isDouble());
  // read --json has the same fields; the file keeps fewer decimals of some.
  const CtlRun read = Ctl(dir, std::string("read --json") + kDevice);
  EXPECT_EQ(read.exitCode, 0) << read.err;
  const QJsonObject received = Document(read);
  EXPECT_EQ(received.keys(), o.keys());
  EXPECT_EQ(received["MaxInp"].toDouble(), 20.0);
  EXPECT_EQ(received["LinTable"], o["LinTable"]);
  EXPECT_EQ(Ctl(dir, "read --json --out x.qd5" + std::string(kDevice)).exitCode, 2);
}

TEST(CliJson, WordsAndMeasuredValue) {
  TempDir dir;
  const QJsonObject words = Document(Ctl(dir, std::string("words 16 4 --json") + kDevice));
  EXPECT_EQ(words["first"].toInt(), 16);
  const QJsonArray values = words["words"].toArray();
  ASSERT_EQ(values.size(), 4);
  EXPECT_EQ(values[0].toInt(), 0x8000);
  EXPECT_EQ(values[1].toInt(), 10000);
  EXPECT_EQ(values[2].toInt(), 20000);

  const QJsonObject m = Document(Ctl(dir, std::string("measure-once --json") + kDevice));
  EXPECT_TRUE(m["value"].isDouble());
  EXPECT_EQ(m["unit"].toString(), QStringLiteral("mA"));
  EXPECT_EQ(m["decimals"].toInt(), 3);
}

TEST(CliPorts, ListsTheTableThenThePresentPortsOneALine) {
  TempDir dir;
  const CtlRun r = Ctl(dir, "ports");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.rfind("COM1    /dev/ttyS0\nCOM2    /dev/ttyS1\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nCOM16   /dev/ttyS15\n"), std::string::npos);
  const QJsonObject o = Document(Ctl(dir, "ports --json"));
  ASSERT_EQ(o["table"].toArray().size(), 16);
  EXPECT_EQ(o["table"].toArray()[0].toObject()["device"].toString(), QStringLiteral("/dev/ttyS0"));
  // As many present ports as lines after the table.
  const auto lines = std::count(r.out.begin(), r.out.end(), '\n');
  EXPECT_EQ(o["present"].toArray().size(), lines - 16);
  EXPECT_EQ(Ctl(dir, "ports --device /dev/ttyS0").exitCode, 2) << "lists, opens nothing";
}

// A pseudo-terminal is no port the system lists, so the present port is
// given here as the system would give an adapter.
TEST(CliPorts, ListingNamesWhatEachEntryOpensAndThePresentPorts) {
  kommun::PortTable table;
  table.SetOverride(2, "emu:QD517-1");
  table.SetOverride(3, "/dev/ttyUSB0");
  table.SetOverride(4, "tcp://10.0.0.7:4001");
  table.SetOverride(5, "rfc2217://[::1]:950");
  table.SetOverride(6, "tcp://box");
  const runtime::PresentPort adapter{
      "/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI",
      "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"};
  const runtime::PresentPort bare{"/dev/pts/7", "", "", "", ""};
  const auto lines =
      runtime::PortListing(kommun::PortDevices(table), {adapter, bare}, "demo device");
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "COM1    /dev/ttyS0");
  EXPECT_EQ(lines[1], "COM2    demo device (emu:QD517-1)");
  EXPECT_EQ(lines[2], "COM3    /dev/ttyUSB0");
  EXPECT_EQ(lines[3],
            "COM4    tcp://10.0.0.7:4001  network port: raw TCP to 10.0.0.7, TCP port 4001");
  EXPECT_EQ(lines[4],
            "COM5    rfc2217://[::1]:950  network port: Telnet with RFC 2217 to ::1, TCP port 950, "
            "line set to 1200 baud 8N1");
  EXPECT_EQ(lines[5],
            "COM6    tcp://box  network port: not a network port entry (tcp://HOST:PORT)");
  EXPECT_EQ(lines[15], "COM16   /dev/ttyS15");
  EXPECT_EQ(lines[16],
            "present  /dev/ttyUSB0  FT232R USB UART, FTDI, A50285BI, "
            "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
  EXPECT_EQ(lines[17], "present  /dev/pts/7");
  // What the table keeps for a present port: the name that outlives re-plugging.
  EXPECT_EQ(runtime::StableName(adapter), adapter.byId);
  EXPECT_EQ(runtime::StableName(bare), "/dev/pts/7");
  EXPECT_TRUE(runtime::EntryOf(kommun::PortDevice(table, 2)).demo);
  EXPECT_FALSE(runtime::EntryOf(kommun::PortDevice(table, 3)).demo);
  EXPECT_TRUE(runtime::EntryOf(kommun::PortDevice(table, 4)).network);
  EXPECT_FALSE(runtime::EntryOf(kommun::PortDevice(table, 4)).demo);
  EXPECT_FALSE(runtime::EntryOf(kommun::PortDevice(table, 3)).network);
  table = {};
}

// The mapped network ports as qd517ctl ports shows them from qd500.ini,
// with their server in the JSON document; nothing is connected to list them.
TEST(CliPorts, NetworkPortsOfTheSettingsAreListedWithTheirServer) {
  TempDir dir;
  // The tool reads qd500.ini beside itself: a copy of its own gets this
  // test's file.
  const std::string ctl = dir.path() + "/qd517ctl";
  std::filesystem::copy_file(QD_BIN_DIR "/qd517ctl", ctl);
  std::ofstream(dir.path() + "/qd500.ini", std::ios::binary)
      << "[Interface]\r\nCOM = 2\r\n\r\n[Ports]\r\nCOM2 = rfc2217://127.0.0.1:9\r\n"
         "COM7 = tcp://plant-box.local:4001\r\n";
  const CtlRun r = Shell(dir, "'" + ctl + "' ports");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\nCOM2    rfc2217://127.0.0.1:9  network port: Telnet with RFC 2217 to "
                       "127.0.0.1, TCP port 9, line set to 1200 baud 8N1\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\nCOM7    tcp://plant-box.local:4001  network port: raw TCP to "
                       "plant-box.local, TCP port 4001\n"),
            std::string::npos)
      << r.out;
  const QJsonArray table = Document(Shell(dir, "'" + ctl + "' ports --json"))["table"].toArray();
  ASSERT_EQ(table.size(), 16);
  const QJsonObject seven = table[6].toObject()["network"].toObject();
  EXPECT_EQ(seven["kind"].toString(), QStringLiteral("raw"));
  EXPECT_EQ(seven["host"].toString(), QStringLiteral("plant-box.local"));
  EXPECT_EQ(seven["port"].toInt(), 4001);
  EXPECT_EQ(table[1].toObject()["network"].toObject()["kind"].toString(),
            QStringLiteral("rfc2217"));
  EXPECT_FALSE(table[0].toObject().contains("network"));
}

}  // namespace
}  // namespace linktest
