// Network ports on QTcpSocket in blocking use, like the serial ports beside
// them: every wait is a run of short slices with the wait hook between them,
// so the window stays painted while a server is slow to answer.
#include "runtime/rs232_net.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "runtime/rs232.h"

#ifdef __linux__
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace runtime::rs232 {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSlice = std::chrono::milliseconds(15);

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(std::max(seconds, 0.0)));
}

int SliceMs(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 1, kSlice.count()));
}

// The name is looked up and the connection made on a thread of its own:
// the system's resolver blocks for as long as a name server takes, and
// Qt's blocking connect gives up on its first time-out, so neither can be
// waited for in slices here. The port waits for the thread in slices and
// gives up at its deadline; the thread then ends on its own and drops what
// it made. A socket it made in time is handed over to the waiting thread.
struct Connection {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool abandoned = false;
  bool lookedUp = false;
  int rc = kOpenNoAnswer;
  QTcpSocket* socket = nullptr;  // the waiting thread's once finished
};

void ConnectOnThread(const std::shared_ptr<Connection>& c, const std::string& host, int port,
                     Clock::time_point deadline, QThread* owner) {
  QList<QHostAddress> addresses;
  QHostAddress literal;
  if (literal.setAddress(QString::fromStdString(host))) {
    addresses = {literal};
  } else {
    const QHostInfo info = QHostInfo::fromName(QString::fromStdString(host));
    if (info.error() == QHostInfo::NoError) addresses = info.addresses();
  }
  {
    std::lock_guard lock(c->mutex);
    c->lookedUp = true;
  }
  int rc = addresses.isEmpty() ? kOpenHostUnknown : kOpenNoAnswer;
  std::unique_ptr<QTcpSocket> socket;
  for (const QHostAddress& address : addresses) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(address, static_cast<quint16>(port));
    if (socket->waitForConnected(static_cast<int>(left.count()))) {
      rc = 0;
      break;
    }
    if (socket->error() == QAbstractSocket::ConnectionRefusedError) rc = kOpenRefused;
    socket.reset();
  }
  std::lock_guard lock(c->mutex);
  if (!c->abandoned && socket) {
    socket->moveToThread(owner);
    c->socket = socket.release();
  }
  c->rc = rc;
  c->finished = true;
  c->done.notify_all();
}

// Acknowledges what arrives at once instead of after the system's delay of
// up to 40 ms. A server that holds small writes back until its last one is
// acknowledged (Nagle's rule, ser2net's default) would otherwise send the
// rest of a reply only when that delay has passed: the device's bytes come
// one at a time at 1200 baud, so every reply would wait. Linux falls back
// to delayed acknowledgements on its own, so this is asked again before
// each wait. Elsewhere the system's default stays.
void AcknowledgeAtOnce([[maybe_unused]] QTcpSocket& socket) {
#ifdef __linux__
  const int fd = static_cast<int>(socket.socketDescriptor());
  const int on = 1;
  if (fd >= 0) ::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#endif
}

}  // namespace

NetPort::NetPort() = default;

NetPort::~NetPort() {
  Close();
}

int NetPort::Open(const NetworkEntry& entry, const rfc2217::LineSettings& line) {
  Close();
  if (const int rc = Connect(entry)) {
    Close();
    return rc;
  }
  if (entry.kind == NetworkEntry::Kind::Rfc2217) {
    if (const int rc = Negotiate(line)) {
      Close();
      return rc;
    }
  }
  return 0;
}

int NetPort::Connect(const NetworkEntry& entry) {
  const auto deadline = After(kConnectSeconds);
  auto c = std::make_shared<Connection>();
  std::thread worker(ConnectOnThread, c, entry.host, entry.port, deadline,
                     QThread::currentThread());
  std::unique_lock lock(c->mutex);
  while (!c->finished && Clock::now() < deadline) {
    c->done.wait_for(lock, kSlice);
    lock.unlock();
    CallWaitHook();
    lock.lock();
  }
  const bool finished = c->finished;
  const bool lookedUp = c->lookedUp;
  if (!finished) c->abandoned = true;
  lock.unlock();
  // The connect works to the same deadline, so a thread past its lookup
  // ends within moments: it is waited for, so that no thread of ours still
  // holds a socket while the program ends (that raced with Qt's own end and
  // could hang the exit). Only a lookup the system's resolver holds up
  // cannot be ended; that thread is left to end on its own.
  if (finished || lookedUp) {
    worker.join();
  } else {
    worker.detach();
  }
  if (!finished) {
    // No answer from the name server counts as a name not known.
    return lookedUp ? kOpenNoAnswer : kOpenHostUnknown;
  }
  if (c->rc != 0) return c->rc;
  socket_.reset(c->socket);
  // A frame must leave at once, not wait for the reply to the last one.
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  return 0;
}

int NetPort::Negotiate(const rfc2217::LineSettings& line) {
  telnet_.emplace(line);
  if (!Send(telnet_->Offer())) return kConnectionClosed;
  const auto deadline = After(kNegotiateSeconds);
  using Phase = rfc2217::Client::Phase;
  while (telnet_->phase() == Phase::Offered || telnet_->phase() == Phase::SettingLine) {
    if (!Pump()) return kConnectionClosed;
    if (telnet_->phase() != Phase::Offered && telnet_->phase() != Phase::SettingLine) break;
    if (Clock::now() >= deadline) return kOpenNoRfc2217;
    socket_->waitForReadyRead(SliceMs(deadline));
    CallWaitHook();
  }
  if (telnet_->phase() != Phase::Ready) return kOpenNoRfc2217;
  // Whatever the device sent before the line was set is no part of a reply.
  in_.clear();
  inStart_ = 0;
  return 0;
}

void NetPort::Close() {
  if (socket_) socket_->abort();
  socket_.reset();
  telnet_.reset();
  in_.clear();
  inStart_ = 0;
  closed_ = false;
}

bool NetPort::Send(const rfc2217::Bytes& bytes) {
  if (closed_ || !socket_ || socket_->state() != QAbstractSocket::ConnectedState) return false;
  return socket_->write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

bool NetPort::Pump() {
  if (!socket_) return false;
  if (closed_) return false;
  char chunk[512];
  while (socket_->bytesAvailable() > 0) {
    const qint64 n = socket_->read(chunk, sizeof chunk);
    if (n <= 0) break;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(chunk);
    if (telnet_) {
      rfc2217::Bytes answer;
      telnet_->Take(bytes, static_cast<std::size_t>(n), in_, answer);
      if (!answer.empty()) Send(answer);
    } else {
      in_.insert(in_.end(), bytes, bytes + n);
    }
  }
  if (socket_->state() != QAbstractSocket::ConnectedState) closed_ = true;
  return !closed_;
}

int NetPort::Write(const unsigned char* buffer, int count, double timeout) {
  if (!Pump()) return kConnectionClosed;
  rfc2217::Bytes out;
  if (telnet_) {
    rfc2217::Client::Escape(buffer, static_cast<std::size_t>(count), out);
  } else {
    out.assign(buffer, buffer + count);
  }
  if (!Send(out)) return kConnectionClosed;
  const auto deadline = After(timeout);
  while (socket_->bytesToWrite() > 0 && Clock::now() < deadline) {
    socket_->waitForBytesWritten(SliceMs(deadline));
    if (socket_->state() != QAbstractSocket::ConnectedState) {
      closed_ = true;
      return kConnectionClosed;
    }
    CallWaitHook();
  }
  // Bytes the system has taken are on their way; what it has not taken in
  // time is dropped so that it cannot go out later as a stray frame. The
  // escaped bytes of a part frame are not counted exactly: any shortfall
  // fails the attempt, which is all the link asks.
  if (socket_->bytesToWrite() > 0) {
    socket_->abort();
    closed_ = true;
    return kTimeout;
  }
  return count;
}

int NetPort::Read(unsigned char* buffer, int count, double timeout) {
  const auto deadline = After(timeout);
  int got = 0;
  for (;;) {
    const bool open = Pump();
    const std::size_t have = std::min(in_.size() - inStart_, static_cast<std::size_t>(count - got));
    std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(inStart_), have, buffer + got);
    inStart_ += have;
    got += static_cast<int>(have);
    if (inStart_ == in_.size()) {
      in_.clear();
      inStart_ = 0;
    }
    if (got >= count) return got;
    if (!open) return got > 0 ? got : kConnectionClosed;
    if (Clock::now() >= deadline) return got;
    AcknowledgeAtOnce(*socket_);
    socket_->waitForReadyRead(SliceMs(deadline));
    CallWaitHook();
  }
}

void NetPort::FlushInput() {
  Pump();
  in_.clear();
  inStart_ = 0;
}

// A sequence starts with the output queue flushed, then the input queue:
// the server's buffers are both emptied here, once per sequence. Purging
// at every input flush (the link flushes before each request) would make
// the server answer each request with two small writes, and its Nagle
// delay would hold the reply until our delayed acknowledgement of the
// first: some 40 ms on every frame.
void NetPort::FlushOutput() {
  if (telnet_) Send(rfc2217::Client::Purge(rfc2217::kPurgeReceived | rfc2217::kPurgeToDevice));
}

}  // namespace runtime::rs232
