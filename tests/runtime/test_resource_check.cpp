// The language file check: a translation file is built here as lrelease
// lays one out, then damaged; whatever the check lets through, Qt's
// translator must look every text up without reading outside the file (the
// sanitizer build catches a stray read).
#include <gtest/gtest.h>

#include <QTranslator>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/resource_check.h"

namespace {

struct Message {
  const char* context;
  const char* source;
  const char* translation;  // ASCII, stored as UTF-16
};

const Message kMessages[] = {
    {"MAIN", "Trip point", "Schaltpunkt"},
    {"MAIN", "Hysteresis", "Hysterese"},
    {"MENUBAR", "&File", "&Datei"},
    {"ERRORBOX", "The file cannot be opened.", "Die Datei kann nicht geoeffnet werden."},
};

void Put32(std::string& s, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
}

// Qt's hash of a source text (and its empty comment).
std::uint32_t ElfHash(const char* text) {
  std::uint32_t h = 0;
  for (const auto* k = reinterpret_cast<const unsigned char*>(text); *k; ++k) {
    h = (h << 4) + *k;
    if (const std::uint32_t g = h & 0xf0000000u) {
      h ^= g >> 24;
      h &= ~g;
    }
  }
  return h ? h : 1;
}

void Block(std::string& file, unsigned char tag, const std::string& bytes) {
  file += static_cast<char>(tag);
  Put32(file, static_cast<std::uint32_t>(bytes.size()));
  file += bytes;
}

std::string Field(unsigned char tag, const std::string& bytes) {
  std::string f(1, static_cast<char>(tag));
  Put32(f, static_cast<std::uint32_t>(bytes.size()));
  return f + bytes;
}

std::string Utf16(const char* ascii) {
  std::string s;
  for (const char* c = ascii; *c; ++c) s += '\0', s += *c;
  return s;
}

// Magic, language, hashes (sorted), messages, numerus rules: the blocks
// and order lrelease writes.
std::string BuildLanguageFile() {
  const unsigned char magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                   0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
  std::string messages;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> hashes;
  for (const Message& m : kMessages) {
    hashes.emplace_back(ElfHash(m.source), static_cast<std::uint32_t>(messages.size()));
    messages += Field(3, Utf16(m.translation)) + Field(6, m.source) + Field(7, m.context) + '\1';
  }
  std::sort(hashes.begin(), hashes.end());
  std::string table;
  for (auto [h, off] : hashes) Put32(table, h), Put32(table, off);
  std::string file(reinterpret_cast<const char*>(magic), sizeof magic);
  Block(file, 0xa7, "de_DE");
  Block(file, 0x42, table);
  Block(file, 0x69, messages);
  Block(file, 0x88, std::string("\x01\x01", 2));
  return file;
}

// Loads the file when the check accepts it and looks every text up.
std::vector<std::string> LookUpAll(const std::string& file) {
  std::vector<std::string> out;
  if (!runtime::LanguageFileIsSound(file)) return out;
  QTranslator t;
  if (!t.load(reinterpret_cast<const uchar*>(file.data()), static_cast<int>(file.size())))
    return out;
  for (const Message& m : kMessages) out.push_back(t.translate(m.context, m.source).toStdString());
  return out;
}

TEST(LanguageFileCheck, AcceptsTheFileAsLreleaseWritesItAndTranslatesThrough) {
  const std::string file = BuildLanguageFile();
  ASSERT_TRUE(runtime::LanguageFileIsSound(file));
  const std::vector<std::string> texts = LookUpAll(file);
  ASSERT_EQ(texts.size(), std::size(kMessages));
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], kMessages[i].translation);
}

// Offsets into the built file: the hash block's data starts after the magic
// (16), the language block (5 + 5) and its own tag and length (5).
constexpr std::size_t kHashData = 16 + 10 + 5;

struct Damage {
  const char* name;
  std::size_t at;  // byte offset into the file
  bool fromEnd;    // at counts back from the file's end
  unsigned char xorMask;
};

class DamagedLanguageFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedLanguageFile, IsRefused) {
  std::string file = BuildLanguageFile();
  const Damage& d = GetParam();
  const std::size_t at = d.fromEnd ? file.size() - d.at : d.at;
  file[at] = static_cast<char>(file[at] ^ d.xorMask);
  EXPECT_FALSE(runtime::LanguageFileIsSound(file));
}

// The message block begins after four hash entries and its own header.
constexpr std::size_t kMessageData = kHashData + 4 * 8 + 5;

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLanguageFile,
    ::testing::Values(Damage{"Magic", 3, false, 0x01},
                      // The first hash entry's message offset points past the messages.
                      Damage{"HashOffsetOutside", kHashData + 4, false, 0x80},
                      // The hash block's length is no longer a whole number of entries.
                      Damage{"HashBlockLength", kHashData - 1, false, 0x01},
                      // A translation's length reaches beyond the file (Qt copies that
                      // many bytes), or is odd (half a UTF-16 character).
                      Damage{"TranslationLengthHuge", kMessageData + 1, false, 0x80},
                      Damage{"TranslationLengthOdd", kMessageData + 4, false, 0x01},
                      // The first message's field tag becomes one Qt does not know.
                      Damage{"UnknownFieldTag", kMessageData, false, 0x40},
                      // The numerus rules lose their operand or get a bad operator.
                      Damage{"NumerusOperator", 2, true, 0x80},
                      // The last block's length runs past the end of the file.
                      Damage{"LastBlockLength", 3, true, 0x10}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(LanguageFileCheck, RefusesAFileThatNamesAnotherFileToLoad) {
  std::string file = BuildLanguageFile();
  std::string dependency;
  Put32(dependency, 8);  // a QDataStream string: length in bytes, UTF-16
  dependency += Utf16("/tmp");
  Block(file, 0x96, dependency);
  EXPECT_FALSE(runtime::LanguageFileIsSound(file));
}

// Every single-bit flip of the file: the check refuses it, or Qt looks all
// texts up inside the file. Under the sanitizers a read outside fails here.
TEST(LanguageFileCheck, EverySingleBitFlipIsRefusedOrReadSafely) {
  const std::string original = BuildLanguageFile();
  int refused = 0;
  for (std::size_t at = 0; at < original.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string file = original;
      file[at] = static_cast<char>(file[at] ^ (1 << bit));
      if (!runtime::LanguageFileIsSound(file)) ++refused;
      (void)LookUpAll(file);
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(LanguageFileCheck, RefusesEmptyAndTruncatedFiles) {
  const std::string file = BuildLanguageFile();
  EXPECT_FALSE(runtime::LanguageFileIsSound(""));
  EXPECT_FALSE(runtime::LanguageFileIsSound(file.substr(0, 15)));
  // Cut inside the message block: its length now runs past the end.
  EXPECT_FALSE(runtime::LanguageFileIsSound(file.substr(0, kMessageData + 10)));
}

}  // namespace

// --- resource files -----------------------------------------------------------------

namespace {

void Put16(std::string& s, unsigned v) {
  s += static_cast<char>((v >> 8) & 0xff);
  s += static_cast<char>(v & 0xff);
}

// A resource file of format 3 holding one file named `name` with the
// given node flags (1 zlib, 4 zstd) and stored bytes.
std::string BuildNamedResource(unsigned flags, const std::string& payload,
                               const std::string& name) {
  std::string names;
  Put16(names, static_cast<unsigned>(name.size()));
  Put32(names, 0x61);  // the name's hash; Qt only compares it
  for (const char c : name) Put16(names, static_cast<unsigned char>(c));
  std::string data;
  Put32(data, static_cast<std::uint32_t>(payload.size()));
  data += payload;
  const std::uint32_t namesAt = 24, dataAt = namesAt + static_cast<std::uint32_t>(names.size());
  const std::uint32_t treeAt = dataAt + static_cast<std::uint32_t>(data.size());
  std::string file = "qres";
  Put32(file, 3);
  Put32(file, treeAt);
  Put32(file, dataAt);
  Put32(file, namesAt);
  Put32(file, 0);
  file += names + data;
  // The root: a directory of one child, node 1.
  Put32(file, 0), Put16(file, 0x02), Put32(file, 1), Put32(file, 1), file += std::string(8, '\0');
  // The file: name, flags, country and language, data offset, time.
  Put32(file, 0), Put16(file, flags), Put32(file, 0), Put32(file, 0), file += std::string(8, '\0');
  return file;
}

// The same with the file named "a", or nameLength times "a".
std::string BuildResource(unsigned flags, const std::string& payload, unsigned nameLength = 1) {
  return BuildNamedResource(flags, payload, std::string(nameLength, 'a'));
}

// A zstd frame header that names its content size in eight bytes.
std::string ZstdClaiming(std::uint64_t size) {
  std::string f("\x28\xb5\x2f\xfd\xe0", 5);  // magic, single segment, 8-byte size
  for (int i = 0; i < 8; ++i) f += static_cast<char>((size >> (8 * i)) & 0xff);
  return f + std::string(16, '\0');
}

std::string ZlibClaiming(std::uint32_t size) {
  std::string f;
  Put32(f, size);
  return f + "\x78\x9c" + std::string(8, '\0');
}

}  // namespace

TEST(ResourceFileCheck, PlainAndSmallCompressedEntriesPass) {
  EXPECT_TRUE(runtime::ResourceFileIsSound(BuildResource(0, "<ui/>")));
  EXPECT_TRUE(runtime::ResourceFileIsSound(BuildResource(4, ZstdClaiming(3000))));
  EXPECT_TRUE(runtime::ResourceFileIsSound(BuildResource(1, ZlibClaiming(3000))));
}

// Qt allocates the unpacked size a compressed entry claims before it
// unpacks it: a damaged size would have the program ask for gigabytes.
TEST(ResourceFileCheck, RefusesCompressedEntriesThatClaimGigabytes) {
  EXPECT_FALSE(runtime::ResourceFileIsSound(BuildResource(4, ZstdClaiming(8ull << 30))));
  EXPECT_FALSE(runtime::ResourceFileIsSound(BuildResource(1, ZlibClaiming(0xfffffff0u))));
  // A zstd frame that does not say its size, or is no zstd frame at all.
  std::string unknown = ZstdClaiming(100);
  unknown[4] = 0x00;  // no size field, not a single segment
  EXPECT_FALSE(runtime::ResourceFileIsSound(BuildResource(4, unknown)));
  EXPECT_FALSE(runtime::ResourceFileIsSound(BuildResource(4, "<ui/>")));
}

TEST(ResourceFileCheck, RefusesOffsetsOutsideTheFile) {
  std::string file = BuildResource(0, "<ui/>");
  EXPECT_FALSE(runtime::ResourceFileIsSound(file.substr(0, file.size() - 1)));
  file[8] = '\x7f';  // the tree beyond the end
  EXPECT_FALSE(runtime::ResourceFileIsSound(file));
  EXPECT_FALSE(runtime::ResourceFileIsSound("qres"));
}

// Names longer than any of ours could make the paths built from them grow
// without bound.
TEST(ResourceFileCheck, RefusesOverlongNames) {
  EXPECT_TRUE(runtime::ResourceFileIsSound(BuildResource(0, "<ui/>", 255)));
  EXPECT_FALSE(runtime::ResourceFileIsSound(BuildResource(0, "<ui/>", 256)));
}

// Qt makes a file's path of the folder's path, a slash and the name: a name
// that is empty, a dot or two, or holds a slash names a folder instead, and
// listing the folders would go round it for ever.
TEST(ResourceFileCheck, RefusesNamesThatAreNoFileName) {
  for (const char* name : {"a.ui", ".a", "a..", "..."})
    EXPECT_TRUE(runtime::ResourceFileIsSound(BuildNamedResource(0, "<ui/>", name))) << name;
  const std::vector<std::string> refused{"", ".", "..", "a/b", "/", "a\\b", std::string("a\0b", 3)};
  for (const std::string& name : refused)
    EXPECT_FALSE(runtime::ResourceFileIsSound(BuildNamedResource(0, "<ui/>", name))) << name;
}

// Folders within folders, `depth` deep, holding one file at the bottom.
static std::string BuildFolderChain(unsigned depth) {
  std::string names;
  Put16(names, 1);
  Put32(names, 0x61);
  Put16(names, 'a');
  std::string data;
  Put32(data, 5);
  data += "<ui/>";
  const std::uint32_t namesAt = 24, dataAt = namesAt + static_cast<std::uint32_t>(names.size());
  const std::uint32_t treeAt = dataAt + static_cast<std::uint32_t>(data.size());
  std::string file = "qres";
  Put32(file, 3), Put32(file, treeAt), Put32(file, dataAt), Put32(file, namesAt), Put32(file, 0);
  file += names + data;
  for (unsigned node = 0; node < depth; ++node) {  // each folder holds the next node
    Put32(file, 0), Put16(file, 0x02), Put32(file, 1), Put32(file, node + 1);
    file += std::string(8, '\0');
  }
  Put32(file, 0), Put16(file, 0), Put32(file, 0), Put32(file, 0), file += std::string(8, '\0');
  return file;
}

TEST(ResourceFileCheck, RefusesFoldersNestedBeyondAnyOfOurs) {
  EXPECT_TRUE(runtime::ResourceFileIsSound(BuildFolderChain(3)));
  EXPECT_TRUE(runtime::ResourceFileIsSound(BuildFolderChain(16)));
  EXPECT_FALSE(runtime::ResourceFileIsSound(BuildFolderChain(17)));
}
