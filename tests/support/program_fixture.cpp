#include "support/program_fixture.h"

#include <QFile>

#include "link/kommun.h"
#include "model/konfig.h"
#include "runtime/paths.h"
#include "runtime/ports.h"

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
  model::Save = model::Konfig{};
  kommun::CommPort = 1;
  kommun::SimActive = 0;
  kommun::AdjustActive = 0;
}

}  // namespace testsupport
