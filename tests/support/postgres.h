#pragma once
// A throwaway PostgreSQL server for the history tests: Debian's initdb and
// pg_ctl make a cluster in a temporary folder and serve it on a free
// loopback port, as an unprivileged user (the server refuses to run as
// root, and the tests and CI do). Every wait is bounded; the server is
// stopped and its folder removed when the object goes.
#include <string>

namespace testsupport {

class PostgresServer {
 public:
  PostgresServer();
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  // Empty when the server runs; else why not (no PostgreSQL installed, ...).
  const std::string& Problem() const { return problem_; }
  bool Running() const { return running_; }
  int Port() const { return port_; }
  // The role every test connects as (trusted on loopback).
  static constexpr const char* kUser = "qd";

  bool Stop();
  bool Start();
  // A new, empty database; its postgresql:// address, empty on failure.
  std::string NewDatabase(const std::string& name);

  // Runs a shell command line as the server's user, bounded to 60 s; its
  // exit code.
  int RunAsServerUser(const std::string& line) const;

 private:
  std::string bin_, dir_, problem_;
  int port_ = 0;
  bool running_ = false;
};

}  // namespace testsupport
