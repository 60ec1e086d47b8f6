#include "cli/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/records.h"

namespace cli {

double JsonNumber(float v) {
  char text[32];
  // to_chars adds no terminator, so one byte of the buffer is held back for the '\0' that strtod
  // needs.
  const auto [end, ec] = std::to_chars(text, text + sizeof text - 1, v);
  if (ec != std::errc()) return static_cast<double>(v);
  *end = '\0';
  return std::strtod(text, nullptr);
}

QJsonObject RecordJson(const model::Konfig& r) {
  QJsonObject o;
  struct Writer final : RecordVisitor {
    explicit Writer(QJsonObject& out) : o(out) {}
    void Int(const char* name, int v) override { o.insert(QLatin1String(name), v); }
    void Float(const char* name, float v) override { o.insert(QLatin1String(name), JsonNumber(v)); }
    void Text(const char* name, const std::string& v) override {
      o.insert(QLatin1String(name),
               QString::fromLatin1(v.data(), static_cast<qsizetype>(v.size())));
    }
    void Table(const char* name, const float* v, int n) override {
      QJsonArray a;
      for (int i = 0; i < n; ++i) a.append(JsonNumber(v[i]));
      o.insert(QLatin1String(name), a);
    }
    QJsonObject& o;
  } writer(o);
  // A real line feed can be passed here because JSON escapes it inside a string.
  VisitRecord(r, '\n', writer);
  return o;
}

bool PrintJson(const QJsonObject& document) {
  const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
  errno = 0;
  const bool written = std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()),
                                   stdout) == static_cast<std::size_t>(text.size());
  int why = errno;
  const bool flushed = std::fflush(stdout) == 0;
  if (why == 0) why = errno;
  if (written && flushed) return true;
  std::fprintf(stderr, "qd517ctl: standard output could not be written: %s\n",
               why != 0 ? std::strerror(why) : "the write failed");
  return false;
}

}  // namespace cli
