// A damaged language file: refused like a missing one, so the window is
// built with the resource file's own texts, and the program runs on; the
// other languages still switch as before.
#include <QFile>
#include <cstdint>
#include <string>

#include "files/settings.h"
#include "runtime/resource_check.h"
#include "shell/language_ui.h"
#include "shell/ui/language_fixture.h"
#include "support/session.h"

using namespace ids;

namespace langtest {
namespace {

namespace ui = runtime::ui;

constexpr const char* kSourceTitle = "– QD517 configuration and service";

// The window title ends with the program's name and the form's title.
::testing::AssertionResult TitleEndsWith(const std::string& end) {
  std::string title;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_TITLE, &title);
  const std::string want = "QD500nova " + end;
  if (title.size() >= want.size() &&
      title.compare(title.size() - want.size(), want.size(), want) == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "title \"" << title << "\" does not end with \"" << want << "\"";
}

std::uint32_t Be32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// Where a block's bytes begin and how many there are, found by walking the
// file's blocks (tag, 32-bit length, bytes) after its 16-byte magic.
struct Span {
  std::size_t at = 0, size = 0;
};
Span FindBlock(const std::string& file, unsigned char tag) {
  for (std::size_t at = 16; at + 5 <= file.size();) {
    const std::uint32_t length = Be32(file, at + 1);
    if (static_cast<unsigned char>(file[at]) == tag) return {at + 5, length};
    at += 5 + length;
  }
  return {};
}

struct Flip {
  const char* name;
  unsigned char block;  // 0x42 the hash table, 0x69 the messages
  unsigned char field;  // 0: offset counts from the block's start; else from
                        // that field of the first message (3 translation, 8 comment)
  std::size_t offset;
  int bit;
};

void PrintTo(const Flip& f, std::ostream* os) {
  *os << f.name;
}

// Single-bit flips that made the look-up of the texts read far outside the
// file and end the program with a segmentation fault on every start.
constexpr Flip kFlips[] = {
    // A message offset of the hash table no longer at a message's start.
    {"HashOffsetMisaligned", 0x42, 0, 4 * 8 + 7, 2},
    // The first translation's length beyond two gigabytes.
    {"TranslationLengthHuge", 0x69, 3, 1, 7},
    // The first message's comment as long.
    {"CommentLengthHuge", 0x69, 8, 1, 7},
};

// Where a field of the first message starts: fields are a tag, a 32-bit
// length and the bytes, up to the end tag 1.
std::size_t FieldAt(const std::string& file, Span messages, unsigned char field) {
  for (std::size_t at = messages.at; at + 5 <= messages.at + messages.size;) {
    const auto tag = static_cast<unsigned char>(file[at]);
    if (tag == field || tag == 1) return tag == field ? at : 0;
    at += 5 + Be32(file, at + 1);
  }
  return 0;
}

std::string Flipped(const std::string& file, const Flip& f) {
  const Span block = FindBlock(file, f.block);
  std::string out = file;
  const std::size_t base = f.field ? FieldAt(file, block, f.field) : block.at;
  if (block.size == 0 || base == 0) return out;
  const std::size_t at = base + f.offset;
  out[at] = static_cast<char>(out[at] ^ (1 << f.bit));
  return out;
}

class DamagedLanguageFile : public LanguageTest, public ::testing::WithParamInterface<Flip> {
 protected:
  std::string Real(const char* lwl) {
    return shelltest::ReadFile(std::string(QD_BIN_DIR "/") + lwl);
  }
  void Damage(const char* lwl) {
    const std::string damaged = Flipped(Real(lwl), GetParam());
    ASSERT_NE(damaged, Real(lwl));
    ASSERT_FALSE(runtime::LanguageFileIsSound(damaged));
    shelltest::WriteFile(File(lwl), damaged);
  }
};

TEST_P(DamagedLanguageFile, EnglishAtStartUpGivesTheSourceTextsAndTheProgramRunsOn) {
  Damage("QD500eng.lwl");
  ASSERT_EQ(Start(), 0);
  EXPECT_TRUE(TitleEndsWith(kSourceTitle));
  std::string label;
  ui::GetCtrlAttribute(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR, ui::ATTR_LABEL_TEXT,
                       &label);
  EXPECT_EQ(label, "&Edit characteristic…");
  EXPECT_TRUE(generic_.empty());  // as with a missing file: no popup

  // The sound French file still works, and back to the damaged English one.
  Choose(MENUBAR_FRENCH);
  EXPECT_TRUE(TitleEndsWith(Translated(kLanguages[2], "BKGND", kSourceTitle)));
  Choose(MENUBAR_ENGLISH);
  EXPECT_TRUE(TitleEndsWith(kSourceTitle));
  EXPECT_EQ(testsupport::Shell().LanguageFile, "QD500eng.lwl");
}

TEST_P(DamagedLanguageFile, FrenchChosenFromTheMenuGivesTheSourceTexts) {
  Damage("QD500fra.lwl");
  ASSERT_EQ(Start(), 0);
  Choose(MENUBAR_FRENCH);
  EXPECT_EQ(testsupport::TheSession().language, 2);
  EXPECT_TRUE(TitleEndsWith(kSourceTitle));
  int checked = 0;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, MENUBAR_FRENCH, ui::ATTR_CHECKED,
                          &checked);
  EXPECT_EQ(checked, 1);
  Choose(MENUBAR_GERMAN);
  EXPECT_TRUE(TitleEndsWith(Translated(kLanguages[0], "BKGND", kSourceTitle)));
}

INSTANTIATE_TEST_SUITE_P(Flips, DamagedLanguageFile, ::testing::ValuesIn(kFlips),
                         shelltest::NameOf());

TEST(LanguageFilesCheck, TheBuiltLanguageFilesPassTheCheck) {
  for (const Lang& l : kLanguages) {
    QFile f(QStringLiteral(QD_BIN_DIR "/") + QString::fromLatin1(l.lwl));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << l.lwl;
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(runtime::LanguageFileIsSound(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        << l.lwl;
  }
}

}  // namespace
}  // namespace langtest
