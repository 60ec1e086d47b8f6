// Reading measurement files back: what the recorder writes comes back
// sample by sample, and files from elsewhere are taken without harm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "measure/measfile.h"
#include "measure/recording.h"
#include "model/konfig.h"
#include "model/pacascii.h"

namespace {

// Gives each test a directory of its own, named after process and test, so that test programs
// running side by side do not overwrite each other's files. TearDown deletes it with all it holds.
class RecordingFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("qd-recfile-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  // A file as the recorder writes it: header, then the given samples.
  std::string Record(const char* tripText, const std::vector<std::pair<float, const char*>>& s) {
    model::Konfig cfg;
    // Packing puts four characters into three bytes, so the text buffer needs bytes / 3 * 4
    // characters and one more for the closing zero; 24 bytes would take 33. The initialiser fills
    // the rest with zeros.
    char descr[model::kDescrBytes / 3 * 4 + 1] = "PUMP 3\nINLET";
    model::PackASCII(cfg.Descr, descr, model::kDescrBytes, 0);
    char tag[model::kTagBytes / 3 * 4 + 1] = "FT-101";
    model::PackASCII(cfg.Tag, tag, model::kTagBytes, 0);
    const std::string path = Path("run.dat");
    int h = measure::OpenMeasFile(path);
    // The checks in here are EXPECT, because ASSERT returns without a value and cannot be used in
    // a function that returns a string.
    EXPECT_GE(h, 0);
    // The header holds a pointer to cfg, which therefore has to live until the header is written.
    // A null tripText means a run without trip state.
    measure::MeasHeader header{&cfg, "mA", 0.5f, "05.03.2024", tripText};
    EXPECT_TRUE(measure::WriteMeasHeader(h, header));
    for (size_t k = 0; k < s.size(); ++k) {
      char time[measure::kTimeSize];
      // Sample k lies k * 0.5 s after 10:59:59, so samples 0 and 1 still show that second while 2
      // and 3 show 11:00:00. This takes the clock across a full hour.
      measure::SampleTime(10, 59, 59, static_cast<float>(k) * 0.5f, time);
      // Odd samples carry the on text and even ones "Not tripped"; without a tripText no sample
      // has a trip field.
      const char* trip = tripText ? (k % 2 ? tripText : "Not tripped") : nullptr;
      EXPECT_TRUE(
          measure::WriteMeasLine(h, measure::MeasDataLine(time, s[k].first, trip, s[k].second)));
    }
    // Closed before the path is handed out, so that the loader finds the finished file.
    measure::CloseMeasFile(h);
    return path;
  }
  std::filesystem::path dir_;
};

// The four samples cover a plain value, one that needs rounding, a failed reading and a negative
// value.
TEST_F(RecordingFile, WhatTheRecorderWritesComesBack) {
  const std::string path =
      Record("Tripped", {{4.0f, "OK"}, {12.345f, "OK"}, {12.345f, "--"}, {-1234.5f, "OK"}});
  measure::Recording r;
  ASSERT_EQ(measure::LoadRecording(path, r), measure::RecordingResult::Ok);
  EXPECT_EQ(r.descriptor, "PUMP 3\nINLET");
  EXPECT_EQ(r.tag, "FT-101");
  EXPECT_EQ(r.range, "4.00 <->   20.00 [mA]");
  EXPECT_EQ(r.unit, "mA");
  EXPECT_EQ(r.date, "05.03.2024");
  EXPECT_TRUE(r.hasTrip);
  EXPECT_EQ(r.onText, "Tripped");
  EXPECT_DOUBLE_EQ(r.interval, 0.5);
  EXPECT_EQ(r.skippedLines, 0);
  ASSERT_EQ(r.samples.size(), 4u);
  EXPECT_EQ(r.samples[0].time, "10:59:59");
  EXPECT_EQ(r.samples[2].time, "11:00:00");
  // The seconds come from the interval, 3 * 0.5, and so are finer than the time text, which shows
  // whole seconds only.
  EXPECT_DOUBLE_EQ(r.samples[3].seconds, 1.5);
  EXPECT_TRUE(r.samples[1].ok);
  // The file holds two decimals. The float nearest to 12.345 lies slightly above it, so it is
  // written as 12.35.
  EXPECT_DOUBLE_EQ(r.samples[1].value, 12.35);
  EXPECT_EQ(r.samples[1].trip, 1);
  EXPECT_EQ(r.samples[0].trip, 0);
  // The status "--" marks a failed reading. Its trip is -1, neither on nor off, and in the CSV
  // both value and trip stay empty although the row keeps its time and unit.
  EXPECT_FALSE(r.samples[2].ok);
  EXPECT_EQ(r.samples[2].trip, -1);
  EXPECT_EQ(measure::RecordingCsv(r),
            "time,value,unit,trip\n"
            "10:59:59,4.00,mA,0\n"
            "10:59:59,12.35,mA,1\n"
            "11:00:00,,mA,\n"
            "11:00:00,-1234.50,mA,1\n");
}

// The trip column stays in the CSV even when the run has none, so every row has four fields and
// ends in a comma.
TEST_F(RecordingFile, RunWithoutTripStateHasEmptyTrips) {
  measure::Recording r;
  ASSERT_EQ(measure::LoadRecording(Record(nullptr, {{4.0f, "OK"}, {5.0f, "--"}}), r),
            measure::RecordingResult::Ok);
  EXPECT_FALSE(r.hasTrip);
  EXPECT_EQ(measure::RecordingCsv(r), "time,value,unit,trip\n10:59:59,4.00,mA,\n10:59:59,,mA,\n");
}

TEST_F(RecordingFile, FilesFromElsewhereAreTakenWithoutHarm) {
  // The five lines a recording has above its column heading: description, rule, tag, range and
  // interval. Cases add their own heading and samples to it.
  const std::string header =
      "X\r\n========================\r\nTAG: T\r\n 1 <-> 2 [V]\r\n   1.00 [s]\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    measure::RecordingResult result;
    size_t samples;
    int skipped;
  };
  // A file without these lines and a column heading is no recording, but one without a single
  // usable sample still is. Of the bad lines, five are skipped: a value that is no number, two
  // lines lacking fields, 1e999, which overflows a double, and an unknown status. The binary case
  // gives its length of 10 because the text starts with a zero byte, where a plain C string would
  // end.
  const Case cases[] = {
      {"empty", "", measure::RecordingResult::NotARecording, 0, 0},
      {"no heading", header + "00:00:00,1.00,OK\r\n", measure::RecordingResult::NotARecording, 0,
       0},
      {"binary", std::string("\0\xff\x1b[2J,,,\n\n\r", 10), measure::RecordingResult::NotARecording,
       0, 0},
      {"heading alone", "01.01.2024,V,COM status\r\n", measure::RecordingResult::NotARecording, 0,
       0},
      {"bad lines skipped",
       header + "01.01.2024,V,COM status\r\n00:00:00,abc,OK\r\n,\r\nx\r\n"
                "00:00:01,1e999,OK\r\n00:00:02,  2.50,OK\r\n00:00:03,1,??\r\n",
       measure::RecordingResult::Ok, 1, 5},
      {"commas in the on text",
       header + "01.01.2024,V,on, really,COM status\r\n"
                "00:00:00,1.00,on, really,OK\r\n00:00:01,1.00,off,OK\r\n",
       measure::RecordingResult::Ok, 2, 0},
      {"overlong line",
       header + "01.01.2024,V,COM status\r\n" + std::string(100000, '7') + ",OK\r\n",
       measure::RecordingResult::Ok, 0, 1},
      {"bad interval", "X\n====\nTAG: T\nr\nnan [s]\n01.01.2024,V,COM status\n1,1,OK\n2,2,OK\n",
       measure::RecordingResult::Ok, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("hostile.dat");
    // The unnamed stream is closed at the end of this statement, so the bytes are on file before
    // the load. Binary mode keeps the line ends as the case has them.
    std::ofstream(path, std::ios::binary) << c.bytes;
    measure::Recording r;
    ASSERT_EQ(measure::LoadRecording(path, r), c.result);
    EXPECT_EQ(r.samples.size(), c.samples);
    EXPECT_EQ(r.skippedLines, c.skipped);
    // An interval of "nan" must not spread into the sample times.
    for (const auto& s : r.samples) EXPECT_TRUE(std::isfinite(s.seconds));
  }
  measure::Recording r;
  std::ofstream(Path("c.dat"), std::ios::binary)
      << header << "01.01.2024,V,on, really,COM status\r\n00:00:00,1.00,on, really,OK\r\n";
  ASSERT_EQ(measure::LoadRecording(Path("c.dat"), r), measure::RecordingResult::Ok);
  // The on text holds a comma itself, so the trip field has to be compared as a whole, "on,
  // really", and not cut at its first comma.
  EXPECT_EQ(r.samples.at(0).trip, 1);
  std::ofstream(Path("i.dat"), std::ios::binary)
      << "X\n====\nTAG: T\nr\nnan [s]\n01.01.2024,V,COM status\n1,1,OK\n2,2,OK\n";
  // The same r is loaded again, so sample 1 is the second of this file only if the load drops what
  // the file before left in r.
  ASSERT_EQ(measure::LoadRecording(Path("i.dat"), r), measure::RecordingResult::Ok);
  EXPECT_DOUBLE_EQ(r.samples.at(1).seconds, 1.0);  // counted in samples when the interval is lost
}

TEST_F(RecordingFile, OnlyRegularFilesAreRead) {
  measure::Recording r;
  EXPECT_EQ(measure::LoadRecording(Path("missing.dat"), r), measure::RecordingResult::CannotOpen);
  // Opening a FIFO to read normally waits for a writer, and none ever comes here, so a loader that
  // opened it that way would block the test.
  const std::string fifo = Path("fifo.dat");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(measure::LoadRecording(fifo, r), measure::RecordingResult::CannotOpen);  // no hang
  // For a directory the kind of failure is left open; it just must not load.
  EXPECT_NE(measure::LoadRecording(dir_.string(), r), measure::RecordingResult::Ok);
}

// Quotes and control characters of a hostile unit stay inside their field.
TEST_F(RecordingFile, CsvFieldsAreQuotedAndClean) {
  measure::Recording r;
  // The quote is doubled, the comma forces quotes around the field and the escape character is
  // dropped, while the printable "[31m" behind it stays.
  r.unit = "m\"A,\x1b[31m";
  measure::Sample s;
  s.time = "00:00:00";
  s.ok = true;
  // The CSV takes this text, not the number in value, which is left unset here. The trip is not
  // set either and comes out empty.
  s.valueText = "1.00";
  r.samples.push_back(s);
  EXPECT_EQ(measure::RecordingCsv(r), "time,value,unit,trip\n00:00:00,1.00,\"m\"\"A,[31m\",\n");
}

// The value axis takes the readings of the range and leaves out, counted,
// values no reading of that range can be.
TEST(RecordingScale, FarOffValuesAreCountedNotFitted) {
  struct Case {
    const char* what;
    std::string range;
    std::vector<double> values;  // NaN: a failed sample
    bool fitted;
    double low, high;
    int beyond;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {"all inside", "4.00 <-> 20.00 [mA]", {4, 8, 19.5}, true, 4, 19.5, 0},
      {"a little beyond the ends is a reading", "4.00 <-> 20.00 [mA]", {-11, 35}, true, -11, 35, 0},
      {"a damaged huge value", "4.00 <-> 20.00 [mA]", {4, 1e30, 8, -3e38}, true, 4, 8, 2},
      {"failed samples are no values", "4.00 <-> 20.00 [mA]", {nan, 5}, true, 5, 5, 0},
      {"inverse range", "20.00 <-> 4.00 [mA]", {10, 100}, true, 10, 10, 1},
      {"nothing inside: the range", "0.00 <-> 100.00 [%]", {1e9}, true, 0, 100, 1},
      {"no readable range: every value", "damaged", {1, 1e30}, false, 0, 0, 0},
      {"empty range", "5.00 <-> 5.00 [V]", {1, 1e30}, false, 0, 0, 0},
      {"range of infinities", "-inf <-> inf [V]", {1}, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    measure::Recording r;
    r.range = c.range;
    for (double v : c.values) {
      measure::Sample s;
      s.ok = !std::isnan(v);
      s.value = s.ok ? v : 0;
      r.samples.push_back(s);
    }
    const measure::ValueScale scale = measure::ChartScale(r);
    EXPECT_EQ(scale.fitted, c.fitted);
    EXPECT_EQ(scale.beyond, c.beyond);
    if (c.fitted) {
      EXPECT_DOUBLE_EQ(scale.low, c.low);
      EXPECT_DOUBLE_EQ(scale.high, c.high);
    }
  }
}

}  // namespace
