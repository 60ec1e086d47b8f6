#pragma once
// A port on a serial device server, reached over TCP: raw ("tcp://") or
// with Telnet's COM port option ("rfc2217://"). It gives the serial
// operations the same results a serial port gives, so the link's rules
// apply unchanged; opening it again means connecting again.
#include <memory>
#include <optional>
#include <string>

#include "runtime/ports.h"
#include "runtime/rfc2217.h"

class QTcpSocket;

namespace runtime::rs232 {

// Lets the shell keep the window painted while a port waits (rs232.cpp).
void CallWaitHook();

class NetPort {
 public:
  NetPort();
  ~NetPort();
  NetPort(const NetPort&) = delete;
  NetPort& operator=(const NetPort&) = delete;

  // How long the host may take to answer the connection, and the server to
  // accept the COM port option and set the line; the messages name the first.
  static constexpr int kConnectSeconds = 5;
  static constexpr int kNegotiateSeconds = 3;

  // 0 when connected (and, for RFC 2217, the server runs the line as asked);
  // else kOpenHostUnknown, kOpenRefused, kOpenNoAnswer, kOpenNoRfc2217,
  // kConnectionClosed or kOpenFailed.
  int Open(const NetworkEntry& entry, const rfc2217::LineSettings& line);
  void Close();
  // As ComWrt and ComRd: a count, or kConnectionClosed once the server has
  // closed the connection (kIoError for another fault of the socket).
  int Write(const unsigned char* buffer, int count, double timeout);
  int Read(unsigned char* buffer, int count, double timeout);
  // Drops what has come from the device and not been read.
  void FlushInput();
  // Asks an RFC 2217 server to drop what it holds from and for the device.
  void FlushOutput();

 private:
  // Takes what the socket has delivered; false once the connection is gone.
  bool Pump();
  bool Send(const rfc2217::Bytes& bytes);
  int Connect(const NetworkEntry& entry);
  int Negotiate(const rfc2217::LineSettings& line);

  std::unique_ptr<QTcpSocket> socket_;
  std::optional<rfc2217::Client> telnet_;
  rfc2217::Bytes in_;  // the device's bytes, not yet read
  std::size_t inStart_ = 0;
  bool closed_ = false;
};

}  // namespace runtime::rs232
