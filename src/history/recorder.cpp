#include "history/recorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <chrono>

#include "history/entry.h"
#include "history/store.h"
#include "runtime/platform.h"
#include "runtime/rs232.h"

namespace history {

namespace {

QStringList QueuedFiles(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

}  // namespace

// Qt's database drivers are plugins, which need an application object: a
// program without one (qd517ctl) gets the one its serial port would make.
void EnsureApplication() {
  runtime::rs232::EnsureApplication();
}

QString QueueFolderOf(const Location& where) {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/qd500nova/history-queue/") + where.Key();
}

Recorder::Recorder(const Location& where, const QString& program,
                   std::function<void(const QString&)> notice)
    : where_(where), program_(program), queue_(QueueFolderOf(where)), notice_(std::move(notice)) {
  EnsureApplication();
  QDir().mkpath(queue_);
  worker_ = std::thread([this] { Run(); });
}

Recorder::~Recorder() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    pending_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void Recorder::Record(const model::OperationEntry& entry) {
  const StoredEntry e = MakeEntry(entry, program_);
  // Named by the time it was made, then the process and a count, so that
  // the queue is written in the order of the operations.
  QString name;
  {
    std::lock_guard lock(mutex_);
    name = QStringLiteral("%1-%2-%3.json")
               .arg(e.startedMs, 15, 10, QLatin1Char('0'))
               .arg(QCoreApplication::applicationPid())
               .arg(++sequence_, 6, 10, QLatin1Char('0'));
  }
  QSaveFile file(queue_ + QLatin1Char('/') + name);
  const QByteArray json = QJsonDocument(ToJson(e)).toJson(QJsonDocument::Compact);
  // On the disk before the operation goes on: the entry survives a crash
  // or a power cut from here.
  const bool queued = QDir().mkpath(queue_) && file.open(QIODevice::WriteOnly) &&
                      file.write(json) == json.size() && file.flush() &&
                      runtime::platform::SyncToDisk(file.handle()) && file.commit();
  {
    std::lock_guard lock(mutex_);
    if (!queued) memory_.push_back(e);
    pending_ = true;
    idle_ = false;
  }
  wake_.notify_all();
}

int Recorder::Waiting() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(QueuedFiles(queue_).size() + memory_.size());
}

bool Recorder::Drain(int timeoutMs) {
  std::unique_lock lock(mutex_);
  pending_ = true;
  idle_ = false;
  failed_ = false;
  wake_.notify_all();
  drained_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                    [this] { return idle_ || failed_; });
  return idle_;
}

bool Recorder::FlushQueue(Store& store) {
  QString problem;
  auto refuse = [&] {
    std::lock_guard lock(mutex_);
    failed_ = true;
    if (!told_ && notice_) {
      told_ = true;
      notice_(problem);
    }
    return false;
  };
  // Entries that could not even be queued on disk come first: they are older.
  for (;;) {
    StoredEntry e;
    {
      std::lock_guard lock(mutex_);
      if (memory_.empty()) break;
      e = memory_.front();
    }
    if (!store.Write(e, problem)) return refuse();
    std::lock_guard lock(mutex_);
    memory_.pop_front();
  }
  for (const QString& name : QueuedFiles(queue_)) {
    QFile file(queue_ + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) continue;  // another program took it
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    file.close();
    StoredEntry e;
    if (!doc.isObject() || !FromJson(doc.object(), e)) {
      // Half a file from a crash while queuing: kept aside, never lost.
      QFile::rename(file.fileName(), file.fileName() + QStringLiteral(".damaged"));
      continue;
    }
    // Every field is bound as a value, so an entry the database refuses
    // is a database that cannot take entries now: the queue waits whole.
    if (!store.Write(e, problem)) return refuse();
    QFile::remove(file.fileName());
  }
  std::lock_guard lock(mutex_);
  if (told_ && notice_) notice_(QString());
  failed_ = false;
  told_ = false;
  return true;
}

void Recorder::Run() {
  Store store(where_);
  for (;;) {
    bool stopping = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait_for(lock, std::chrono::milliseconds(retryAfterMs_),
                     [this] { return pending_ || stop_; });
      pending_ = false;
      stopping = stop_;
      // At the end a database that has just refused is not waited for
      // again: what is queued stays for the next run.
      if (stopping && failed_) break;
    }
    const bool empty = FlushQueue(store);
    {
      std::lock_guard lock(mutex_);
      idle_ = empty && !pending_;
    }
    drained_.notify_all();
    if (stopping) break;
  }
  std::lock_guard lock(mutex_);
  if (!memory_.empty() && notice_)
    notice_(QStringLiteral("%1 history entries could not be kept: the queue folder %2 cannot be "
                           "written")
                .arg(memory_.size())
                .arg(QDir::toNativeSeparators(queue_)));
}

}  // namespace history
