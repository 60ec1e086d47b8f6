#include "history/entry.h"

#include <QDateTime>
#include <QJsonValue>
#include <QStringList>
#include <QSysInfo>
#include <QTimeZone>
#include <QUuid>
#include <chrono>
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include "files/configfile.h"
#include "model/memmap.h"
#include "model/pacascii.h"
#include "runtime/texts_en.h"

namespace history {

namespace mem = model::mem;

namespace {

qint64 MsOf(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

QString Unpacked(const unsigned char* packed, int bytes) {
  char text[model::kPackedMaxBytes * 4 / 3 + 2] = {};
  model::UnpackASCII(packed, text, bytes, 0);
  return QString::fromLatin1(text).trimmed();
}

// Packed text in words: the even byte low, the odd byte high.
QString TextOfWords(const model::DeviceWords& m, int first, int bytes) {
  unsigned char packed[model::kPackedMaxBytes] = {};
  for (int i = 0; i < bytes; ++i) {
    const uint16_t w = m.words[static_cast<std::size_t>(first + i / 2)];
    packed[i] = static_cast<unsigned char>(i % 2 == 0 ? w & 0xFF : w >> 8);
  }
  return Unpacked(packed, bytes);
}

bool Known(const model::DeviceWords& m, int first, int count) {
  for (int w = first; w < first + count; ++w)
    if (!m.known.test(static_cast<std::size_t>(w))) return false;
  return true;
}

std::optional<StoredState> StateOf(const model::DeviceState& s, const runtime::DateTime& when) {
  if (!s.hasConfig && s.memory.known.none()) return std::nullopt;
  StoredState out;
  if (s.hasConfig)
    out.configLine = QString::fromLatin1(
        files::DataLine(s.config, s.tripSupport,
                        runtime::texts_en::kRipple[model::SentRipple(s.config.RippleSuppr)], when));
  out.tripSupport = s.tripSupport;
  out.words = WordsText(s.memory);
  return out;
}

QString OsUser() {
  for (const char* name : {"USER", "USERNAME", "LOGNAME"}) {
    const QString v = qEnvironmentVariable(name);
    if (!v.isEmpty()) return v;
  }
#ifndef _WIN32
  if (const passwd* pw = ::getpwuid(::geteuid())) return QString::fromLocal8Bit(pw->pw_name);
#endif
  return QStringLiteral("unknown");
}

QJsonValue StateJson(const std::optional<StoredState>& s) {
  if (!s) return QJsonValue::Null;
  return QJsonObject{
      {"config", s->configLine}, {"trip_support", s->tripSupport}, {"words", s->words}};
}

std::optional<StoredState> StateFromJson(const QJsonValue& v) {
  if (!v.isObject()) return std::nullopt;
  const QJsonObject o = v.toObject();
  return StoredState{o.value("config").toString(), o.value("trip_support").toInt(1),
                     o.value("words").toString()};
}

}  // namespace

QString DeviceKey(const QString& tag, const QString& factoryWords) {
  if (tag.isEmpty() && factoryWords.isEmpty()) return {};
  return tag + QLatin1Char('|') + factoryWords;
}

QString WordsText(const model::DeviceWords& memory) {
  QStringList out;
  out.reserve(model::kEEWords);
  for (int w = 0; w < model::kEEWords; ++w)
    out << (memory.known.test(static_cast<std::size_t>(w))
                ? QStringLiteral("%1")
                      .arg(memory.words[static_cast<std::size_t>(w)], 4, 16, QLatin1Char('0'))
                      .toUpper()
                : QStringLiteral("-"));
  return out.join(QLatin1Char(' '));
}

model::DeviceWords WordsOf(const QString& text) {
  model::DeviceWords m;
  const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int w = 0; w < model::kEEWords && w < parts.size(); ++w) {
    bool ok = false;
    const uint v = parts[w].toUInt(&ok, 16);
    if (!ok || v > 0xFFFF) continue;
    m.words[static_cast<std::size_t>(w)] = static_cast<uint16_t>(v);
    m.known.set(static_cast<std::size_t>(w));
  }
  return m;
}

StoredEntry MakeEntry(const model::OperationEntry& entry, const QString& program) {
  StoredEntry e;
  e.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  e.kind = QString::fromLatin1(model::KindName(entry.kind));
  e.outcome = QString::fromLatin1(model::OutcomeName(entry.outcome));
  e.message = QString::fromStdString(entry.message);
  e.startedMs = MsOf(entry.started);
  e.durationMs = std::max<qint64>(0, MsOf(entry.ended) - e.startedMs);
  const QDateTime started = QDateTime::fromMSecsSinceEpoch(e.startedMs);
  e.utcOffsetS = started.offsetFromUtc();
  e.osUser = OsUser();
  e.host = QSysInfo::machineHostName();
  e.port = QString::fromStdString(entry.port);
  e.program = program;
  e.sourceFile = QString::fromStdString(entry.sourceFile);

  const QDate d = started.date();
  const QTime t = started.time();
  const runtime::DateTime when{
      static_cast<unsigned>(d.year()),   static_cast<unsigned>(d.month()),
      static_cast<unsigned>(d.day()),    static_cast<unsigned>(t.hour()),
      static_cast<unsigned>(t.minute()), static_cast<unsigned>(t.second())};
  e.found = StateOf(entry.asFound, when);
  e.left = StateOf(entry.asLeft, when);

  // The device as it leaves a write, as it was found by a read: a send that
  // gives a device a new tag files it under the new one, with the old tag in
  // its as-found state.
  const model::DeviceState& id =
      entry.asLeft.hasConfig || entry.asLeft.memory.known.any() ? entry.asLeft : entry.asFound;
  const model::DeviceState& factory =
      entry.asFound.memory.known.test(mem::DeviceOptions) ? entry.asFound : entry.asLeft;
  if (id.hasConfig) {
    e.tag = Unpacked(id.config.Tag, model::kTagBytes);
    e.descriptor = Unpacked(id.config.Descr, model::kDescrBytes);
  } else if (Known(id.memory, mem::TagWords, 3)) {
    e.tag = TextOfWords(id.memory, mem::TagWords, model::kTagBytes);
    if (Known(id.memory, mem::DescrWords, 18))
      e.descriptor = TextOfWords(id.memory, mem::DescrWords, model::kDescrBytes);
  }
  if (Known(factory.memory, mem::DeviceOptions, 4)) {
    QStringList words;
    for (int w = mem::DeviceOptions; w < mem::DeviceOptions + 4; ++w)
      words << QStringLiteral("%1")
                   .arg(factory.memory.words[static_cast<std::size_t>(w)], 4, 16, QLatin1Char('0'))
                   .toUpper();
    e.factoryWords = words.join(QLatin1Char(' '));
    e.deviceOptions = factory.memory.words[mem::DeviceOptions];
  }
  e.deviceKey = DeviceKey(e.tag, e.factoryWords);
  return e;
}

QJsonObject ToJson(const StoredEntry& e) {
  QJsonObject o{{"uuid", e.uuid},
                {"kind", e.kind},
                {"outcome", e.outcome},
                {"message", e.message},
                {"started_ms", e.startedMs},
                {"time", LocalTime(e)},
                {"utc_offset_s", e.utcOffsetS},
                {"duration_ms", e.durationMs},
                {"user", e.osUser},
                {"host", e.host},
                {"port", e.port},
                {"program", e.program},
                {"source_file", e.sourceFile},
                {"tag", e.tag},
                {"descriptor", e.descriptor},
                {"factory_words", e.factoryWords},
                {"device_options", e.deviceOptions},
                {"as_found", StateJson(e.found)},
                {"as_left", StateJson(e.left)}};
  if (e.id > 0) o.insert("id", e.id);
  return o;
}

bool FromJson(const QJsonObject& o, StoredEntry& e) {
  if (!o.value("uuid").isString() || !o.value("kind").isString()) return false;
  e.id = o.value("id").toInteger(0);
  e.uuid = o.value("uuid").toString();
  e.kind = o.value("kind").toString();
  e.outcome = o.value("outcome").toString();
  e.message = o.value("message").toString();
  e.startedMs = o.value("started_ms").toInteger();
  e.utcOffsetS = o.value("utc_offset_s").toInt();
  e.durationMs = o.value("duration_ms").toInteger();
  e.osUser = o.value("user").toString();
  e.host = o.value("host").toString();
  e.port = o.value("port").toString();
  e.program = o.value("program").toString();
  e.sourceFile = o.value("source_file").toString();
  e.tag = o.value("tag").toString();
  e.descriptor = o.value("descriptor").toString();
  e.factoryWords = o.value("factory_words").toString();
  e.deviceOptions = o.value("device_options").toInt(-1);
  e.deviceKey = DeviceKey(e.tag, e.factoryWords);
  e.found = StateFromJson(o.value("as_found"));
  e.left = StateFromJson(o.value("as_left"));
  return true;
}

QString LocalTime(const StoredEntry& e) {
  return QDateTime::fromMSecsSinceEpoch(e.startedMs, QTimeZone(e.utcOffsetS)).toString(Qt::ISODate);
}

}  // namespace history
