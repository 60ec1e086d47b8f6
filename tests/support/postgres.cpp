#include "support/postgres.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "support/tempdir.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Debian installs the server's programs by major version.
std::string ServerBin() {
  std::error_code ec;
  std::string best;
  for (const auto& d : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    const fs::path initdb = d.path() / "bin" / "initdb";
    if (fs::exists(initdb, ec) && d.path().string() > best) best = d.path().string();
  }
  return best.empty() ? best : best + "/bin";
}

// A port the system hands out now; the server binds it a moment later.
int FreePort() {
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

int System(const std::string& line) {
  const int st = std::system(line.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

}  // namespace

int PostgresServer::RunAsServerUser(const std::string& line) const {
  // The line goes into a script, so that it needs no second quoting.
  const std::string script = dir_ + "/command.sh";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs(line.c_str(), f);
    std::fputc('\n', f);
    std::fclose(f);
  } else {
    return -1;
  }
  ::chmod(script.c_str(), 0755);
  // The server will not run as root: as root the commands run as nobody.
  const std::string as =
      ::geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups -- " : "";
  return System("timeout 60 " + as + "sh " + script);
}

PostgresServer::PostgresServer() {
  bin_ = ServerBin();
  if (bin_.empty()) {
    problem_ = "no PostgreSQL server installed (/usr/lib/postgresql/*/bin/initdb)";
    return;
  }
  dir_ = qdtest::MakeTempDir("qd-history-pg-");
  if (dir_.empty()) {
    problem_ = "no temporary folder";
    return;
  }
  if (::geteuid() == 0 && System("chown nobody:nogroup '" + dir_ + "'") != 0) {
    problem_ = "cannot give the folder to nobody";
    return;
  }
  if (RunAsServerUser(bin_ + "/initdb -D " + dir_ + "/data -U " + kUser +
                      " --auth=trust -E UTF8 --no-sync >" + dir_ + "/initdb.log 2>&1") != 0) {
    problem_ = "initdb failed (see " + dir_ + "/initdb.log)";
    return;
  }
  port_ = FreePort();
  if (!Start()) problem_ = "the server did not start (see " + dir_ + "/server.log)";
}

bool PostgresServer::Start() {
  // fsync off: a test server's data need not survive a power cut.
  running_ = RunAsServerUser(bin_ + "/pg_ctl -D " + dir_ + "/data -l " + dir_ +
                             "/server.log -w -t 30 -o '-p " + std::to_string(port_) +
                             " -c listen_addresses=127.0.0.1 -c unix_socket_directories=" + dir_ +
                             " -c fsync=off' start >/dev/null 2>&1") == 0;
  return running_;
}

bool PostgresServer::Stop() {
  if (!running_) return true;
  const bool stopped = RunAsServerUser(bin_ + "/pg_ctl -D " + dir_ +
                                       "/data -m fast -w -t 30 stop >/dev/null 2>&1") == 0;
  if (stopped) running_ = false;
  return stopped;
}

std::string PostgresServer::NewDatabase(const std::string& name) {
  if (RunAsServerUser(bin_ + "/createdb -h 127.0.0.1 -p " + std::to_string(port_) + " -U " + kUser +
                      " " + name + " >/dev/null 2>&1") != 0)
    return {};
  return std::string("postgresql://") + kUser + "@127.0.0.1:" + std::to_string(port_) + "/" + name;
}

PostgresServer::~PostgresServer() {
  if (running_)
    RunAsServerUser(bin_ + "/pg_ctl -D " + dir_ +
                    "/data -m immediate -w -t 30 stop >/dev/null 2>&1");
  if (!dir_.empty()) {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
}

}  // namespace testsupport
