#pragma once
// The history database through Qt SQL: SQLite or PostgreSQL, one schema,
// upgraded step by step from its first version. One Store is one
// connection and is used by one thread only.
#include <QString>
#include <QVector>
#include <optional>

#include "history/entry.h"
#include "history/location.h"

namespace history {

// The schema this program writes; a database of a later one is read but
// never written to.
constexpr int kSchemaVersion = 1;

struct DeviceSummary {
  QString deviceKey, tag, descriptor, factoryWords;
  int entries = 0;
  qint64 lastMs = 0;
};

struct Filter {
  QString deviceKey;  // exactly this device; empty: every device
  QString tag;        // a tag, any device that bore it; empty: any
  qint64 sinceMs = 0;
  int limit = 0;  // 0: all
};

// Makes the application object Qt's drivers need when the program has none.
// Called from the main thread.
void EnsureApplication();

class Store {
 public:
  explicit Store(const Location& where);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Connects and brings the schema up to date. false with a reason the
  // user can act on (the file is damaged, read-only, of a newer program,
  // the server cannot be reached).
  bool Open(QString& problem);
  bool IsOpen() const { return open_; }
  // A database of a newer schema: readable, never written.
  bool Newer() const { return newer_; }
  int SchemaVersion() const { return version_; }

  // Writes the entry and its states in one transaction. An entry already
  // there (by its uuid) is left as it is and counts as written.
  bool Write(const StoredEntry& entry, QString& problem);

  bool Devices(QVector<DeviceSummary>& out, QString& problem);
  // Newest first, without their states.
  bool Entries(const Filter& filter, QVector<StoredEntry>& out, QString& problem);
  // One entry with its states; nullopt with an empty problem when there is
  // no entry of that number.
  std::optional<StoredEntry> Entry(qint64 id, QString& problem);

 private:
  bool Migrate(QString& problem);
  QString Problem(const QString& what, const QString& error) const;

  Location where_;
  QString connection_;
  bool open_ = false;
  bool newer_ = false;
  int version_ = 0;
};

}  // namespace history
