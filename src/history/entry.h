#pragma once
// A history entry as it is stored: plain texts and numbers, the same in
// the database, in the local queue of entries still to be written and in
// qd517ctl's JSON. Made from the program's OperationEntry once, with who
// and where.
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "model/operation_log.h"

namespace history {

// The device's state in an entry: its configuration as a configuration
// file's data line (empty when the operation did not have it), the device
// variant of that line, and the words as "XXXX" in hexadecimal, "-" for a
// word not read, 128 of them separated by blanks.
struct StoredState {
  QString configLine;
  int tripSupport = 1;
  QString words;
};

struct StoredEntry {
  qint64 id = 0;  // the database's number; 0 before it is written
  QString uuid;   // the entry's own name: a retry never writes it twice
  QString kind, outcome, message;
  qint64 startedMs = 0;  // ms since 1970 UTC
  int utcOffsetS = 0;    // the PC's offset from UTC at that moment
  qint64 durationMs = 0;
  QString osUser, host, port, program, sourceFile;
  // The device as identified by what was read: empty when nothing was.
  QString tag, descriptor, factoryWords;
  int deviceOptions = -1;  // word 16, -1 unknown
  QString deviceKey;       // tag and factory words: the device in the list
  std::optional<StoredState> found, left;
};

// The entry to store for what an operation did, made now on this PC.
StoredEntry MakeEntry(const model::OperationEntry& entry, const QString& program);

// The device key of a tag and its factory words.
QString DeviceKey(const QString& tag, const QString& factoryWords);

// Words text of a state and back.
QString WordsText(const model::DeviceWords& memory);
model::DeviceWords WordsOf(const QString& text);

// The entry as JSON and back; false for a document that is not one.
QJsonObject ToJson(const StoredEntry& e);
bool FromJson(const QJsonObject& o, StoredEntry& e);

// The start as local ISO 8601 with the stored offset ("2027-01-03T02:41:07+01:00").
QString LocalTime(const StoredEntry& e);

}  // namespace history
