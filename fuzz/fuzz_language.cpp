// Whatever language file the check accepts, Qt's translator looks texts up
// in it without reading outside the file: every text of our forms, as the
// program asks for them when it builds its panels.
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/resource_check.h"

namespace {

using Texts = std::vector<std::pair<QByteArray, QByteArray>>;  // context, source

Texts FormTexts() {
  Texts texts;
  QFile f(QStringLiteral(QD_SOURCE_DIR "/resources/lang/QD500_eng.ts"));
  if (!f.open(QIODevice::ReadOnly)) return {{"MAIN", "Trip point"}, {"MENUBAR", "&File"}};
  QXmlStreamReader xml(&f);
  QByteArray context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText().toUtf8();
    if (xml.name() == QLatin1String("source"))
      texts.emplace_back(context, xml.readElementText().toUtf8());
  }
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Texts texts = FormTexts();
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  if (!runtime::LanguageFileIsSound(file)) return 0;
  QTranslator t;
  if (!t.load(data, static_cast<int>(size))) return 0;
  for (const auto& [context, source] : texts) (void)t.translate(context, source).size();
  (void)t.translate("MAIN", "Trip point", "a comment").size();
  return 0;
}
