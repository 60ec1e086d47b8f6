#pragma once
// Keeps every device operation in the history without ever holding one up.
// An entry is first written to a small file in the local queue (beside the
// default database, one file per entry, flushed to disk), then a worker
// thread moves the queue into the database in the order the entries were
// made, each entry in one transaction, and deletes each file once its entry
// is committed. So what the database cannot take yet (a server away, a
// file read-only, damaged or of a newer program) waits in the queue, also
// across a crash or a power cut, and is written on a later run; an entry
// committed just before a crash and still queued is recognised by its
// uuid and not written twice. Several programs may share the queue.
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "history/entry.h"
#include "history/location.h"
#include "history/store.h"
#include "model/operation_log.h"

namespace history {

class Recorder final : public model::OperationLog {
 public:
  // notice is called from the worker thread once when the database cannot
  // be written (with the reason; the entries wait), and once with an empty
  // text when it can again. program names the writer in the entries.
  Recorder(const Location& where, const QString& program,
           std::function<void(const QString&)> notice);
  // Makes one last try at what is still queued (bounded by the server's
  // connect time-out); what it cannot write stays queued on disk.
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void Record(const model::OperationEntry& entry) override;

  // Waits until the queue is written or the database refused (for tests
  // and for a clean end). true when nothing is waiting.
  bool Drain(int timeoutMs);
  // Entries waiting in the queue now.
  int Waiting() const;

  const Location& where() const { return where_; }
  QString QueueFolder() const { return queue_; }

  // How long after a failure the worker tries again, in ms.
  void SetRetryAfter(int ms) { retryAfterMs_ = ms; }

 private:
  void Run();
  // One pass over the queue: true when it is empty afterwards.
  bool FlushQueue(Store& store);

  Location where_;
  QString program_;
  QString queue_;
  std::function<void(const QString&)> notice_;
  int retryAfterMs_ = 30000;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  bool stop_ = false;
  bool pending_ = true;  // the queue may hold something: look
  bool idle_ = false;    // the last pass left nothing waiting
  bool failed_ = false;  // the last pass could not write
  bool told_ = false;
  unsigned sequence_ = 0;
  std::deque<StoredEntry> memory_;  // entries the queue folder could not take
  std::thread worker_;
};

// The folder of entries waiting to be written to that location.
QString QueueFolderOf(const Location& where);

}  // namespace history
