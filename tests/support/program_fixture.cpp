#include "support/program_fixture.h"

#include <QFile>

#include "runtime/paths.h"
#include "runtime/ports.h"
#include "support/program.h"

namespace testsupport {

void ProgramTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  oldDir_ = runtime::ProgramDir();
  runtime::SetProgramDir(Dir());
  ASSERT_TRUE(QFile::copy(QStringLiteral(QD_BIN_DIR "/MainPan.uir"),
                          dir_.filePath(QStringLiteral("MainPan.uir"))));
  runtime::ClearPortOverrides();
  ResetProgramState();
}

void ProgramTest::TearDown() {
  runtime::SetProgramDir(oldDir_);
}

void ProgramTest::ResetProgramState() {
  ResetProgram();
}

}  // namespace testsupport
