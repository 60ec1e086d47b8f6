#include "support/net_servers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace linktest {

namespace {

constexpr auto kServerStart = std::chrono::seconds(10);
constexpr const char* kSer2net = "/usr/sbin/ser2net";
// Debian's own interpreter, where python3-serial installs the package.
constexpr const char* kPython = "/usr/bin/python3";

// Whether something listens on 127.0.0.1:port, from the kernel's table:
// a probing connection would make the server open the device and close it
// again, which the test's own first connection could then find in use.
bool Listening(int port) {
  char wanted[32];
  std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
  std::ifstream table("/proc/net/tcp");
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    if (local == wanted && state == "0A") return true;
  }
  return false;
}

}  // namespace

int FreeLoopbackPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

ServerProcess::~ServerProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int st = 0;
  for (int i = 0; i < 300 && ::waitpid(pid_, &st, WNOHANG) == 0; ++i) ::usleep(10'000);
  if (::waitpid(pid_, &st, WNOHANG) == 0) Kill();
}

void ServerProcess::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int st = 0;
  ::waitpid(pid_, &st, 0);
  pid_ = -1;
}

std::string ServerProcess::Entry() const {
  return std::string(rfc2217_ ? "rfc2217://" : "tcp://") + "127.0.0.1:" + std::to_string(port_);
}

std::string ServerProcess::Log() const {
  std::ifstream in(dir_.path() + "/server.log");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void ServerProcess::Spawn(const std::vector<std::string>& args, int port, bool rfc2217) {
  port_ = port;
  rfc2217_ = rfc2217;
  if (::access(args[0].c_str(), X_OK) != 0) {
    error_ = args[0] + " is not installed (scripts/install-deps installs it)";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = dir_.path() + "/server.log";
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> words = args;
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    pid_ = -1;
    error_ = args[0] + " could not be started: " + std::strerror(rc);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + kServerStart;
  while (!Listening(port)) {
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = args[0] + " ended before it listened on port " + std::to_string(port) + ": " + Log();
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      error_ =
          args[0] + " did not listen on port " + std::to_string(port) + " within 10 s: " + Log();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Ser2net::Ser2net(const std::string& pty, Mode mode, int port, bool chardelay) {
  if (port == 0) port = FreeLoopbackPort();
  const bool rfc2217 = mode == Mode::Rfc2217;
  // One connection, its accepter on loopback only; "local" since a
  // pseudo-terminal has no modem lines to wait for.
  const std::string config =
      std::string("connection: &qd#  accepter: ") + (rfc2217 ? "telnet(rfc2217),tcp," : "tcp,") +
      "127.0.0.1," + std::to_string(port) + "#  connector: serialdev," + pty + ",1200n81,local" +
      (chardelay ? "" : "#  options:#    chardelay: false");
  Spawn({kSer2net, "-n", "-d", "-u", "-P", dir_.path() + "/ser2net.pid", "-Y", config}, port,
        rfc2217);
}

PySerialServer::PySerialServer(const std::string& pty) {
  const int port = FreeLoopbackPort();
  Spawn({kPython, std::string(QD_SOURCE_DIR) + "/tests/support/rfc2217_peer.py", pty,
         std::to_string(port)},
        port, true);
}

}  // namespace linktest
