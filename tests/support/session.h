#pragma once
// The session a test program works on: the one its fixtures reset, build
// their window over and hand to the functions under test. The program
// itself has no such name: each of its mains owns its session and passes it.
#include "model/session.h"

namespace testsupport {

inline model::Session& TheSession() {
  static model::Session session;
  return session;
}

}  // namespace testsupport
